#pragma once

#include <filesystem>

namespace talvori {

// The user's application-data folder (on Linux $XDG_DATA_HOME, else ~/.local/share), created with
// its missing parents when crear is set. Empty when the system names none or it cannot be created.
std::filesystem::path CarpetaEspecial(bool crear);

} // namespace talvori
