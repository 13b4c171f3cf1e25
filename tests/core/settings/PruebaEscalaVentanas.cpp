/*
 * Tests how a window-scale setting turns into a factor. EscalaPedida returns no value when the
 * text cannot be used, and EscalaDeVentanas falls back to 1.0 in that case. Empty text or "1"
 * means design pixels. "AUTO", in any case and with blanks around it, derives the factor from the
 * screen size. A plain number from 1 to 4 is taken as is.
 */
#include "core/settings/EscalaVentanas.h"

#include <gtest/gtest.h>
#include <string>

using namespace talvori;

namespace {

// factor holds the expected EscalaPedida result, with std::nullopt for a rejected setting.
struct CasoEscala
{
    const char* nombre;
    std::string escala;
    int ancho;
    int alto;
    std::optional<double> factor;
};

class EscalaPedidaPrueba : public testing::TestWithParam<CasoEscala>
{};

// Both functions are checked from one case: EscalaDeVentanas must equal the optional factor, or
// 1.0 when it is empty.
TEST_P(EscalaPedidaPrueba, FactorDeLasVentanas)
{
    const CasoEscala& caso = GetParam();
    EXPECT_EQ(EscalaPedida(caso.escala, caso.ancho, caso.alto), caso.factor);
    EXPECT_EQ(EscalaDeVentanas(caso.escala, caso.ancho, caso.alto), caso.factor.value_or(1.0));
}

// Worked AUTO cases: 1920×1080 gives min(1.875, 1.406) = 1.406, rounded down to 1.25. 3840×2160
// gives min(3.75, 2.8125), which becomes 2.75. 7680×4320 would give 5.625 but is capped at 4. A
// zero or negative screen size gives 1.0.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscalaPedidaPrueba,
    testing::Values(
        // Design pixels: the default, whatever the screen.
        CasoEscala{"Vacio", "", 3840, 2160, 1.0}, CasoEscala{"Uno", "1", 3840, 2160, 1.0},
        CasoEscala{"UnoConBlancos", " 1\t", 1920, 1080, 1.0},
        // AUTO: the largest quarter not above min(W / 1024, H / 768).
        CasoEscala{"Auto1024x768", "AUTO", 1024, 768, 1.0}, CasoEscala{"Auto800x600", "AUTO", 800, 600, 1.0},
        CasoEscala{"Auto1280x1024", "AUTO", 1280, 1024, 1.25},
        CasoEscala{"Auto1366x768", "AUTO", 1366, 768, 1.0},
        CasoEscala{"Auto1920x1080", "AUTO", 1920, 1080, 1.25},
        CasoEscala{"Auto1920x1200", "auto", 1920, 1200, 1.5},
        CasoEscala{"Auto2560x1440", "Auto", 2560, 1440, 1.75},
        CasoEscala{"Auto3840x2160", " AUTO ", 3840, 2160, 2.75},
        CasoEscala{"AutoNuncaMasDeCuatro", "AUTO", 7680, 4320, 4.0},
        CasoEscala{"AutoSinMedidaDePantalla", "AUTO", 0, 0, 1.0},
        CasoEscala{"AutoConUnaMedidaNegativa", "AUTO", 1920, -1, 1.0},
        // A number from 1 to 4 is the factor itself, whatever the screen.
        CasoEscala{"Numero", "1.5", 1024, 768, 1.5}, CasoEscala{"NumeroLibre", "1.3", 0, 0, 1.3},
        CasoEscala{"Cuatro", "4", 1024, 768, 4.0}, CasoEscala{"ConSigno", "+2", 1024, 768, 2.0},
        // Values that cannot be used: the program keeps design pixels.
        CasoEscala{"Menor", "0.5", 1920, 1080, std::nullopt},
        CasoEscala{"Cero", "0", 1920, 1080, std::nullopt},
        CasoEscala{"Mayor", "4.25", 1920, 1080, std::nullopt},
        CasoEscala{"ComaDecimal", "1,5", 1920, 1080, std::nullopt},
        CasoEscala{"Porcentaje", "150%", 1920, 1080, std::nullopt},
        CasoEscala{"Texto", "GRANDE", 1920, 1080, std::nullopt},
        CasoEscala{"AutoConMas", "AUTO2", 1920, 1080, std::nullopt},
        CasoEscala{"Infinito", "inf", 1920, 1080, std::nullopt},
        CasoEscala{"NoEsNumero", "nan", 1920, 1080, std::nullopt}),
    [](const testing::TestParamInfo<CasoEscala>& info) { return std::string(info.param.nombre); });

} // namespace
