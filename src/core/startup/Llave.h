#pragma once

#include <filesystem>
#include <string>

namespace talvori {

// The hand-off file written after every registration for programs outside this one: two lines,
// the new record's carrera code (field 3) and the whole record. Nothing here reads it back.

// "C:\llave.txt" on Windows; the user's home folder + "llave.txt" elsewhere. Empty when the
// system names no home folder.
std::filesystem::path RutaLlave();

// Replaces the file whole (never half written). False when it cannot be written.
bool GrabaLlave(const std::filesystem::path& archivo, const std::string& registro);

} // namespace talvori
