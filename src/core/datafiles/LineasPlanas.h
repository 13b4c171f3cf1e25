#pragma once

#include "core/datafiles/Lineas.h"

#include <filesystem>
#include <string_view>

namespace talvori {

// Plain text files (help texts, the unscrambled candidate file, the results file): lines end with
// CR LF, LF or CR alone; a final line end adds no empty line.
Lineas SeparaLineasPlanas(std::string_view texto);

// Reads a plain text file. Raises an ErrorTalvori when it cannot be read.
Lineas LeeLineasPlanas(const std::filesystem::path& archivo);

// Replaces a plain text file atomically, every line followed by CR LF.
void GrabaLineasPlanas(const std::filesystem::path& archivo, const Lineas& lineas);

} // namespace talvori
