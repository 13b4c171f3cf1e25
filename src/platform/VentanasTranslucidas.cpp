#include "platform/VentanasTranslucidas.h"

#include <QGuiApplication>

#if defined(TALVORI_CON_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace talvori {

namespace {

#if defined(TALVORI_CON_XCB) && QT_CONFIG(xcb)

struct LiberaRespuesta
{
    void operator()(void* respuesta) const { std::free(respuesta); }
};

// The X screen the program runs on: DISPLAY is "host:display.screen", and the screen is 0 when the
// part after the dot is missing.
int PantallaX()
{
    const QByteArray pantalla = qgetenv("DISPLAY");
    const qsizetype dosPuntos = pantalla.lastIndexOf(':');
    const qsizetype punto = pantalla.lastIndexOf('.');
    return punto > dosPuntos ? pantalla.mid(punto + 1).toInt() : 0;
}

// A compositing manager owns the selection _NET_WM_CM_Sn of the screen it composes.
bool HayCompositor()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* conexion = x11 != nullptr ? x11->connection() : nullptr;
    if (conexion == nullptr) {
        return false;
    }
    const QByteArray nombre = "_NET_WM_CM_S" + QByteArray::number(PantallaX());
    const std::unique_ptr<xcb_intern_atom_reply_t, LiberaRespuesta> atomo(xcb_intern_atom_reply(
        conexion, xcb_intern_atom(conexion, 0, static_cast<std::uint16_t>(nombre.size()), nombre.constData()),
        nullptr));
    if (!atomo) {
        return false;
    }
    const std::unique_ptr<xcb_get_selection_owner_reply_t, LiberaRespuesta> dueno(
        xcb_get_selection_owner_reply(conexion, xcb_get_selection_owner(conexion, atomo->atom), nullptr));
    return dueno && dueno->owner != XCB_NONE;
}

#else

bool HayCompositor()
{
    return false;
}

#endif

} // namespace

bool VentanasTranslucidas()
{
    // Wayland, Windows and macOS compose every window; the offscreen platform keeps the alpha channel.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return true;
    }
    return HayCompositor();
}

} // namespace talvori
