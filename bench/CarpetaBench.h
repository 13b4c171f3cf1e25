/*
 * Gives each benchmark its own temporary folder, named from the given name and a random number,
 * created on construction and removed with all its contents on destruction; copying is deleted so
 * one object alone removes it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A scratch folder for the files of one benchmark, removed at the end.
class CarpetaBench final
{
public:
    explicit CarpetaBench(const std::string& nombre)
        : m_ruta(std::filesystem::temp_directory_path() /
                 ("talvori-bench-" + nombre + "-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(m_ruta);
    }
    ~CarpetaBench()
    {
        std::error_code ignorado;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(m_ruta, ignorado);
    }
    CarpetaBench(const CarpetaBench&) = delete;
    CarpetaBench& operator=(const CarpetaBench&) = delete;
    std::filesystem::path operator/(const std::string& nombre) const { return m_ruta / nombre; }
    const std::filesystem::path& ruta() const { return m_ruta; }

private:
    std::filesystem::path m_ruta;
};
