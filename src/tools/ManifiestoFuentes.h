#pragma once

#include "tools/Hallazgo.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace talvori {

// What one file of a program folder is, by the name it takes there.
enum class ClaseDestino
{
    Configuracion, // vardeks1.exf: the settings, scrambled with the settings key
    Ayuda,         // Datos/*.txt: the help texts (HTML) and pictures' descriptions, plain Windows-1252
    Medio,         // pictures and sounds of Datos/: copied as they are
    Cifrado,       // every other file of Datos/: a scrambled line file with the data key
};

// One line of a sources folder's manifest: which source becomes which file of the program folder.
// Names are Windows-1252, as the program's data name them; destino is "vardeks1.exf" or "Datos/" +
// a name.
struct EntradaManifiesto
{
    std::string fuente;
    std::string destino;
    int linea = 0;
    ClaseDestino clase = ClaseDestino::Cifrado;
};

// The manifest's file name inside a sources folder, and its title line.
inline constexpr const char* ArchivoManifiesto = "fuentes.csv";
inline constexpr const char* TitulosManifiesto = "fuente,destino";

// The class of a destination name ("vardeks1.exf" or "Datos/NOMBRE"), or nothing when the name is
// no file the program reads from its folder.
std::optional<ClaseDestino> ClaseDeDestino(const std::string& destino);

// A name's extension with its dot, in small letters (".aiken", ".txt"); "" when it has none.
std::string ExtensionEnMinusculas(const std::string& nombre);

// The name a file of Datos/ has inside its folder: the destination without "Datos/".
std::string NombreEnDatos(const std::string& destino);

// Reads FUENTES/fuentes.csv (UTF-8, title line "fuente,destino"). Faults are added to hallazgos,
// named by the manifest's file and line; the good lines are returned.
std::vector<EntradaManifiesto> LeeManifiesto(const std::filesystem::path& fuentes,
                                             std::vector<Hallazgo>& hallazgos);

} // namespace talvori
