#pragma once

#include <string>

namespace talvori {

// The placeholder that a banner (LETRERO1 …) or a help text writes where the exam's time in minutes
// goes, so that the text follows LIMITE instead of repeating it.
inline constexpr const char* MarcaLimite = "{LIMITE}";

// The text with every MarcaLimite replaced by the limit in minutes.
std::string PoneLimite(std::string texto, int limite);

} // namespace talvori
