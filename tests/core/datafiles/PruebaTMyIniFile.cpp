/*
 * Checks how TMyIniFile reads settings lines, built from lines in memory or from a scrambled file
 * and its key. Section and key names asked for are put in capitals, and keys in the file must
 * already be in capitals. The first matching section and the first matching key win. A missing or
 * empty value gives the default.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/TMyIniFile.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// The lines cover a comment, an empty value, a duplicate key, a lowercase key, a bad integer, hex,
// a value with = signs, TRUE in both cases, a second section, a repeated section and an unclosed
// header.
const Lineas Ajustes = {
    "; comentario",  "[control]",
    "LIMITE=90",     "VACIO=",
    "DOBLE=primero", "DOBLE=segundo",
    "limite2=5",     "NUMERO=12a",
    "HEX=$1F",       "TEXTO=con blancos = y signos",
    "SI=TRUE",       "SIMIN=true",
    "[OTRA]",        "PERDIDA=1",
    "[CONTROL]",     "REPETIDA=no se busca",
    "[CIERRE",       "TRAS=x",
};

struct Consulta
{
    const char* seccion;
    const char* nombre;
    const char* esperado;
};

TEST(TMyIniFile, ReadStringBuscaComoElArchivoLoEscribe)
{
    const auto ini = TMyIniFile::DesdeLineas(Ajustes);
    const Consulta casos[] = {
        {"CONTROL", "LIMITE", "90"},
        {"Control", "limite", "90"},                    // names given in any case are capitalised
        {"CONTROL", "VACIO", "omision"},                // an empty value gives the default
        {"CONTROL", "DOBLE", "primero"},                // the first of two keys
        {"CONTROL", "LIMITE2", "omision"},              // keys in the file must be in capitals
        {"CONTROL", "TEXTO", "con blancos = y signos"}, // everything after the first "="
        {"CONTROL", "PERDIDA", "omision"},              // a later header ends the section
        {"CONTROL", "REPETIDA", "omision"},             // only the first section is searched
        {"OTRA", "PERDIDA", "1"},
        {"NOHAY", "LIMITE", "omision"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ini.ReadString(c.seccion, c.nombre, "omision"), c.esperado) << c.seccion << "/" << c.nombre;
    }
}

TEST(TMyIniFile, LineaConCorcheteSinIgualTerminaLaSeccion)
{
    // fin] ends with a bracket and has no =, so it closes section A and Y is not found there.
    const auto ini = TMyIniFile::DesdeLineas({"[A]", "X=1", "fin]", "Y=2"});
    EXPECT_EQ(ini.ReadString("A", "X", "-"), "1");
    EXPECT_EQ(ini.ReadString("A", "Y", "-"), "-");
}

TEST(TMyIniFile, EnterosYBooleanos)
{
    const auto ini = TMyIniFile::DesdeLineas(Ajustes);
    EXPECT_EQ(ini.ReadInteger("CONTROL", "LIMITE", 180), 90);
    // 12a is not a whole integer, so the default 180 is returned; $1F gives 31, as ConvierteEntero
    // does.
    EXPECT_EQ(ini.ReadInteger("CONTROL", "NUMERO", 180), 180);
    EXPECT_EQ(ini.ReadInteger("CONTROL", "HEX", 0), 31);
    EXPECT_EQ(ini.ReadInteger("CONTROL", "VACIO", 7), 7);
    EXPECT_TRUE(ini.ReadBool("CONTROL", "SI", false));
    // TRUE in capitals reads as true, but true in lower case gives false, not the default.
    EXPECT_FALSE(ini.ReadBool("CONTROL", "SIMIN", true));
    EXPECT_TRUE(ini.ReadBool("CONTROL", "FALTA", true));
    EXPECT_FALSE(ini.ReadBool("CONTROL", "VACIO", false));
    EXPECT_TRUE(ini.ReadBool("CONTROL", "VACIO", true));
}

TEST(TMyIniFile, ArchivoFaltanteOConOtraClaveDaLasOmisiones)
{
    const pruebas::CarpetaTemporal carpeta;
    EXPECT_EQ(TMyIniFile(carpeta / "no.exf", 5).ReadString("CONTROL", "LIMITE", "d"), "d");
    GrabaEncriptado(carpeta / "ajenas.exf", 5, Ajustes);
    // A file read with a different key gives the defaults, as a missing file does, without
    // throwing.
    EXPECT_EQ(TMyIniFile(carpeta / "ajenas.exf", 6).ReadString("CONTROL", "LIMITE", "d"), "d");
    EXPECT_EQ(TMyIniFile(carpeta / "ajenas.exf", 5).ReadString("CONTROL", "LIMITE", "d"), "90");
}

} // namespace
