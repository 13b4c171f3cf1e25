#pragma once

#include <string>
#include <string_view>

namespace talvori {

// Windows-1252 is the text of every data file. These helpers are the one place where it meets
// Unicode. The five bytes that Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the C1 controls of the same number, so that every byte survives a round trip.

// The Unicode code point of one Windows-1252 byte.
char32_t CodigoUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when the code page has no such character.
int ByteCp1252(char32_t codigo);

// Windows-1252 text as UTF-8.
std::string Cp1252AUtf8(std::string_view texto);

// UTF-8 text as Windows-1252. A character outside the code page, or a malformed sequence,
// becomes "?".
std::string Utf8ACp1252(std::string_view texto);

// Letters in capitals, as Windows-1252 knows them (a-z, the accented letters, š, œ, ž, ÿ).
std::string MayusculasCp1252(std::string_view texto);

} // namespace talvori
