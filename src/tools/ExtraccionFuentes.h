#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace talvori {

// Writes a sources folder from a program folder: the settings as vardeks1.ini, every scrambled
// file of Datos/ as UTF-8 lines (NOMBRE.EXT.txt), the help texts as UTF-8, the pictures and sounds
// as they are, and the manifest fuentes.csv that names what becomes what. Building that folder again
// gives the same lines and the same media.
class ExtraccionFuentes final
{
public:
    ExtraccionFuentes(std::filesystem::path programa, std::filesystem::path fuentes);

    // The files written, as the manifest names their sources. Raises an ErrorTalvori (Windows-1252)
    // naming the file when one cannot be read or written; the sources folder is then removed if
    // this call created it. An existing sources folder that is not empty is never written into.
    std::vector<std::string> Extrae();

private:
    void ExtraeTodo();
    void Escribe(const std::string& fuente, const std::string& destino, const std::string& contenido);

    std::filesystem::path m_programa;
    std::filesystem::path m_fuentes;
    std::string m_manifiesto;
    std::vector<std::string> m_escritos;
};

} // namespace talvori
