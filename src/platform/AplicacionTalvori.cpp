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

bool AplicacionTalvori::HayPantalla()
{
#if defined(_WIN32) || defined(__APPLE__)
    return true;
#else
    const auto definida = [](const char* variable) {
        const char* valor = std::getenv(variable);
        return valor != nullptr && *valor != '\0';
    };
    const std::string_view plataforma = definida("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "";
    if (plataforma.starts_with("xcb")) {
        return definida("DISPLAY");
    }
    if (plataforma.starts_with("wayland")) {
        return definida("WAYLAND_DISPLAY");
    }
    if (!plataforma.empty()) {
        return true; // a platform chosen on purpose (offscreen, vnc...) needs no display
    }
    return definida("DISPLAY") || definida("WAYLAND_DISPLAY");
#endif
}

} // namespace talvori
