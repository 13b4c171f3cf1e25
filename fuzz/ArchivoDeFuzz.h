#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

// The scratch folder of one fuzzing process, removed when the process ends. Parsers that read files
// get each input through a file in it. It lives in memory (/dev/shm) where the system has that: on
// a disk, ext4 flushes a file that was truncated and written again when it is closed, and the
// program's own saves (a candidate added, an exam file written) sync the file and its folder, so a
// fuzzer waited for the disk at every input and ran a hundred inputs a second instead of thousands.
class CarpetaDeFuzz final
{
public:
    CarpetaDeFuzz() : m_ruta(Base() / ("talvori-fuzz-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_ruta);
    }
    ~CarpetaDeFuzz()
    {
        std::error_code ignorado;
        std::filesystem::remove_all(m_ruta, ignorado);
    }
    CarpetaDeFuzz(const CarpetaDeFuzz&) = delete;
    CarpetaDeFuzz& operator=(const CarpetaDeFuzz&) = delete;

    const std::filesystem::path& ruta() const { return m_ruta; }

    // Writes the bytes as they are, unsynced (a scratch input need not survive a crash), and returns
    // the file's path.
    std::filesystem::path Escribe(const char* nombre, std::string_view bytes) const
    {
        const auto archivo = m_ruta / nombre;
        std::ofstream(archivo, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return archivo;
    }

private:
    static std::filesystem::path Base()
    {
        std::error_code error;
        const std::filesystem::path memoria = "/dev/shm";
        return std::filesystem::is_directory(memoria, error) && ::access(memoria.c_str(), W_OK) == 0
                   ? memoria
                   : std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_ruta;
};

inline const CarpetaDeFuzz& Carpeta()
{
    static const CarpetaDeFuzz carpeta;
    return carpeta;
}

inline std::string_view ComoTexto(const std::uint8_t* datos, std::size_t tamano)
{
    return {reinterpret_cast<const char*>(datos), tamano};
}

// The input as a file of the scratch folder, under the name given.
inline std::filesystem::path ArchivoDeFuzz(const std::uint8_t* datos, std::size_t tamano, const char* nombre)
{
    return Carpeta().Escribe(nombre, ComoTexto(datos, tamano));
}
