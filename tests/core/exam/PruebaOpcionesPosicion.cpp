#include "core/exam/OpcionesPosicion.h"

#include <gtest/gtest.h>
#include <vector>

using namespace talvori;

namespace {

std::vector<int> Entradas(const OpcionesPosicion& opciones)
{
    return {opciones.begin(), opciones.end()};
}

// Growing past the five held in place and shrinking back keeps every entry, and new ones are 0.
TEST(OpcionesPosicion, CreceYMenguaSinPerderEntradas)
{
    OpcionesPosicion opciones;
    for (int v : {4, 3, 2}) {
        opciones.push_back(v);
    }
    opciones.resize(5);
    EXPECT_EQ(Entradas(opciones), (std::vector<int>{4, 3, 2, 0, 0}));
    opciones.push_back(6);
    opciones.push_back(5);
    EXPECT_EQ(Entradas(opciones), (std::vector<int>{4, 3, 2, 0, 0, 6, 5}));
    opciones[6] = 1;
    opciones.resize(9);
    EXPECT_EQ(Entradas(opciones), (std::vector<int>{4, 3, 2, 0, 0, 6, 1, 0, 0}));
    opciones.resize(4);
    EXPECT_EQ(Entradas(opciones), (std::vector<int>{4, 3, 2, 0}));
    opciones.resize(6);
    EXPECT_EQ(Entradas(opciones), (std::vector<int>{4, 3, 2, 0, 0, 0}));
    opciones.resize(0);
    EXPECT_TRUE(opciones.empty());
}

// Equal means the same entries: what a longer list once held in place does not count.
TEST(OpcionesPosicion, IgualesPorSusEntradas)
{
    OpcionesPosicion corta;
    corta.push_back(1);
    OpcionesPosicion acortada;
    for (int v : {1, 2, 3}) {
        acortada.push_back(v);
    }
    acortada.resize(1);
    EXPECT_EQ(corta, acortada);
    acortada.push_back(0);
    EXPECT_FALSE(corta == acortada);
    OpcionesPosicion larga = acortada;
    larga.resize(7);
    acortada.resize(7);
    EXPECT_EQ(larga, acortada);
    larga[6] = 2;
    EXPECT_FALSE(larga == acortada);
}

} // namespace
