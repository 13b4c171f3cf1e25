#pragma once

#include "ArchivoDeFuzz.h"
#include "core/datafiles/EncryptIt.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

// The exam-content fuzzers take their input as a file's plain content, written scrambled as the
// program's files are.
inline constexpr std::uint16_t ClaveFuzz = 777;

// Writes the plain bytes scrambled with ClaveFuzz under the name and returns the file's path.
inline std::filesystem::path GrabaCifrado(const char* nombre, std::string_view plano)
{
    return Carpeta().Escribe(nombre, talvori::Encripta(plano, ClaveFuzz));
}
