#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvori {

// Reads a whole file as bytes. Raises an ErrorTalvori naming the file when it cannot be read.
std::string LeeArchivoCompleto(const std::filesystem::path& archivo);

// Replaces a whole file: the bytes go to a temporary file in the same folder, which is flushed to
// disk and then renamed over the target, so a crash or a full disk leaves the old file whole.
// Raises an ErrorTalvori naming the file, and a full disk when that is the cause, when it cannot be
// written; the old file is then untouched and no temporary file is left.
void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido);

} // namespace talvori
