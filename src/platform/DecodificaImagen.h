#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace talvori {

// Decoders for the two picture formats the program knows. Both take the whole file's bytes and the
// picture's name (Windows-1252, for the message) and return a 32-bit picture. A damaged, truncated
// or oversized picture raises an ErrorTalvori with a Spanish message that names it.

// JPEG through libjpeg-turbo. Data that ends early or cannot be decoded is refused; a picture the
// decoder only warns about (stray bytes before a marker) is shown.
QImage DecodificaJpeg(std::string_view datos, const std::string& nombre);

// BMP through Qt's built-in reader, after a check of the headers against the file's length and of
// run-length codes against the picture's size, since that reader fills the rows and pixels that a
// truncated file lacks with whatever memory it finds.
QImage DecodificaBmp(std::string_view datos, const std::string& nombre);

// A window's mask picture: as DecodificaBmp, except that an uncompressed BMP of one bit a pixel with
// two colours stays at one bit (Format_Mono with the file's two colours), a 32nd of the memory.
QImage DecodificaMascaraBmp(std::string_view datos, const std::string& nombre);

} // namespace talvori
