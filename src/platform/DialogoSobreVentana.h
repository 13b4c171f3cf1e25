#pragma once

#include <string_view>

class QDialog;
class QWidget;

namespace talvori {

// Whether a dialog is drawn inside the full-screen window it belongs to rather than opened over it
// as a window of its own: on a Wayland desktop, that is on the toolkit's Wayland platform or with
// WAYLAND_DISPLAY set (an X11 program on the desktop's X11 layer). A Wayland compositor may leave a
// window opened over a full-screen one without the keyboard (sway) or lower the full-screen window
// under its panel while the other is active (weston); on X11 desktops every window manager keeps
// such a dialog over the window and gives it the keys.
bool DibujaDialogosDentro(std::string_view plataforma, const char* waylandDisplay);
// The same for this run, on the running application's platform.
bool DibujaDialogosDentro();

// Makes dialogo open over ventana from now on: inside it (CapaModal) where DibujaDialogosDentro says
// so, else as a window that the window system keeps over ventana without a taskbar entry of its
// own. The caller keeps the dialog and destroys it before ventana.
void PonDialogoSobre(QDialog& dialogo, QWidget& ventana);

} // namespace talvori
