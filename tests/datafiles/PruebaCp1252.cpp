/*
 * Checks the conversion between UTF-8 and Cp1252: a lossless round trip for bytes 1 to 255, known
 * Spanish and high-range characters, "?" for anything that has no Cp1252 form, and upper-casing of
 * accented letters.
 */
#include "datafiles/Cp1252.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

TEST(Cp1252, CadaByteSobreviveLaIdaYVuelta)
{
    std::string todos;
    // Byte 0 is left out of the round trip.
    for (int b = 1; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Cp1252, ConvierteLosCaracteresDelEspanolYLosDeLaZonaAlta)
{
    // The literal is split so the hex escape does not take the next letters as more hex digits.
    EXPECT_EQ(Utf8ACp1252("Sección ñandú ¿Qué?"), "Secci\xF3n \xF1"
                                                  "and\xFA \xBFQu\xE9?");
    EXPECT_EQ(Utf8ACp1252("€ “comillas” —"), "\x80 \x93"
                                             "comillas\x94 \x97");
    EXPECT_EQ(Cp1252AUtf8("\x80\x9F"), "€Ÿ");
}

TEST(Cp1252, LoQueNoCabeSeVuelveInterrogacion)
{
    EXPECT_EQ(Utf8ACp1252("a→b"), "a?b");
    EXPECT_EQ(Utf8ACp1252("x\xC3"), "x?");
    EXPECT_EQ(Utf8ACp1252("\xFF"), "?");
}

TEST(Cp1252, MayusculasIncluyenLetrasAcentuadas)
{
    EXPECT_EQ(MayusculasCp1252(Utf8ACp1252("canción ñ šœžÿ 7")), Utf8ACp1252("CANCIÓN Ñ ŠŒŽŸ 7"));
}

} // namespace
