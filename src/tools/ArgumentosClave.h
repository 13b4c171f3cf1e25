#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talvori {

// The key options shared by the commands that read or write one scrambled file.
struct ArgumentosArchivo
{
    std::string archivo;
    std::uint16_t clave = 0;
    // --datos: the program folder whose settings file gives the data key; the key is then still
    // to be read from it.
    std::optional<std::filesystem::path> carpetaPrograma;
    bool utf8 = false;
};

// A key written as a decimal number from 0 to 65535, or "$" and hexadecimal digits.
std::optional<std::uint16_t> ConvierteClave(std::string_view texto);

// Reads ARCHIVO (--clave N | --config | --datos CARPETA_PROGRAMA) [--utf8]; nullopt when the
// arguments are wrong.
std::optional<ArgumentosArchivo> LeeArgumentosArchivo(const std::vector<std::string>& argumentos);

} // namespace talvori
