#pragma once

class QWidget;

namespace talvori {

// Asks the window manager, anew, to keep a shown window above ordinary windows (the "above" state),
// right before a dialog that belongs to it opens. Some desktops (xfwm4) take a full-screen window
// out of their top layer as soon as the focus leaves it, even for its own dialog, and their panel
// comes back over it; a window in the "above" layer stays over the panel, and its dialogs with it.
// Asked anew each time, since such a desktop returns the window to the full-screen layer whenever
// it gets the focus back. Only X11 has the request: elsewhere nothing happens.
void PideQuedarEncima(QWidget& ventana);

} // namespace talvori
