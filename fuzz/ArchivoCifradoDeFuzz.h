#pragma once

#include "datafiles/ArchivoAtomico.h"
#include "datafiles/EncryptIt.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

// The exam-content fuzzers take their input as a file's plain content. It is written scrambled,
// as the program's files are, into one folder per fuzzing process, removed when the process ends.
inline constexpr std::uint16_t ClaveFuzz = 777;

class CarpetaDeFuzz final
{
public:
    CarpetaDeFuzz()
        : m_ruta(std::filesystem::temp_directory_path() /
                 ("talvori-fuzz-examen-" + std::to_string(::getpid())))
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

    // Writes the plain bytes scrambled with ClaveFuzz under the name and returns its path.
    std::filesystem::path Graba(const char* nombre, std::string_view plano) const
    {
        const auto archivo = m_ruta / nombre;
        talvori::GrabaArchivoAtomico(archivo, talvori::Encripta(plano, ClaveFuzz));
        return archivo;
    }

private:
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
