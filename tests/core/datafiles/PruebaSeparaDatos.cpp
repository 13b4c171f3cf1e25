/*
 * Checks the field splitting used by SeparaDatos, TMyStringData and TStringData. A trailing empty
 * field is dropped, fields that start with # are skipped, and blanks inside fields are kept.
 * Fields are numbered from 1, and an index out of range reads as an empty string.
 */
#include "core/datafiles/SeparaDatos.h"
#include "core/datafiles/TMyStringData.h"
#include "core/datafiles/TStringData.h"

#include <gtest/gtest.h>

using namespace talvori;
using Datos = std::vector<std::string>;

namespace {

TEST(SeparaDatos, CasosDeLaSeparacion)
{
    // ",," has three possible fields; only the last empty one is dropped, giving two. An empty
    // text gives no fields at all.
    const std::pair<const char*, Datos> casos[] = {
        {"sin delimitador", {"sin delimitador"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {"a,,b", {"a", "", "b"}},
        {",,", {"", ""}},
        {"#nota,campo", {"campo"}},
        {"a,#,b,#x y", {"a", "b"}},
        {"", {}},
        {"a, b ", {"a", " b "}},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(SeparaDatos(texto, ","), esperado) << "'" << texto << "'";
    }
}

TEST(TMyStringData, TextoVacioDevuelveFalsoYConservaElTexto)
{
    TMyStringData datos;
    ASSERT_TRUE(datos.Separa("12345,ANA", ","));
    // A split of empty text fails and leaves no fields, yet the earlier text and delimiter are
    // kept.
    EXPECT_FALSE(datos.Separa("", ";"));
    EXPECT_EQ(datos.Count(), 0);
    EXPECT_EQ(datos.Texto(), "12345,ANA");
    EXPECT_EQ(datos.Delimitador(), ",");
}

TEST(TMyStringData, DatoFueraDeRangoEsVacio)
{
    TMyStringData datos;
    datos.Separa("a,b", ",");
    EXPECT_EQ(datos.Dato(2), "b");
    EXPECT_EQ(datos.Dato(3), "");
    EXPECT_EQ(datos.Dato(0), "");
}

TEST(TStringData, RecorreLosParesBorrandoElPrimero)
{
    TStringData datos;
    // Separa is called with no delimiter here and still splits on commas. The first field is
    // removed, then the rest is read in pairs with #nota skipped.
    datos.Separa("bloques.exf,10,MAT?.EXF,#nota,5,LEC?.EXF");
    EXPECT_EQ(datos.Dato(1), "bloques.exf");
    datos.BorraDato(1);
    Datos vistos;
    while (datos.Count() > 0) {
        vistos.push_back(datos.Dato(1) + "|" + datos.Dato(2));
        datos.BorraDato(1);
        datos.BorraDato(1);
    }
    EXPECT_EQ(vistos, (Datos{"10|MAT?.EXF", "5|LEC?.EXF"}));
    // Removing from an empty list leaves it empty instead of failing.
    datos.BorraDato(1);
    EXPECT_EQ(datos.Count(), 0);
}

TEST(TStringData, BorrarMasAllaDelFinalNoCambiaNada)
{
    TStringData datos;
    datos.Separa("a,b");
    datos.BorraDato(3);
    EXPECT_EQ(datos.Count(), 2);
    EXPECT_EQ(datos.Dato(2), "b");
}

} // namespace
