/*
 * Names the folder from two random numbers under the system's temporary folder and creates it on
 * construction. Copying is deleted, so only one object ever removes it.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace talvori::pruebas {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class CarpetaTemporal final
{
public:
    CarpetaTemporal()
    {
        std::random_device azar;
        m_ruta = std::filesystem::temp_directory_path() /
                 ("talvori-prueba-" + std::to_string(azar()) + std::to_string(azar()));
        std::filesystem::create_directories(m_ruta);
    }
    ~CarpetaTemporal()
    {
        std::error_code ignorado;
        // The owner's rights are added back first so that remove_all can enter and delete a folder
        // a test made unreadable. Errors go into ignorado because a destructor must not throw.
        std::filesystem::permissions(m_ruta, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignorado);
        std::filesystem::remove_all(m_ruta, ignorado);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    const std::filesystem::path& ruta() const { return m_ruta; }
    std::filesystem::path operator/(const std::string& nombre) const { return m_ruta / nombre; }

private:
    std::filesystem::path m_ruta;
};

} // namespace talvori::pruebas
