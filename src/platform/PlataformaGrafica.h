#pragma once

#include <string_view>

namespace talvori {

// The toolkit's platform plugin the program asks for, from the variables it starts with (null or
// empty when unset): "xcb" when both an X11 display and a Wayland compositor are at hand and the
// user named no platform in QT_QPA_PLATFORM, since the program places and shapes its own windows
// and only X11 lets it (a Wayland desktop runs it through its X11 layer); empty otherwise, which
// leaves the choice to the user or to the toolkit (Wayland alone runs natively).
std::string_view PlataformaPreferida(const char* plataformaElegida, const char* display,
                                     const char* waylandDisplay);

// Puts the preferred platform in QT_QPA_PLATFORM; before the application object exists.
void EligePlataforma();

} // namespace talvori
