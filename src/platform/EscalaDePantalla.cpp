#include "platform/EscalaDePantalla.h"

#include "core/datafiles/Numeros.h"
#include "core/settings/EscalaVentanas.h"

#include <cstdlib>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#elif defined(TALVORI_CON_XCB)
#include <xcb/xcb.h>
#endif

namespace talvori {

namespace {

bool Definida(const char* variable)
{
    return std::getenv(variable) != nullptr;
}

void Fija(const char* variable, const std::string& valor)
{
#if defined(_WIN32)
    _putenv_s(variable, valor.c_str());
#else
    setenv(variable, valor.c_str(), 1);
#endif
}

#if !defined(_WIN32) && defined(TALVORI_CON_XCB)
// Only when the toolkit will talk to X11: a platform chosen by name (offscreen, wayland) has no
// X screen to fill.
bool UsaraX11()
{
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (plataforma != nullptr && *plataforma != '\0' && std::string_view(plataforma).substr(0, 3) != "xcb") {
        return false;
    }
    const char* pantalla = std::getenv("DISPLAY");
    return pantalla != nullptr && *pantalla != '\0';
}
#endif

} // namespace

MedidaDePantalla MidePantalla()
{
    MedidaDePantalla medida;
#if defined(_WIN32)
    // The display mode is in real pixels whatever the process's DPI awareness, which the toolkit
    // sets only later.
    DEVMODEW modo{};
    modo.dmSize = sizeof(modo);
    if (EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &modo)) {
        medida.Ancho = static_cast<int>(modo.dmPelsWidth);
        medida.Alto = static_cast<int>(modo.dmPelsHeight);
    }
#elif defined(TALVORI_CON_XCB)
    if (!UsaraX11()) {
        return medida;
    }
    int numero = 0;
    xcb_connection_t* conexion = xcb_connect(nullptr, &numero);
    if (xcb_connection_has_error(conexion) == 0) {
        xcb_screen_iterator_t pantalla = xcb_setup_roots_iterator(xcb_get_setup(conexion));
        for (; pantalla.rem > 0 && numero > 0; --numero) {
            xcb_screen_next(&pantalla);
        }
        if (pantalla.rem > 0) {
            medida.Ancho = pantalla.data->width_in_pixels;
            medida.Alto = pantalla.data->height_in_pixels;
        }
    }
    xcb_disconnect(conexion);
#endif
    return medida;
}

double PreparaEscala(std::string_view escala)
{
    if (Definida("QT_SCALE_FACTOR")) {
        return 1.0;
    }
    if (!Definida("QT_ENABLE_HIGHDPI_SCALING")) {
        Fija("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // The window system is asked only when the setting depends on the screen.
    const MedidaDePantalla pantalla = EscalaDependeDeLaPantalla(escala) ? MidePantalla() : MedidaDePantalla{};
    const double factor = EscalaDeVentanas(escala, pantalla.Ancho, pantalla.Alto);
    if (factor != 1.0) {
        Fija("QT_SCALE_FACTOR", RealGeneral(factor));
    }
    return factor;
}

} // namespace talvori
