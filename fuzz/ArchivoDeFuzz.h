#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// One scratch file per fuzzing process, rewritten with each input, for parsers that read files.
inline std::filesystem::path ArchivoDeFuzz(const std::uint8_t* datos, std::size_t tamano, const char* nombre)
{
    static const std::filesystem::path carpeta = [] {
        auto ruta = std::filesystem::temp_directory_path() / ("talvori-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(ruta);
        return ruta;
    }();
    const auto archivo = carpeta / nombre;
    std::ofstream(archivo, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(datos), static_cast<std::streamsize>(tamano));
    return archivo;
}
