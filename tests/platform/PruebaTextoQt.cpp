/*
 * Checks the bridge between CP1252 byte strings and QString: every nonzero byte survives a round
 * trip, Spanish letters and the code page's signs match their Unicode form, and characters outside
 * the code page become '?'.
 */
#include "core/datafiles/Cp1252.h"
#include "platform/TextoQt.h"

#include <gtest/gtest.h>

using namespace talvori;

TEST(TextoQt, CadaByteVaYVuelveIgual)
{
    std::string todos;
    for (int b = 1; b < 256; ++b) {
        todos += static_cast<char>(b);
    }
    EXPECT_EQ(QStringACp1252(Cp1252AQString(todos)), todos);
}

TEST(TextoQt, LetrasEspanolasYSignosDeLaPaginaDeCodigos)
{
    const QString texto = Cp1252AQString(Utf8ACp1252("Sólo ñandú ¿Qué? € “comillas”"));
    EXPECT_EQ(texto, QStringLiteral("Sólo ñandú ¿Qué? € “comillas”"));
    EXPECT_EQ(QStringACp1252(QStringLiteral("Árbol €")), Utf8ACp1252("Árbol €"));
}

TEST(TextoQt, CaracterAusenteDeLaPaginaDeCodigosSeVuelveInterrogacion)
{
    EXPECT_EQ(QStringACp1252(QStringLiteral("a\u4E2D\U0001F600b")), "a??b");
}
