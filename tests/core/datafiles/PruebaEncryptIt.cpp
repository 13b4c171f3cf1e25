/*
 * Tests the encrypted line file: writing and reading back under several keys, the exact bytes for
 * one fixed input, the key step evaluated at compile time, the splitting of decrypted text into
 * lines, and what a wrong key or a missing file does. The written file is exactly as long as the
 * lines joined by CRLF with no break after the last one. The same key and lines always give the
 * same bytes.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"

#include <array>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

// The lines written and those expected back, which differ when a trailing empty line is lost.
struct CasoIdaVuelta
{
    const char* nombre;
    Lineas escritas;
    Lineas leidas;
};

class IdaYVuelta : public testing::TestWithParam<CasoIdaVuelta>
{};

TEST_P(IdaYVuelta, LeeLoQueGraba)
{
    const pruebas::CarpetaTemporal carpeta;
    // The keys cover both ends of the 16-bit range and one value in between.
    for (const std::uint16_t clave : {std::uint16_t{0}, std::uint16_t{1234}, std::uint16_t{65535}}) {
        const auto archivo = carpeta / "datos.exf";
        GrabaEncriptado(archivo, clave, GetParam().escritas);
        // The list starts out non-empty, so the test proves that reading replaces its contents
        // rather than adding to them.
        Lineas leidas = {"basura previa"};
        LeeEncriptado(archivo, clave, leidas);
        EXPECT_EQ(leidas, GetParam().leidas) << "clave " << clave;
    }
}

// {"uno", "dos", ""} is joined as "uno\r\ndos\r\n", which splits back into two lines, and {""}
// writes nothing at all, so it reads back as an empty list.
INSTANTIATE_TEST_SUITE_P(
    EncryptIt, IdaYVuelta,
    testing::Values(CasoIdaVuelta{"ListaVacia", {}, {}},
                    CasoIdaVuelta{"LineaVaciaEnMedio", {"uno", "", "tres"}, {"uno", "", "tres"}},
                    CasoIdaVuelta{"UltimaLineaVaciaSePierde", {"uno", "dos", ""}, {"uno", "dos"}},
                    CasoIdaVuelta{"SoloUnaLineaVacia", {""}, {}},
                    CasoIdaVuelta{"BytesAltos",
                                  {"\xE1rbol \xF1u \x80", "\xFF\x01"},
                                  {"\xE1rbol \xF1u \x80", "\xFF\x01"}}),
    [](const auto& info) { return info.param.nombre; });

TEST(EncryptIt, ElFormatoNoCambiaNunca)
{
    // Every shipped data file depends on the multiplier and the addend: this pins both.
    EXPECT_EQ(Encripta("Ficha\r\nA", 1234), std::string("\x42\xf3\x81\x96\x29\xd1\x5a\xec", 8));
    // Decrypting with the same key restores every byte, CR and LF included.
    EXPECT_EQ(Desencripta(std::string("\x42\xf3\x81\x96\x29\xd1\x5a\xec", 8), 1234), "Ficha\r\nA");
}

TEST(EncryptIt, PasoDeClaveSinDesbordarse)
{
    // Evaluated while compiling, where an overflow of signed arithmetic is an error and not a silent
    // wrap: key plus byte above 40636 times the multiplier passes the largest signed int.
    constexpr std::array<std::uint16_t, 5> siguientes = {
        SiguienteClave(0, 0),       SiguienteClave(40636, 0),    SiguienteClave(40637, 0),
        SiguienteClave(65535, 255), SiguienteClave(47351, 0x5B),
    };
    EXPECT_EQ(siguientes, (std::array<std::uint16_t, 5>{22719, 14027, 1336, 10469, 15529}));
}

TEST(EncryptIt, ArchivoMideLoMismoQueElTextoYSeRepiteIgual)
{
    const pruebas::CarpetaTemporal carpeta;
    const Lineas lineas = {"alfa", "", "omega"};
    GrabaEncriptado(carpeta / "a.exf", 777, lineas);
    GrabaEncriptado(carpeta / "b.exf", 777, lineas);
    const std::string a = LeeArchivoCompleto(carpeta / "a.exf");
    // "alfa\r\n\r\nomega" is 13 bytes, so the file has no header and gives one byte for each byte
    // of text.
    EXPECT_EQ(a.size(), std::string("alfa\r\n\r\nomega").size());
    EXPECT_EQ(a, LeeArchivoCompleto(carpeta / "b.exf"));
    // The plain text must not show through in the encrypted bytes.
    EXPECT_EQ(a.find("alfa"), std::string::npos);
}

TEST(EncryptIt, SeparaLineasSoloEnSaltoYDescartaRetornos)
{
    EXPECT_EQ(SeparaLineasDesencriptadas("uno\r\ndos\r\n"), (Lineas{"uno", "dos"}));
    // A lone CR is dropped and not taken as a break, so "a\rb" becomes "ab".
    EXPECT_EQ(SeparaLineasDesencriptadas("a\rb\nc"), (Lineas{"ab", "c"}));
    EXPECT_EQ(SeparaLineasDesencriptadas("\n\n"), (Lineas{"", ""}));
    EXPECT_EQ(SeparaLineasDesencriptadas(""), Lineas{});
    // A last piece without LF counts only if something is left once its CRs are dropped.
    EXPECT_EQ(SeparaLineasDesencriptadas("x\n\r"), Lineas{"x"});
    EXPECT_EQ(SeparaLineasDesencriptadas("a\r\r\nb\r"), (Lineas{"a", "b"}));
    // The first piece "\r" ends in an LF, so it counts as an empty line, while the tail "\r" turns
    // empty and is dropped.
    EXPECT_EQ(SeparaLineasDesencriptadas("\r\n\r"), Lineas{""});
}

TEST(EncryptIt, ClaveEquivocadaNoEsError)
{
    const pruebas::CarpetaTemporal carpeta;
    GrabaEncriptado(carpeta / "c.exf", 100, {"[AUTENTIFICA]", "SELLO=TV26"});
    Lineas leidas;
    // A wrong key gives garbled lines rather than an exception.
    EXPECT_NO_THROW(LeeEncriptado(carpeta / "c.exf", 101, leidas));
    EXPECT_NE(leidas, (Lineas{"[AUTENTIFICA]", "SELLO=TV26"}));
}

TEST(EncryptIt, ArchivoFaltanteLanzaYVaciaLaLista)
{
    const pruebas::CarpetaTemporal carpeta;
    Lineas lineas = {"previa"};
    EXPECT_THROW(LeeEncriptado(carpeta / "no-existe.exf", 1, lineas), ErrorTalvori);
    // On failure the list is emptied before the exception leaves, so the caller never keeps its
    // old contents.
    EXPECT_TRUE(lineas.empty());
}

} // namespace
