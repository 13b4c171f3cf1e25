/*
 * Decides from three environment variables whether to ask for the X11 plugin, and writes
 * QT_QPA_PLATFORM only when a choice is made.
 */
#include "platform/PlataformaGrafica.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdlib>

namespace talvori {

namespace {

bool Definida(const char* valor)
{
    return valor != nullptr && *valor != '\0';
}

} // namespace

std::string_view PlataformaPreferida(const char* plataformaElegida, const char* display,
                                     const char* waylandDisplay)
{
    // A platform the user named wins, even when both displays are set.
    if (Definida(plataformaElegida)) {
        return {};
    }
    if (Definida(display) && Definida(waylandDisplay)) {
        return "xcb";
    }
    return {};
}

void EligePlataforma()
{
    const std::string_view plataforma = PlataformaPreferida(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // An empty answer leaves the variable as it was.
    if (!plataforma.empty()) {
        qputenv("QT_QPA_PLATFORM", QByteArray(plataforma.data(), static_cast<qsizetype>(plataforma.size())));
    }
}

} // namespace talvori
