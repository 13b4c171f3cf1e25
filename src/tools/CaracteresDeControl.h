#pragma once

#include "core/datafiles/Lineas.h"

namespace talvori {

// The first line (counted from 1) holding a control character other than the tab, or 0 when none
// does. Text never holds them, and the lines of a file unscrambled with the wrong key are full of
// them: this is how the data command tells a wrong key.
int PrimeraLineaConControl(const Lineas& lineas);

} // namespace talvori
