/*
 * Checks the text helpers behind the analysis table and report: CSV field quoting, number
 * formatting, and the words for an item's flagged reasons. Each test runs a table of cases through
 * one function and compares exact strings, so any change in spelling, punctuation or a quoted
 * threshold fails here.
 */
#include "tools/InformeAnalisis.h"
#include "tools/TablaAnalisis.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

struct CasoCampo
{
    const char* texto;
    const char* campo;
};

TEST(TablaAnalisis, CamposComoLosCitaRfc4180)
{
    // Plain text and the empty string pass unchanged. A comma, a quote or a line break wraps the
    // field in quotes, with inner quotes doubled.
    const CasoCampo casos[] = {
        {"LECTURA", "LECTURA"},
        {"", ""},
        {"A, B", "\"A, B\""},
        {"SECCION \"B\"", "\"SECCION \"\"B\"\"\""},
        {"dos\r\nlineas", "\"dos\r\nlineas\""},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(CampoCsv(caso.texto), caso.campo) << caso.texto;
    }
}

TEST(TablaAnalisis, CifrasConPuntoYSinCeroNegativo)
{
    EXPECT_EQ(Cifra(0.5, 3), "0.500");
    EXPECT_EQ(Cifra(2.0 / 3, 3), "0.667");
    EXPECT_EQ(Cifra(-0.5477, 3), "-0.548");
    // Rounded to three places, −0.0004 would print as "-0.000". The expected "0.000" requires the
    // sign to be dropped.
    EXPECT_EQ(Cifra(-0.0004, 3), "0.000");
    // A missing value becomes an empty field rather than a number.
    EXPECT_EQ(Cifra(std::nullopt, 3), "");
}

struct CasoMotivo
{
    unsigned motivos;
    std::optional<double> discriminacion;
    unsigned noElegidas;
    const char* texto;
};

TEST(InformeAnalisis, MotivosEnPalabras)
{
    // noElegidas is a bit mask where bit k means option k: (1<<2)|(1<<4) reads "opciones 2 y 4",
    // and three options join with commas and a final "y".
    const CasoMotivo casos[] = {
        {0, 0.4, 0, ""},
        {MotivoMuyFacil | MotivoSinDiscriminacion, std::nullopt, 0,
         "muy fácil (facilidad mayor que 0.95); sin discriminación"},
        {MotivoMuyDificil | MotivoClaveEquivocada, -0.3, 0,
         "muy difícil (facilidad menor que 0.20); discriminación negativa (−0.10 o menor): ¿clave "
         "equivocada?"},
        // A slightly negative discrimination is only low.
        {MotivoDiscriminacionBaja, -0.03, 0, "discriminación baja (menor que 0.10)"},
        {MotivoOmisionAlta, 0.4, 0, "omitido por más del 20 %"},
        {MotivoOpcionNoElegida, 0.4, 1U << 3, "opción 3 nunca elegida"},
        {MotivoOpcionNoElegida, 0.4, (1U << 2) | (1U << 4), "opciones 2 y 4 nunca elegidas"},
        {MotivoOpcionNoElegida, 0.4, (1U << 2) | (1U << 3) | (1U << 4), "opciones 2, 3 y 4 nunca elegidas"},
        {MotivoVersionesDistintas | MotivoClaveSuperadaEnVersion, 0.4, 0,
         "sus versiones difieren mucho; en una versión los mejores eligen una opción incorrecta más que la "
         "clave"},
    };
    for (const auto& caso : casos) {
        // Each case builds a fresh statistic and sets only these three fields, so nothing carries
        // over between cases.
        EstadisticaReactivo r;
        r.Motivos = caso.motivos;
        r.Discriminacion = caso.discriminacion;
        r.OpcionesNoElegidas = caso.noElegidas;
        EXPECT_EQ(MotivosEnPalabras(r), caso.texto);
    }
}

} // namespace
