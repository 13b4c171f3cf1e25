/*
 * Chooses how a dialog opens over its window, from the Qt platform name and WAYLAND_DISPLAY: drawn
 * inside the window through CapaModal, or reparented as a window of its own.
 */
#include "platform/DialogoSobreVentana.h"

#include "platform/CapaModal.h"

#include <QDialog>
#include <QGuiApplication>

#include <cstdlib>

namespace talvori {

bool DibujaDialogosDentro(std::string_view plataforma, const char* waylandDisplay)
{
    const bool hayCompositor = waylandDisplay != nullptr && *waylandDisplay != '\0';
    // Either test is enough: platform "wayland-egl" matches the prefix, and "xcb" with
    // WAYLAND_DISPLAY set counts too. An empty variable counts as unset.
    return plataforma.starts_with("wayland") || hayCompositor;
}

bool DibujaDialogosDentro()
{
    const QByteArray plataforma = QGuiApplication::platformName().toUtf8();
    return DibujaDialogosDentro(
        std::string_view(plataforma.constData(), static_cast<size_t>(plataforma.size())),
        std::getenv("WAYLAND_DISPLAY"));
}

void PonDialogoSobre(QDialog& dialogo, QWidget& ventana)
{
    if (DibujaDialogosDentro()) {
        CapaModal::Aloja(dialogo, ventana);
    } else {
        // Passing the dialog's own flags keeps it a separate dialog window rather than a child
        // control drawn inside ventana.
        dialogo.setParent(&ventana, dialogo.windowFlags());
    }
}

} // namespace talvori
