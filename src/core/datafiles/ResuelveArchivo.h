#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvori {

// A path as Windows-1252 text, for messages and for the text fields that hold folders.
std::string RutaATexto(const std::filesystem::path& ruta);

// Windows-1252 text as a path of the file system.
std::filesystem::path TextoARuta(std::string_view texto);

// True for a name that stays inside its folder: not empty, not absolute, no drive, no "..".
// Both "\" and "/" separate folders inside the name.
bool NombreDeDatosSeguro(std::string_view nombre);

// The file that a data file name (Windows-1252, as the data files write it) stands for inside a
// folder. The data files name their files in any letter case ("BANCO1.EXF" for banco1.exf), so
// names are compared without regard to it: the existing entry of that name is returned, or the
// plain joined path when none exists. A name that would leave the folder raises an ErrorTalvori.
std::filesystem::path ResuelveArchivo(const std::filesystem::path& carpeta, std::string_view nombre);

} // namespace talvori
