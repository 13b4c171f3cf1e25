/*
 * Tests MarcasRevision, the set of positions a candidate marks for review. Dimensiona sets the
 * valid range and clears the set, and Alterna toggles a position within it. Graba and Contenido
 * turn the set into ascending numbers, one per line, encrypted with the data key. Lee rebuilds the
 * set from such a file, keeping only valid positions. The tests also check the exit-confirmation
 * summary text.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/MarcasRevision.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// Alterna returns the position's new state and rejects 0, negatives and anything past the size.
// ComoLineas lists marks in ascending order. Dimensiona drops every mark.
TEST(MarcasRevision, AlternaMarcaYDesmarcaSoloPosicionesDelExamen)
{
    MarcasRevision marcas;
    marcas.Dimensiona(10);
    EXPECT_TRUE(marcas.Alterna(3));
    EXPECT_TRUE(marcas.Alterna(10));
    EXPECT_TRUE(marcas.Alterna(1));
    EXPECT_FALSE(marcas.Alterna(10));
    for (const int fuera : {0, -1, 11, 1000}) {
        EXPECT_FALSE(marcas.Alterna(fuera)) << fuera;
        EXPECT_FALSE(marcas.Marcada(fuera)) << fuera;
    }
    EXPECT_EQ(marcas.Cantidad(), 2);
    EXPECT_EQ(marcas.ComoLineas(), (Lineas{"1", "3"}));
    marcas.Dimensiona(5);
    EXPECT_EQ(marcas.Cantidad(), 0);
}

// The file is named after the record with a .mrc extension. Its lines are in ascending order,
// joined by CRLF with no final break, then encrypted. Contenido yields the same bytes that Graba
// writes.
TEST(MarcasRevision, ArchivoUnaPosicionPorLineaCifradoConLaClaveDeDatos)
{
    pruebas::CarpetaTemporal carpeta;
    MarcasRevision marcas;
    marcas.Dimensiona(100);
    marcas.Alterna(42);
    marcas.Alterna(7);
    const std::filesystem::path archivo = MarcasRevision::ArchivoDeMarcas(carpeta.ruta(), "0000000042");
    EXPECT_EQ(archivo.filename(), "0000000042.mrc");
    marcas.Graba(archivo, pruebas::ClavePrueba);
    EXPECT_EQ(LeeArchivoCompleto(archivo), Encripta("7\r\n42", pruebas::ClavePrueba));
    EXPECT_EQ(marcas.Contenido(pruebas::ClavePrueba), LeeArchivoCompleto(archivo));

    MarcasRevision leidas;
    leidas.Dimensiona(100);
    EXPECT_TRUE(leidas.Lee(archivo, pruebas::ClavePrueba));
    EXPECT_TRUE(leidas.Marcada(7) && leidas.Marcada(42));
    EXPECT_EQ(leidas.Cantidad(), 2);
}

// Of these lines only 3 and 5 survive. The repeated 3, the out-of-range 0, -2 and 11, text, the
// empty line, "4 " with its space and the overflowing number are all dropped. The earlier mark on
// 9 is replaced rather than merged.
TEST(MarcasRevision, UnArchivoAjenoOMalFormadoNoDejaMarcasFalsas)
{
    pruebas::CarpetaTemporal carpeta;
    const std::filesystem::path archivo = carpeta / "1.mrc";
    GrabaEncriptado(archivo, pruebas::ClavePrueba,
                    {"3", "3", "0", "-2", "11", "abc", "", "4 ", "99999999999999999999", "5"});
    MarcasRevision marcas;
    marcas.Dimensiona(10);
    marcas.Alterna(9);
    EXPECT_TRUE(marcas.Lee(archivo, pruebas::ClavePrueba));
    EXPECT_EQ(marcas.ComoLineas(), (Lineas{"3", "5"}));

    // Missing file: no marks, not even the ones held before.
    EXPECT_FALSE(marcas.Lee(carpeta / "no-existe.mrc", pruebas::ClavePrueba));
    // A failed read leaves the set empty instead of keeping stale marks.
    EXPECT_EQ(marcas.Cantidad(), 0);
    // Written with another key: garbage lines, none of them a position.
    GrabaEncriptado(archivo, static_cast<std::uint16_t>(pruebas::ClavePrueba + 1), {"1", "2", "3"});
    marcas.Lee(archivo, pruebas::ClavePrueba);
    EXPECT_EQ(marcas.Cantidad(), 0);
}

// A record name that climbs out of the folder or contains a separator gives an empty path instead
// of a file outside the folder.
TEST(MarcasRevision, UnaFichaQueSaleDeLaCarpetaNoDaRuta)
{
    EXPECT_TRUE(MarcasRevision::ArchivoDeMarcas("/tmp", "../x").empty());
    EXPECT_TRUE(MarcasRevision::ArchivoDeMarcas("/tmp", "a/b").empty());
}

TEST(MarcasRevision, ResumenDeLaConfirmacionDeSalida)
{
    // The summary is returned in CP1252, matching the encoding used for the middle dot in the
    // expected text.
    EXPECT_EQ(ResumenDeSalida(3, 12), Utf8ACp1252("Marcadas: 3 · Sin contestar: 12"));
    EXPECT_EQ(ResumenDeSalida(0, 0), Utf8ACp1252("Marcadas: 0 · Sin contestar: 0"));
}

} // namespace
