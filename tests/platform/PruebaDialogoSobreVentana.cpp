#include "platform/DialogoSobreVentana.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace talvori;

TEST(DialogoSobreVentana, DentroDeLaVentanaEnUnEscritorioWayland)
{
    struct Caso
    {
        std::string_view Plataforma;
        const char* Wayland;
        bool Dentro;
    };
    const Caso casos[] = {
        {"wayland", "wayland-0", true}, // the toolkit's Wayland platform
        {"wayland-egl", nullptr, true}, // under any of its names
        {"xcb", "wayland-0", true},     // X11 through a Wayland desktop's X11 layer
        {"xcb", nullptr, false},        // an X11 desktop: windows of their own
        {"xcb", "", false},             // an empty compositor name is no compositor
        {"offscreen", nullptr, false},  // the tests' platform
        {"windows", nullptr, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.Plataforma) + " / " + (caso.Wayland ? caso.Wayland : "(sin)"));
        EXPECT_EQ(DibujaDialogosDentro(caso.Plataforma, caso.Wayland), caso.Dentro);
    }
}
