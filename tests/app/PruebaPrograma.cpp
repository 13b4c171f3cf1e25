// The real program, started as a process on the demo data beside it.
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"

#include <gtest/gtest.h>

using namespace talvori::pruebas;

namespace {

std::string Programa()
{
    return Citado(TALVORI_PROGRAMA);
}

TEST(Programa, SinPantalla_LoDiceEnUnaLineaYTerminaConError)
{
    const CarpetaTemporal carpeta;
    const auto resultado = EjecutaComando(carpeta.ruta(), "timeout",
                                          "20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME=" +
                                              Citado(carpeta.ruta().string()) + " " + Programa());
    EXPECT_EQ(resultado.codigo, 1);
    EXPECT_EQ(resultado.errores,
              "Demo Oficial del TALVORI: no hay pantalla gráfica (DISPLAY o WAYLAND_DISPLAY); "
              "inicia el programa desde una sesión gráfica.\n");
    EXPECT_FALSE(std::filesystem::exists(carpeta / ".local")) << "nothing is created without a display";
}

// A platform asked for in QT_QPA_PLATFORM whose display is missing is named as what is missing,
// even with the other kind of display at hand.
TEST(Programa, LaPlataformaPedidaSinSuPantalla_LoDiceYTerminaConError)
{
    struct Caso
    {
        const char* entorno;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"-u DISPLAY WAYLAND_DISPLAY=wayland-9 QT_QPA_PLATFORM=xcb",
         "QT_QPA_PLATFORM pide una pantalla X11 y no hay ninguna (DISPLAY); inicia el programa desde una "
         "sesión gráfica X11 o quita QT_QPA_PLATFORM."},
        {"-u WAYLAND_DISPLAY DISPLAY=:99 QT_QPA_PLATFORM=wayland",
         "QT_QPA_PLATFORM pide una pantalla Wayland y no hay ninguna (WAYLAND_DISPLAY); inicia el programa "
         "desde una sesión Wayland o quita QT_QPA_PLATFORM."},
    };
    for (const Caso& caso : casos) {
        const CarpetaTemporal carpeta;
        const auto resultado = EjecutaComando(carpeta.ruta(), "timeout",
                                              std::string("20 env ") + caso.entorno + " HOME=" +
                                                  Citado(carpeta.ruta().string()) + " " + Programa());
        EXPECT_EQ(resultado.codigo, 1) << caso.entorno;
        EXPECT_EQ(resultado.errores, std::string("Demo Oficial del TALVORI: ") + caso.mensaje + "\n");
        EXPECT_FALSE(std::filesystem::exists(carpeta / ".local")) << caso.entorno;
    }
}

TEST(Programa, ConLosDatosDelDemo_LlegaALaPantallaDeEntradaYPreparaSuCarpeta)
{
    const CarpetaTemporal carpeta;
    const auto resultado = EjecutaComando(
        carpeta.ruta(), "timeout",
        "60 env QT_QPA_PLATFORM=offscreen TALVORI_MIDE_ARRANQUE=1 HOME=" + Citado(carpeta.ruta().string()) +
            " XDG_DATA_HOME=" + Citado((carpeta / "datos").string()) + " " + Programa());
    EXPECT_EQ(resultado.codigo, 0) << resultado.errores;
    // The demo's institution is DEMO.
    EXPECT_TRUE(std::filesystem::is_directory(carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "DEMO" /
                                              "Resultados"));
}

// Sound and printing libraries are loaded with the first sound or print: reaching the entry screen
// loads neither (the dynamic loader lists every library it opens, linked or opened later).
TEST(Programa, LlegaALaPantallaDeEntradaSinCargarSonidoNiImpresion)
{
    const CarpetaTemporal carpeta;
    const auto resultado =
        EjecutaComando(carpeta.ruta(), "timeout",
                       "60 env LD_DEBUG=files QT_QPA_PLATFORM=offscreen TALVORI_MIDE_ARRANQUE=1 HOME=" +
                           Citado(carpeta.ruta().string()) +
                           " XDG_DATA_HOME=" + Citado((carpeta / "datos").string()) + " " + Programa());
    ASSERT_EQ(resultado.codigo, 0) << resultado.errores;
    ASSERT_NE(resultado.errores.find("libQt6Widgets"), std::string::npos) << "the loader listed nothing";
    for (const char* biblioteca : {"libSDL2", "libcups", "libpulse", "libasound"}) {
        EXPECT_EQ(resultado.errores.find(biblioteca), std::string::npos) << biblioteca << " was loaded";
    }
}

} // namespace
