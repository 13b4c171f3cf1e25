#include "platform/AplicacionTalvori.h"

#include "core/datafiles/Mensajes.h"

#include <cstdlib>
#include <exception>
#include <string_view>

namespace talvori {

AplicacionTalvori::AplicacionTalvori(int& argc, char** argv) : QApplication(argc, argv)
{}

bool AplicacionTalvori::notify(QObject* receptor, QEvent* evento)
{
    try {
        return QApplication::notify(receptor, evento);
    } catch (const std::exception& error) {
        // The program's own errors carry Windows-1252 text ready for the user.
        MuestraMensaje(TipoMensaje::Error, error.what());
    }
    return false;
}

std::string AplicacionTalvori::FaltaPantalla()
{
#if defined(_WIN32) || defined(__APPLE__)
    return {};
#else
    const auto definida = [](const char* variable) {
        const char* valor = std::getenv(variable);
        return valor != nullptr && *valor != '\0';
    };
    const std::string_view plataforma = definida("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    // A platform named on purpose is the one the toolkit opens, whatever other display is there.
    if (plataforma.starts_with("xcb")) {
        return definida("DISPLAY")
                   ? std::string()
                   : "QT_QPA_PLATFORM pide una pantalla X11 y no hay ninguna (DISPLAY); "
                     "inicia el programa desde una sesión gráfica X11 o quita QT_QPA_PLATFORM.";
    }
    if (plataforma.starts_with("wayland")) {
        return definida("WAYLAND_DISPLAY")
                   ? std::string()
                   : "QT_QPA_PLATFORM pide una pantalla Wayland y no hay ninguna (WAYLAND_DISPLAY); "
                     "inicia el programa desde una sesión Wayland o quita QT_QPA_PLATFORM.";
    }
    if (!plataforma.empty() || definida("DISPLAY") || definida("WAYLAND_DISPLAY")) {
        return {}; // a platform chosen on purpose (offscreen, vnc...) needs no display
    }
    return "no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY); inicia el programa desde una sesión "
           "gráfica.";
#endif
}

} // namespace talvori
