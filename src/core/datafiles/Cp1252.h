#pragma once

#include <cstddef>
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

// UTF-8 text as Windows-1252. A character outside the code page, or a malformed sequence
// (over-long forms included), becomes "?".
std::string Utf8ACp1252(std::string_view texto);

// Why UTF-8 text could not become Windows-1252 exactly.
enum class FallaUtf8
{
    Ninguna,
    SecuenciaInvalida, // not UTF-8: a stray or missing byte, an over-long form, a surrogate
    FueraDeCp1252,     // a character that Windows-1252 has no byte for
};

// UTF-8 text converted without loss, or where and why it could not be.
struct ConversionUtf8
{
    std::string texto; // Windows-1252; empty after a failure
    FallaUtf8 falla = FallaUtf8::Ninguna;
    std::size_t columna = 0;      // the failing character, counted from 1
    unsigned char primerByte = 0; // the first byte of the failing sequence
    char32_t codigo = 0;          // the character outside the code page
};

// UTF-8 text as Windows-1252 when every character converts exactly; nothing is replaced.
ConversionUtf8 Utf8ACp1252Exacto(std::string_view texto);

// Letters in capitals, as Windows-1252 knows them (a-z, the accented letters, š, œ, ž, ÿ).
std::string MayusculasCp1252(std::string_view texto);

} // namespace talvori
