#pragma once

#include <QImage>

#include <string>
#include <string_view>

namespace talvori {

// Decoders for the two picture formats the program knows. Both take the whole file's bytes and the
// picture's name (Windows-1252, for the message) and return a 32-bit picture. A damaged, truncated
// or oversized picture raises an ErrorTalvori with a Spanish message that names it.

// JPEG through libjpeg-turbo; any warning of the decoder (a truncated file gives one) is an error.
QImage DecodificaJpeg(std::string_view datos, const std::string& nombre);

// BMP through Qt's built-in reader, after a check of the headers against the file's length, since
// that reader fills the missing rows of a truncated file with whatever it finds.
QImage DecodificaBmp(std::string_view datos, const std::string& nombre);

} // namespace talvori
