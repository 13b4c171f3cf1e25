#pragma once

#include "core/datafiles/Lineas.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace talvori {

// Almost every data file is a scrambled line file: its lines joined by CR LF, every byte scrambled
// with a 16-bit running key, so that a candidate who opens it in an editor cannot read it. After
// each byte the key becomes (key + stored byte) * MultiplicadorCodec + SumandoCodec, modulo 65536.
// Every file shipped or written depends on these two values: they must never change.
inline constexpr std::uint16_t MultiplicadorCodec = 52845;
inline constexpr std::uint16_t SumandoCodec = 22719;

// The key after one stored byte. Computed in unsigned 32-bit arithmetic: key plus byte times the
// multiplier passes the largest signed int as soon as key plus byte passes 40636.
constexpr std::uint16_t SiguienteClave(std::uint16_t clave, unsigned char almacenado)
{
    const std::uint32_t suma = std::uint32_t{clave} + std::uint32_t{almacenado};
    return static_cast<std::uint16_t>(suma * std::uint32_t{MultiplicadorCodec} + std::uint32_t{SumandoCodec});
}

// The plain bytes of scrambled ones, unchanged in length.
std::string Desencripta(std::string_view almacenado, std::uint16_t clave);

// Desencripta over the bytes themselves, for a reader that needs the scrambled ones no longer.
void DesencriptaEnSitio(std::string& bytes, std::uint16_t clave);

// The scrambled bytes of plain ones.
std::string Encripta(std::string_view plano, std::uint16_t clave);

// The lines of plain text: only LF ends a line, CR is dropped wherever it stands, and a last line
// without LF counts when it is not empty.
Lineas SeparaLineasDesencriptadas(std::string_view plano);

// Lines joined by CR LF, with no line end after the last one.
std::string UneLineas(const Lineas& lineas);

// Empties the list, then fills it with the lines of the scrambled file. Raises an ErrorTalvori
// when the file cannot be read (the list is then empty).
void LeeEncriptado(const std::filesystem::path& archivo, std::uint16_t clave, Lineas& lineas);

// Replaces the file by the lines, scrambled, written atomically. Raises an ErrorTalvori when the
// file cannot be written.
void GrabaEncriptado(const std::filesystem::path& archivo, std::uint16_t clave, const Lineas& lineas);

} // namespace talvori
