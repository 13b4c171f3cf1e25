#pragma once

namespace talvori {

// The screen's logical horizontal resolution in dots per inch, rounded.
int PuntosPorPulgadaPantalla();

// True at exactly 120 dots per inch (the "large fonts" setting), for which the exam screen picks
// smaller HTML font sizes; false at 96, 144 and every other value.
bool FuentesGrandes(int puntosPorPulgada);

// The same for the screen the program runs on.
bool FuentesGrandes();

} // namespace talvori
