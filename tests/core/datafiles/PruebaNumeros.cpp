/*
 * Checks the strict text-to-number conversions and the two real formats. ConvierteEntero and
 * ConvierteReal must take the whole string or give nullopt. RealFijo must give the same text as
 * RealFijoExacto over thousands of random and near-half values. A parameterised suite pins the
 * halves that a hand check rounds away from zero.
 */
#include "core/datafiles/Numeros.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

using namespace talvori;

namespace {

TEST(Numeros, EnterosEstrictos)
{
    // An optional sign and a $ hex prefix are accepted, and $FFFFFFFF gives -1, so hex text fills
    // all 32 bits. Decimal 2147483648 is one past the int range and is refused. Any blank, doubled
    // sign or trailing character also fails.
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
    // A comma as decimal mark and the text nan are refused, while exponent form such as +1e2 is
    // taken.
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
    // 0.1 + 0.2 is stored slightly above 0.3, and both formats still print 0.3 at their precision.
    EXPECT_EQ(RealFijo(0.1 + 0.2, 2), "0.30");
    EXPECT_EQ(RealGeneral(28), "28");
    EXPECT_EQ(RealGeneral(28.25), "28.25");
    EXPECT_EQ(RealGeneral(0.1 + 0.2), "0.3");
}

// The quick path gives the text of the exact one for every value: halves and near-halves, values
// printed as -0, large and tiny values, every number of decimals.
TEST(Numeros, RealFijoIgualAlExacto)
{
    std::mt19937_64 azar(11);
    std::uniform_real_distribution<double> unidad(-1, 1);
    // The fixed values cover signed zero, infinity, NaN, the smallest negative subnormal, very
    // large values, and values whose binary form sits just off a decimal half, such as 2.675.
    std::vector<double> valores = {0.0,
                                   -0.0,
                                   -0.0001,
                                   0.0004999999,
                                   0.0005,
                                   8.125,
                                   2.675,
                                   -2.675,
                                   1e9,
                                   999999.9995,
                                   123456.7895,
                                   0.1 + 0.2,
                                   std::numeric_limits<double>::infinity(),
                                   std::numeric_limits<double>::quiet_NaN(),
                                   1e300,
                                   -5e-324};
    for (int i = 0; i < 20000; ++i) {
        // azar() % 14 gives 0 to 13, and minus 6 gives scales from 10^-6 to 10^7.
        const double escala = std::pow(10.0, static_cast<int>(azar() % 14) - 6);
        valores.push_back(unidad(azar) * escala);
        // Values on and beside a half at some number of decimals.
        const double mitad =
            (std::round(unidad(azar) * 2000) + 0.5) / std::pow(10.0, static_cast<int>(azar() % 4));
        // For example, a draw that rounds to 1234 gives 1234.5, which divided by 10^3 is 1.2345, a
        // half at three decimals; nextafter then adds the doubles just below it and just above it.
        valores.push_back(mitad);
        valores.push_back(std::nextafter(mitad, 0.0));
        valores.push_back(std::nextafter(mitad, 1e9));
    }
    for (const double valor : valores) {
        // Each value is checked at 0 through 7 decimals; ASSERT stops at the first mismatch, so
        // one bad value does not flood the log.
        for (int decimales = 0; decimales <= 7; ++decimales) {
            ASSERT_EQ(RealFijo(valor, decimales), RealFijoExacto(valor, decimales))
                << RealGeneral(valor) << " con " << decimales << " decimales";
        }
    }
}

// One expected text for a value at a given number of decimals; the PrintTo below makes gtest name
// a failing case by its value and decimals.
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

// Negative halves go to the larger magnitude (-8.125 gives -8.13), 28.0625 at three decimals gives
// 28.063, and 8.1251 and 8.1249 fall on either side of the half at two decimals.
INSTANTIATE_TEST_SUITE_P(Numeros, MitadesFijas,
                         testing::Values(CasoMitad{8.125, 2, "8.13"}, CasoMitad{-8.125, 2, "-8.13"},
                                         CasoMitad{2.675, 2, "2.68"}, // binary value just below the 5
                                         CasoMitad{0.005, 2, "0.01"}, CasoMitad{2.5, 0, "3"},
                                         CasoMitad{0.5, 0, "1"}, CasoMitad{28.0625, 3, "28.063"},
                                         CasoMitad{8.1251, 2, "8.13"}, CasoMitad{8.1249, 2, "8.12"}));

} // namespace
