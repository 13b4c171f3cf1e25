#include "platform/PlataformaGrafica.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

using namespace talvori;

TEST(PlataformaGrafica, X11CuandoHayAmbasPantallasYNadieEligio)
{
    struct Caso
    {
        const char* Plataforma;
        const char* Display;
        const char* Wayland;
        std::string_view Esperada;
    };
    const Caso casos[] = {
        {nullptr, ":0", "wayland-0", "xcb"},  // a Wayland desktop with its X11 layer
        {"", ":0", "wayland-0", "xcb"},       // an empty variable chooses nothing
        {nullptr, ":0", nullptr, ""},         // X11 alone: the toolkit finds it
        {nullptr, ":0", "", ""},              // an empty compositor name is no compositor
        {nullptr, nullptr, "wayland-0", ""},  // Wayland alone runs natively
        {nullptr, "", "wayland-0", ""},       // an empty display is no display
        {"wayland", ":0", "wayland-0", ""},   // the user's choice stands
        {"offscreen", ":0", "wayland-0", ""}, // and so does any other
        {"xcb", ":0", "wayland-0", ""},       // already X11: nothing to add
        {nullptr, nullptr, nullptr, ""},      // no display at all
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.Plataforma ? caso.Plataforma : "(sin)") + " / " +
                     (caso.Display ? caso.Display : "(sin)") + " / " +
                     (caso.Wayland ? caso.Wayland : "(sin)"));
        EXPECT_EQ(PlataformaPreferida(caso.Plataforma, caso.Display, caso.Wayland), caso.Esperada);
    }
}
