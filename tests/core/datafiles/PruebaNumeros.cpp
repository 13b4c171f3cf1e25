#include "core/datafiles/Numeros.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

TEST(Numeros, EnterosEstrictos)
{
    const std::pair<const char*, std::optional<int>> casos[] = {
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {"$1F", 31},
        {"$FFFFFFFF", -1},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"$", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(ConvierteEntero(texto), esperado) << "'" << texto << "'";
    }
}

TEST(Numeros, RealesConPuntoDecimal)
{
    EXPECT_EQ(ConvierteReal("8.5"), 8.5);
    EXPECT_EQ(ConvierteReal("-0.25"), -0.25);
    EXPECT_EQ(ConvierteReal("+1e2"), 100.0);
    EXPECT_EQ(ConvierteReal("8,5"), std::nullopt);
    EXPECT_EQ(ConvierteReal(""), std::nullopt);
    EXPECT_EQ(ConvierteReal("nan"), std::nullopt);
}

TEST(Numeros, FormatosFijosYGenerales)
{
    EXPECT_EQ(RealFijo(523, 2), "523.00");
    EXPECT_EQ(RealFijo(28, 3), "28.000");
    EXPECT_EQ(RealFijo(-1.5, 2), "-1.50");
    EXPECT_EQ(RealFijo(8.124, 2), "8.12");
    EXPECT_EQ(RealFijo(0.1 + 0.2, 2), "0.30");
    EXPECT_EQ(RealGeneral(28), "28");
    EXPECT_EQ(RealGeneral(28.25), "28.25");
    EXPECT_EQ(RealGeneral(0.1 + 0.2), "0.3");
}

struct CasoMitad
{
    double valor;
    int decimales;
    const char* texto;
};

void PrintTo(const CasoMitad& caso, std::ostream* salida)
{
    *salida << RealGeneral(caso.valor) << " con " << caso.decimales << " decimales";
}

class MitadesFijas : public testing::TestWithParam<CasoMitad>
{};

// A person checking the figure by hand rounds a half up, away from zero.
TEST_P(MitadesFijas, SeAlejanDelCero)
{
    EXPECT_EQ(RealFijo(GetParam().valor, GetParam().decimales), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Numeros, MitadesFijas,
                         testing::Values(CasoMitad{8.125, 2, "8.13"}, CasoMitad{-8.125, 2, "-8.13"},
                                         CasoMitad{2.675, 2, "2.68"}, // binary value just below the 5
                                         CasoMitad{0.005, 2, "0.01"}, CasoMitad{2.5, 0, "3"},
                                         CasoMitad{0.5, 0, "1"}, CasoMitad{28.0625, 3, "28.063"},
                                         CasoMitad{8.1251, 2, "8.13"}, CasoMitad{8.1249, 2, "8.12"}));

} // namespace
