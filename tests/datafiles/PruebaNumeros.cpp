/*
 * Checks the strict number parsers and formatters. ConvierteEntero accepts the whole text only: an
 * optional sign, digits or "$" hex, within 32 bits. ConvierteReal needs a decimal point. RealFijo
 * prints a fixed number of decimals, and RealGeneral prints the shortest form.
 */
#include "datafiles/Numeros.h"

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
    EXPECT_EQ(RealGeneral(28), "28");
    EXPECT_EQ(RealGeneral(28.25), "28.25");
    // 0.1 + 0.2 is not exactly 0.3 in binary, yet the general form still prints "0.3".
    EXPECT_EQ(RealGeneral(0.1 + 0.2), "0.3");
}

} // namespace
