#pragma once

#include <filesystem>

namespace talvori {

// The folder of the running executable with links resolved, where the settings file and Datos/ lie;
// also before the application object exists (on Linux and Windows).
std::filesystem::path CarpetaDelPrograma();

} // namespace talvori
