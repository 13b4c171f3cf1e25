/*
 * Checks how SoloLeeIni fills a TConfiguracion from the encrypted settings file vardeks1.exf in a
 * folder, and which start-up message it returns. Each test writes the file through the fixture's
 * Carga, which encrypts the given lines with a key into a fresh temporary folder and reads them
 * back into m_config. An empty return means start-up goes on. The tests pin the defaults filled in
 * when only the version stamp is present, the values taken from each section, and the two messages
 * for a foreign stamp and for an unparseable file.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// The stamp line that matches this build's SelloVersion; any other value, including an empty one,
// gives the version message checked in MensajesDeArranque.
const std::string SelloCorrecto = "SELLO=" + std::string(SelloVersion);

class SoloLeeIniPrueba : public testing::Test
{
protected:
    // Every call overwrites the same vardeks1.exf and reads into the same m_config, so a test can
    // call it twice in a row. The key parameter lets a test encrypt with a wrong key.
    std::string Carga(const Lineas& lineas, std::uint16_t clave = ClaveConfiguracion)
    {
        GrabaEncriptado(m_carpeta / "vardeks1.exf", clave, lineas);
        return SoloLeeIni(m_carpeta.ruta(), m_config);
    }

    pruebas::CarpetaTemporal m_carpeta;
    TConfiguracion m_config;
};

// With no file at all the return is empty rather than a message: ConfiguracionLeida stays false,
// every field keeps its zero value, and start-up still goes on.
TEST_F(SoloLeeIniPrueba, SinArchivoTodoQuedaEnCero)
{
    EXPECT_EQ(SoloLeeIni(m_carpeta.ruta(), m_config), "");
    EXPECT_FALSE(m_config.ConfiguracionLeida);
    EXPECT_EQ(m_config.Institucion, "");
    EXPECT_EQ(m_config.Visibles, 0);
    EXPECT_EQ(m_config.Limite, 0);
    EXPECT_FALSE(m_config.UnaFicha);
    EXPECT_TRUE(m_config.Titulos.empty());
}

// Only the stamp is in the file, so every value checked here is a default supplied by the reader.
TEST_F(SoloLeeIniPrueba, SoloElSelloDaTodasLasOmisiones)
{
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto}), "");
    const TConfiguracion& c = m_config;
    EXPECT_EQ(c.Institucion, "KWO");
    EXPECT_EQ(c.ClaveDatos, 0);
    EXPECT_EQ(c.Visibles, 5);
    EXPECT_EQ(c.PosEnlace, 3);
    EXPECT_EQ(c.Limite, 180);
    EXPECT_FALSE(c.TieneLimite);
    EXPECT_EQ(c.Grabar, 5);
    EXPECT_EQ(c.MaxVisitas, 3);
    EXPECT_TRUE(c.UnaFicha && c.PuedeCapturar && c.Tutor && c.SoloUnaCarrera && c.EncriptaFichas);
    EXPECT_EQ(c.CantOpciones, 5);
    EXPECT_EQ(c.OpcionesRigidas, 1);
    EXPECT_EQ(c.Versiones, "1");
    EXPECT_TRUE(c.PermReactivos && c.PermOpciones && !c.PermVersiones);
    EXPECT_EQ(c.Leyenda, "EXAMEN DE INGLES");
    EXPECT_EQ(c.EtiquetaNombre, "NOMBRE :");
    EXPECT_EQ(c.Letreros[1], "VARDEKS");
    EXPECT_EQ(c.ArchImp, "LPT1:");
    EXPECT_EQ(c.Escala, "1");
    EXPECT_TRUE(c.ImpDefault);
    EXPECT_EQ(c.MedPrepa, 0.0);
    EXPECT_EQ(c.DesvPrepa, 1.0);
    EXPECT_EQ(c.Cols, 91);
    EXPECT_EQ(c.Rows, 22);
    EXPECT_EQ(c.IncX, 53);
    // Visibles defaults to 5, so five titles and five links are made, each holding its default
    // text.
    EXPECT_EQ(c.Titulos, Lineas(5, "DATOS"));
    EXPECT_EQ(c.Enlaces, Lineas(5, "-"));
    EXPECT_TRUE(c.GrabaAlResponder);
    EXPECT_FALSE(c.Marcas);
    EXPECT_FALSE(c.Revision);
}

// A boolean key becomes true only when written exactly as TRUE. In the second file, lower-case
// true and Si give false, which also turns GRABA_AL_RESPONDER false against its default of true.
TEST_F(SoloLeeIniPrueba, AjustesPropiosSoloConTrueExacto)
{
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[CONTROL]", "GRABA_AL_RESPONDER=FALSE", "MARCAS=TRUE",
                     "[RESULTADOS]", "REVISION=TRUE"}),
              "");
    EXPECT_FALSE(m_config.GrabaAlResponder);
    EXPECT_TRUE(m_config.Marcas);
    EXPECT_TRUE(m_config.Revision);

    // A fresh TConfiguracion, so nothing set by the first read carries over.
    TConfiguracion otra;
    GrabaEncriptado(m_carpeta / "vardeks1.exf", ClaveConfiguracion,
                    {"[AUTENTIFICA]", SelloCorrecto, "[CONTROL]", "GRABA_AL_RESPONDER=true", "MARCAS=Si",
                     "[RESULTADOS]", "REVISION=true"});
    EXPECT_EQ(SoloLeeIni(m_carpeta.ruta(), otra), "");
    EXPECT_FALSE(otra.GrabaAlResponder);
    EXPECT_FALSE(otra.Marcas);
    EXPECT_FALSE(otra.Revision);
}

TEST_F(SoloLeeIniPrueba, LeeLosValoresDelArchivo)
{
    // VISIBLES=3 limits the fields to three, and each DATO holds a title with an optional link
    // after a comma. TUTOR=true is lower case, so it reads as false and overrides the default of
    // true.
    EXPECT_EQ(Carga({"[CONFIGURACION]", "INSTITUCION=UNIV", "[PROTECCION]", "C_3=$1F40", "[AUTENTIFICA]",
                     SelloCorrecto, "[DATOS]", "VISIBLES=3", "DATO1=Ficha", "DATO2=Nombre,",
                     "DATO3=Carrera,carreras.exf", "[CONTROL]", "TUTOR=true", "MAX VISITAS=2", "[INTERFACE]",
                     "ESCALA=AUTO", "[RESULTADOS]", "MED_PREPA=8.25", "L3=Ficha: ,5,2,1"}),
              "");
    EXPECT_EQ(m_config.Institucion, "UNIV");
    // $1F40 is hexadecimal for 8000.
    EXPECT_EQ(m_config.Clave(), 8000);
    EXPECT_EQ(m_config.Titulos, (Lineas{"Ficha", "Nombre", "Carrera"}));
    // DATO1 has no comma and gets the link "-"; DATO2 ends in a comma and gets an empty link.
    EXPECT_EQ(m_config.Enlaces, (Lineas{"-", "", "carreras.exf"}));
    EXPECT_FALSE(m_config.Tutor);
    EXPECT_EQ(m_config.MaxVisitas, 2);
    EXPECT_EQ(m_config.Escala, "AUTO");
    EXPECT_EQ(m_config.MedPrepa, 8.25);
    EXPECT_EQ(m_config.LineasImp[3], "Ficha: ,5,2,1");
}

TEST_F(SoloLeeIniPrueba, NombreYTextosDeLaInstitucion)
{
    // Without the keys, the demo's own wording.
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto}), "");
    EXPECT_EQ(m_config.TituloVentanas, "Demo Oficial del TALVORI");
    EXPECT_EQ(m_config.BotonSalirExamen, "Salir del demo");
    EXPECT_EQ(m_config.Anio, "2018");

    // LIMITE=45 replaces every {LIMITE} in a LETRERO. ANIO written empty gives an empty year
    // instead of the default.
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[CONTROL]", "LIMITE=45", "[INTERFACE]",
                     "TITULO=Instituto Norte", "BOTON_SALIR=Terminar examen",
                     "ANIO=", "LETRERO1=Tienes {LIMITE} minutos ({LIMITE} en total)."}),
              "");
    EXPECT_EQ(m_config.TituloVentanas, "Instituto Norte");
    EXPECT_EQ(m_config.BotonSalirExamen, "Terminar examen");
    EXPECT_EQ(m_config.Anio, "") << "written empty, the year label is hidden";
    EXPECT_EQ(m_config.Letreros[1], "Tienes 45 minutos (45 en total).");
}

// VISIBLES=0 yields no titles, so DATO1 is never read.
TEST_F(SoloLeeIniPrueba, VisiblesCeroNoLeeCampos)
{
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[DATOS]", "VISIBLES=0", "DATO1=Ficha"}), "");
    EXPECT_TRUE(m_config.Titulos.empty());
}

// A huge VISIBLES is capped at 100, and 100 titles are made, instead of start-up failing.
TEST_F(SoloLeeIniPrueba, VisiblesEnormeNoDetieneElArranque)
{
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[DATOS]", "VISIBLES=2000000000"}), "");
    EXPECT_EQ(m_config.Visibles, 100);
    EXPECT_EQ(m_config.Titulos.size(), 100u);
}

// The expected messages are converted to Windows-1252 to match the reader's output. An empty
// stamp, a wrong key and an empty file all give the version message. A comma used as the decimal
// separator, or a word in a number field, gives the not-recognised message, whose text ends in a
// space.
TEST_F(SoloLeeIniPrueba, MensajesDeArranque)
{
    const std::string versionAjena = Utf8ACp1252("El archivo de configuración no pertenece a esta versión.");
    const std::string noSeReconoce = Utf8ACp1252("No se reconoce el archivo de configuración. ");
    EXPECT_EQ(Carga({"[AUTENTIFICA]", "SELLO=XXXX"}), versionAjena);
    EXPECT_EQ(Carga({"[AUTENTIFICA]", "SELLO="}), versionAjena);
    // A different key leaves the stamp unreadable, and this is reported like a foreign stamp, not
    // as an unreadable file.
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto}, ClaveConfiguracion ^ 0x5555), versionAjena);
    EXPECT_EQ(Carga({}), versionAjena);
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[RESULTADOS]", "MED_PREPA=8,5"}), noSeReconoce);
    EXPECT_EQ(Carga({"[AUTENTIFICA]", SelloCorrecto, "[RESULTADOS]", "DESV_PREPA=uno"}), noSeReconoce);
}

TEST_F(SoloLeeIniPrueba, ElSelloAjenoNoDetieneLaLectura)
{
    // A foreign stamp returns a message, yet the rest of the file is still read, as LIMITE=60
    // shows.
    EXPECT_NE(Carga({"[AUTENTIFICA]", "SELLO=VIEJ", "[CONTROL]", "LIMITE=60"}), "");
    EXPECT_EQ(m_config.Limite, 60);
}

TEST_F(SoloLeeIniPrueba, ArchivoIlegibleNoSeReconoce)
{
    // A directory where the file should be exists but cannot be read, and gives the not-recognised
    // message instead of the empty return for a missing file.
    std::filesystem::create_directory(m_carpeta / "vardeks1.exf");
    EXPECT_EQ(SoloLeeIni(m_carpeta.ruta(), m_config),
              Utf8ACp1252("No se reconoce el archivo de configuración. "));
}

} // namespace
