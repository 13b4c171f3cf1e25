#pragma once

#include <string_view>

namespace talvori {

// Size of the screen in pixels, 0 by 0 when it cannot be known.
struct MedidaDePantalla
{
    int Ancho = 0;
    int Alto = 0;
};

// The screen's size, asked of the window system before the application object exists: on X11 the
// root screen of DISPLAY (when the program runs on X11 and was built with libxcb), on Windows the
// primary display's mode. Elsewhere 0 by 0.
MedidaDePantalla MidePantalla();

// Fixes the scale of every window before the application object exists. The toolkit's automatic
// scaling by the desktop's text scale is turned off, so that a window keeps its design size in
// pixels and the screen's logical resolution reaches the large-fonts rule as the desktop sets it;
// then the factor of the setting ESCALA (EscalaVentanas.h) becomes the toolkit's one scale: every
// window, place and font is drawn that many times larger. A user who set QT_SCALE_FACTOR chose the
// scale himself and keeps it; one who set QT_ENABLE_HIGHDPI_SCALING keeps the desktop's scaling
// and gets ESCALA on top. Returns the factor that ESCALA adds (1 when it adds none).
double PreparaEscala(std::string_view escala);

} // namespace talvori
