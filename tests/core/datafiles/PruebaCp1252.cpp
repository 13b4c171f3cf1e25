/*
 * Tests the conversion between UTF-8 text and the single-byte Windows-1252 encoding in both
 * directions, plus upper-casing of Windows-1252 bytes. The lossy conversion turns anything it
 * cannot map or cannot decode into '?', while the exact conversion stops at the first failure and
 * reports its kind, its column counted from 1, the byte it starts with and, for a character with
 * no byte, its code point. One table of cases runs through a single parameterised test body.
 */
#include "core/datafiles/Cp1252.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

// Byte 0 is left out of the loop, and every other byte, the 0x80 to 0x9F range included, must come
// back unchanged after going to UTF-8 and back.
TEST(Cp1252, CadaByteSobreviveLaIdaYVuelta)
{
    std::string todos;
    for (int b = 1; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, ConvierteLosCaracteresDelEspanolYLosDeLaZonaAlta)
{
    // The expected literals are split after a hex escape because a hex escape in C++ swallows
    // every hex digit that follows, so "\xF1a" would be read as one escape.
    EXPECT_EQ(Utf8ACp1252("Sección ñandú ¿Qué?"), "Secci\xF3n \xF1"
                                                  "and\xFA \xBFQu\xE9?");
    EXPECT_EQ(Utf8ACp1252("€ “comillas” —"), "\x80 \x93"
                                             "comillas\x94 \x97");
    EXPECT_EQ(Cp1252AUtf8("\x80\x9F"), "€Ÿ");
}

TEST(Cp1252, LoQueNoCabeSeVuelveInterrogacion)
{
    EXPECT_EQ(Utf8ACp1252("a→b"), "a?b");
    // A lead byte cut off at the end of the input gives a single '?'.
    EXPECT_EQ(Utf8ACp1252("x\xC3"), "x?");
    EXPECT_EQ(Utf8ACp1252("\xFF"), "?");
    // The two bytes of the overlong form become two '?' rather than a NUL, so no zero byte can
    // slip into the output.
    EXPECT_EQ(Utf8ACp1252(std::string_view("a\xC0\x80z", 4)), "a??z") << "forma larga del cero";
}

// One table row: its name becomes the test's suffix, and success rows carry 0 in the column, byte
// and code fields, while invalid-sequence rows carry 0 only as the code point.
struct CasoExacto
{
    const char* nombre;
    const char* utf8;
    std::string cp1252; // when it converts
    FallaUtf8 falla;
    std::size_t columna;
    unsigned char primerByte;
    char32_t codigo;
};

class ConversionExacta : public testing::TestWithParam<CasoExacto>
{};

// All five fields are compared, so a failing conversion must also return empty text and not the
// part it converted before the failure.
TEST_P(ConversionExacta, ConvierteTodoONombraLaPrimeraFalla)
{
    const CasoExacto& caso = GetParam();
    const ConversionUtf8 r = Utf8ACp1252Exacto(caso.utf8);
    EXPECT_EQ(r.falla, caso.falla);
    EXPECT_EQ(r.texto, caso.cp1252);
    EXPECT_EQ(r.columna, caso.columna);
    EXPECT_EQ(r.primerByte, caso.primerByte);
    EXPECT_EQ(static_cast<std::uint32_t>(r.codigo), static_cast<std::uint32_t>(caso.codigo));
}

constexpr auto Bien = FallaUtf8::Ninguna;
constexpr auto Invalida = FallaUtf8::SecuenciaInvalida;
constexpr auto Fuera = FallaUtf8::FueraDeCp1252;

// For example "Ingenier\xED" fails at column 9, the byte after the eight ASCII letters. U+0080
// counts as out of range because byte 0x80 already holds the euro sign, while U+0081 maps back to
// byte 0x81.
INSTANTIATE_TEST_SUITE_P(
    Cp1252, ConversionExacta,
    testing::Values(CasoExacto{"espanolYZonaAlta", "Secci\xC3\xB3n \xC3\xB1 \xE2\x82\xAC",
                               "Secci\xF3n \xF1 \x80", Bien, 0, 0, 0},
                    CasoExacto{"byteSinAsignarVuelve", "\xC2\x81", "\x81", Bien, 0, 0, 0},
                    CasoExacto{"windows1252Crudo",
                               "Ingenier\xED"
                               "a",
                               "", Invalida, 9, 0xED, 0},
                    CasoExacto{"formaLargaDelCero", "a\xC0\x80", "", Invalida, 2, 0xC0, 0},
                    CasoExacto{"formaLargaDeTres", "\xE0\x80\x80", "", Invalida, 1, 0xE0, 0},
                    CasoExacto{"sustituto", "\xED\xA0\x80", "", Invalida, 1, 0xED, 0},
                    CasoExacto{"masAllaDe10FFFF", "\xF4\x90\x80\x80", "", Invalida, 1, 0xF4, 0},
                    CasoExacto{"cortada", "x\xC3", "", Invalida, 2, 0xC3, 0},
                    CasoExacto{"continuacionSuelta", "\x80", "", Invalida, 1, 0x80, 0},
                    CasoExacto{"flecha",
                               "a\xE2\x86\x92"
                               "b",
                               "", Fuera, 2, 0xE2, 0x2192},
                    CasoExacto{"controlC1", "\xC2\x80", "", Fuera, 1, 0xC2, 0x80}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cp1252, MayusculasIncluyenLetrasAcentuadas)
{
    // Accented and other letters above ASCII are raised along with the plain ones, and the digit
    // is left as it is.
    EXPECT_EQ(MayusculasCp1252(Utf8ACp1252("canción ñ šœžÿ 7")), Utf8ACp1252("CANCIÓN Ñ ŠŒŽŸ 7"));
}

} // namespace
