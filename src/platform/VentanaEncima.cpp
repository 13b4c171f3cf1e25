#include "platform/VentanaEncima.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace talvori {

void PideQuedarEncima(QWidget& ventana)
{
    QWindow* ventanaDelSistema = ventana.windowHandle();
    if (ventanaDelSistema == nullptr || !ventana.isVisible() ||
        !QGuiApplication::platformName().startsWith(QLatin1String("xcb"))) {
        return;
    }
    // On the window system's own window: the widget's flags would recreate a shown window. The
    // state is dropped first so that the request reaches the window manager even when it is set.
    ventanaDelSistema->setFlag(Qt::WindowStaysOnTopHint, false);
    ventanaDelSistema->setFlag(Qt::WindowStaysOnTopHint, true);
}

} // namespace talvori
