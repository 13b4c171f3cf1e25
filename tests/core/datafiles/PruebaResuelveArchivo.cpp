/*
 * Checks that ResuelveArchivo maps a data-file name, written with either slash and in any letter
 * case, onto the matching entry under a folder. A name with no match is joined to the folder as
 * given. A name that NombreDeDatosSeguro rejects makes it throw ErrorTalvori.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

TEST(ResuelveArchivo, EncuentraElNombreSinImportarMayusculas)
{
    const pruebas::CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "Lecturas");
    std::ofstream(carpeta / "Lecturas" / "Texto1.TXX") << "x";
    std::ofstream(carpeta / "canción.exf") << "x";

    EXPECT_EQ(ResuelveArchivo(carpeta.ruta(), "LECTURAS\\texto1.txx"), carpeta / "Lecturas" / "Texto1.TXX");
    EXPECT_EQ(ResuelveArchivo(carpeta.ruta(), "lecturas/TEXTO1.txx"), carpeta / "Lecturas" / "Texto1.TXX");
    EXPECT_EQ(ResuelveArchivo(carpeta.ruta(), "CANCI\xD3N.EXF"), carpeta / "canción.exf");
    // nuevo.dat does not exist, so it comes back joined to the folder unchanged; a new file can
    // then be created under that name.
    EXPECT_EQ(ResuelveArchivo(carpeta.ruta(), "nuevo.dat"), carpeta / "nuevo.dat");
}

TEST(ResuelveArchivo, RechazaNombresQueSalenDeLaCarpeta)
{
    const pruebas::CarpetaTemporal carpeta;
    for (const char* nombre :
         {"../vardeks1.exf", "a\\..\\..\\b", "/etc/passwd", "\\raiz", "C:\\x.exf", "", "\\"}) {
        EXPECT_FALSE(NombreDeDatosSeguro(nombre)) << nombre;
        EXPECT_THROW(ResuelveArchivo(carpeta.ruta(), nombre), ErrorTalvori) << nombre;
    }
    // Two dots inside a file name are not a step up to the parent, so this name is accepted.
    EXPECT_TRUE(NombreDeDatosSeguro("sub/archivo..txt"));
}

} // namespace
