/*
 * Checks TFichas, which finds and appends comma-separated records in a file that is either
 * scrambled or plain. Busca loads the first record whose first field equals the key exactly, Campo
 * reads its fields, and Agrega appends a line and loads it. The fixture writes eight lines with
 * key 4321, including blank, comma-less, remark and duplicate-key lines.
 */
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/TFichas.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

constexpr std::uint16_t Clave = 4321;

class TFichasPrueba : public testing::Test
{
protected:
    TFichasPrueba()
    {
        // The reader gets the same key the fixture file is written with, so Busca and Agrega can
        // read it and rewrite it.
        m_fichas.setClave(Clave);
        GrabaEncriptado(archivo(), Clave,
                        {"", "sin comas", "#nota,1", "100,ANA,07,14/12/2018,0", "abc,Luis,08", "100,OTRA,09",
                         ",vacia", "200,#observaciones,BETO,07"});
    }
    std::filesystem::path archivo() const { return m_carpeta / "vardeks2.exf"; }

    pruebas::CarpetaTemporal m_carpeta;
    TFichas m_fichas;
};

TEST_F(TFichasPrueba, BuscaElPrimerRegistroExacto)
{
    // Two lines start with 100; the first one, ANA, is the one loaded.
    ASSERT_TRUE(m_fichas.Busca("100", archivo()));
    EXPECT_EQ(m_fichas.Campo(2), "ANA");
    EXPECT_EQ(m_fichas.Campo(4), "14/12/2018");
    // A field past the end of the record reads as empty.
    EXPECT_EQ(m_fichas.Campo(6), "");
    EXPECT_EQ(m_fichas.Registro(), "100,ANA,07,14/12/2018,0");

    ASSERT_TRUE(m_fichas.Busca("200", archivo()));
    EXPECT_EQ(m_fichas.Campo(2), "BETO"); // a remark field is not a field
}

TEST_F(TFichasPrueba, FichaNoEncontradaConservaElRegistroAnterior)
{
    ASSERT_TRUE(m_fichas.Busca("abc", archivo()));
    // Matching is case-sensitive and takes the whole field: ABC does not match abc, and 10 does
    // not match 100. A missing file also fails, and none of these misses replaces the loaded Luis
    // record.
    EXPECT_FALSE(m_fichas.Busca("ABC", archivo()));
    EXPECT_FALSE(m_fichas.Busca("10", archivo()));
    EXPECT_FALSE(m_fichas.Busca("999", m_carpeta / "no-existe.exf"));
    EXPECT_EQ(m_fichas.Campo(2), "Luis");
}

TEST_F(TFichasPrueba, AgregarConservaLoQueHabia)
{
    ASSERT_TRUE(m_fichas.Agrega("300,CARLA,07,15/12/2026,0", archivo()));
    EXPECT_EQ(m_fichas.Campo(2), "CARLA");
    Lineas lineas;
    LeeEncriptado(archivo(), Clave, lineas);
    // Nine lines: the eight written by the fixture, with the new record added after them.
    ASSERT_EQ(lineas.size(), 9u);
    EXPECT_EQ(lineas[3], "100,ANA,07,14/12/2018,0");
    EXPECT_EQ(lineas.back(), "300,CARLA,07,15/12/2026,0");
    // A copy of the TFichas can still read the scrambled file, so the copy keeps the key.
    EXPECT_TRUE(TFichas(m_fichas).Busca("300", archivo()));
}

TEST_F(TFichasPrueba, AgregarUnRegistroVacioNoEscribeNada)
{
    const std::string antes = LeeArchivoCompleto(archivo());
    EXPECT_FALSE(m_fichas.Agrega("", archivo()));
    EXPECT_EQ(LeeArchivoCompleto(archivo()), antes);
}

TEST_F(TFichasPrueba, FallaAlGrabarMuestraElErrorYNoPierdeNada)
{
    pruebas::CapturaMensajes captura;
    const std::string antes = LeeArchivoCompleto(archivo());
    // The scrambled file must exist to be appended to.
    EXPECT_FALSE(m_fichas.Agrega("400,X", m_carpeta / "falta.exf"));
    // A folder where the file should be cannot be replaced.
    std::filesystem::create_directory(m_carpeta / "carpeta.exf");
    GrabaEncriptado(m_carpeta / "carpeta.exf" / "x", Clave, {"1"});
    EXPECT_FALSE(m_fichas.Agrega("400,X", m_carpeta / "carpeta.exf"));
    // Each failed append gives one error message, and the first one names the missing file; the
    // fixture's file is left byte for byte as it was.
    ASSERT_EQ(captura.mensajes().size(), 2u);
    EXPECT_EQ(captura.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_NE(captura.mensajes()[0].texto.find("falta.exf"), std::string::npos);
    EXPECT_EQ(LeeArchivoCompleto(archivo()), antes);
    EXPECT_EQ(m_fichas.Campo(1), "400"); // the loaded record stays the new one
}

TEST(TFichas, SinCifrarEsTextoLegibleConRetornoYSalto)
{
    const pruebas::CarpetaTemporal carpeta;
    TFichas fichas;
    fichas.setEncriptado(false);
    ASSERT_TRUE(fichas.Agrega("1,UNO", carpeta / "f.txt"));
    ASSERT_TRUE(fichas.Agrega("2,DOS", carpeta / "f.txt"));
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "f.txt"), "1,UNO\r\n2,DOS\r\n");
    ASSERT_TRUE(fichas.Busca("1", carpeta / "f.txt"));
    EXPECT_EQ(fichas.Campo(2), "UNO");
}

TEST(TFichas, DiezMilRegistrosSeAgreganYSeEncuentran)
{
    const pruebas::CarpetaTemporal carpeta;
    Lineas lineas;
    // Keys run from 100000 to 109999, so 109999 is the last original line and the appended 999999
    // follows it, for 10001 lines in all.
    for (int i = 0; i < 10000; ++i) {
        lineas.push_back(std::to_string(100000 + i) + ",NOMBRE " + std::to_string(i) + ",07,01/01/2026,0");
    }
    GrabaEncriptado(carpeta / "v.exf", Clave, lineas);
    TFichas fichas;
    fichas.setClave(Clave);
    ASSERT_TRUE(fichas.Agrega("999999,ULTIMO", carpeta / "v.exf"));
    ASSERT_TRUE(fichas.Busca("109999", carpeta / "v.exf"));
    EXPECT_EQ(fichas.Campo(2), "NOMBRE 9999");
    ASSERT_TRUE(fichas.Busca("999999", carpeta / "v.exf"));
    Lineas leidas;
    LeeEncriptado(carpeta / "v.exf", Clave, leidas);
    EXPECT_EQ(leidas.size(), 10001u);
}

} // namespace
