/*
 * Checks TeclaQt, which maps a Windows virtual-key number to a Qt::Key. Each CasoTecla row becomes
 * its own parameterized test, named after its nombre. Numbers with no key must give
 * Qt::Key_unknown, such as 0, 255 or a lower-case letter's code.
 */
#include "platform/TeclasVirtuales.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

struct CasoTecla
{
    const char* nombre;
    // The virtual-key number; letters and digits are written as their upper-case character, so 'A'
    // stands for 65.
    int virtual_;
    Qt::Key qt;
};

class TeclasVirtuales : public testing::TestWithParam<CasoTecla>
{};

} // namespace

TEST_P(TeclasVirtuales, CadaNumeroDeWindowsDaSuTeclaDeQt)
{
    EXPECT_EQ(TeclaQt(GetParam().virtual_), GetParam().qt);
}

// The last lambda turns nombre into the test's name, so every nombre must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasVirtuales,
    testing::Values(CasoTecla{"Enter", 13, Qt::Key_Return}, CasoTecla{"Izquierda", 37, Qt::Key_Left},
                    CasoTecla{"Arriba", 38, Qt::Key_Up}, CasoTecla{"Derecha", 39, Qt::Key_Right},
                    CasoTecla{"Abajo", 40, Qt::Key_Down}, CasoTecla{"Escape", 27, Qt::Key_Escape},
                    CasoTecla{"F1", 112, Qt::Key_F1}, CasoTecla{"F12", 123, Qt::Key_F12},
                    CasoTecla{"Mayusculas", 16, Qt::Key_Shift}, CasoTecla{"RePag", 33, Qt::Key_PageUp},
                    CasoTecla{"Inicio", 36, Qt::Key_Home}, CasoTecla{"LetraA", 'A', Qt::Key_A},
                    CasoTecla{"LetraT", 'T', Qt::Key_T}, CasoTecla{"Cero", '0', Qt::Key_0},
                    CasoTecla{"SinTecla", 0, Qt::Key_unknown}, CasoTecla{"Desconocida", 255, Qt::Key_unknown},
                    // Lower-case letters are characters, not virtual keys.
                    CasoTecla{"MinusculaNoEsTecla", 'a', Qt::Key_unknown}),
    [](const testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nombre); });
