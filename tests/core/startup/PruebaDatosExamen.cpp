/*
 * Exercises the exam preparation steps over a temporary data folder. LeeDatosExamen reads one line
 * of the table vardeks5.exf, EntregaAjustes hands the settings to TPermuta and TReactivo, and
 * CargaReactivos fills the items from banks named by the line's file patterns. PreparaNuevo runs
 * these steps in the order start-up needs: read the line, hand over settings, choose a version
 * from the ficha's last character, generate permutations, size the items, then load them. Separate
 * tests cover CalificacionDeRegistro and the button grid from AjustaMalla.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/TReactivo.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/TCandidato.h"

#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

class DatosExamenPrueba : public testing::Test
{
protected:
    DatosExamenPrueba()
    {
        // Appending an empty component ends the path with a separator, matching the paths the code
        // under test returns.
        m_config.Carpetas.CarpetaDatos = m_carpeta.ruta() / "";
        m_config.ClaveDatos = ClavePrueba;
        m_config.CantOpciones = 5;
        m_config.OpcionesRigidas = 1;
        m_config.PermReactivos = true;
        m_config.PermOpciones = true;
        // Two versions, matching the A1/A2 and B1/B2 bank files that ExamenDeQuinceReactivos
        // writes.
        m_config.Versiones = "1,2";
        m_reactivo.setPathDeDatos(m_config.Carpetas.CarpetaDatos);
    }

    // Writes the exam table; the exam number given to LeeDatosExamen picks its line, counting from
    // 1.
    void Tabla(const Lineas& lineas) { GrabaTabla(m_carpeta / "vardeks5.exf", lineas); }

    // The exam of line 1: 10 items of pattern A?.exf and 5 of B?.exf in blocks of 10 and 5,
    // with version files for 1 and 2.
    void ExamenDeQuinceReactivos()
    {
        // Fields are the block file, then pairs of item count and file pattern. The ? takes the
        // version number, which is why A1.exf and A2.exf are both written.
        Tabla({"bloques.exf,10,A?.exf,5,B?.exf"});
        GrabaTabla(m_carpeta / "bloques.exf", {"10", "5"});
        for (const std::string v : {"1", "2"}) {
            // Each item's text is its prefix and number, so item 3 of A2 reads "A2 3", which is
            // the form CompruebaTextosDeSuVersion expects.
            GrabaTabla(m_carpeta / ("A" + v + ".exf"), BancoNumerado("A" + v, 10));
            GrabaTabla(m_carpeta / ("B" + v + ".exf"), BancoNumerado("B" + v, 5));
        }
    }

    // Exam start for a candidate whose ficha ends in the given character.
    void PreparaNuevo(char ultimo)
    {
        ASSERT_EQ(LeeDatosExamen("1", m_config, m_candidato), "");
        EntregaAjustes(m_config, m_config.CantReactivos,
                       RutaArchivoBloques(m_config.Carpetas.CarpetaDatos, m_candidato.ArchivoBloques),
                       m_permuta, m_reactivo);
        // Per-item version permutation is switched on exactly when SeleccionaVersion returns
        // false. A ficha ending in '2' picks version 2 and turns it off; one ending in '7' turns
        // it on.
        m_permuta.setPermutaVersiones(!m_permuta.SeleccionaVersion(std::string(1, ultimo)));
        ASSERT_TRUE(m_permuta.GeneraPermutaciones());
        // The item store must be sized to the generated count before CargaReactivos fills it.
        m_reactivo.PreparaReactivos(m_permuta.Total_Reactivos());
        ASSERT_EQ(CargaReactivos("1", m_config, m_permuta, m_reactivo, m_versiones), "");
    }

    // Every bank item holds the texts of the version the sheet gave it.
    void CompruebaTextosDeSuVersion()
    {
        // p is a position on the sheet and n the bank item placed there. Items 1–10 come from
        // group A and 11–15 from group B, so item 12 is B item 2.
        for (int p = 1; p <= m_permuta.Total_Reactivos(); ++p) {
            const int n = m_permuta.ReactivoEn(p);
            const std::string grupo = n <= 10 ? "A" : "B";
            const int enGrupo = n <= 10 ? n : n - 10;
            Lineas pregunta;
            m_reactivo.Pregunta(n, pregunta);
            EXPECT_EQ(pregunta,
                      Lineas{grupo + std::to_string(m_permuta.VersionDe(p)) + " " + std::to_string(enGrupo)})
                << "reactivo " << n;
        }
    }

    CarpetaTemporal m_carpeta;
    TConfiguracion m_config;
    TCandidato m_candidato;
    TPermuta m_permuta = PermutaConSemilla(8);
    TReactivo m_reactivo;
    Lineas m_versiones;
};

// Exam 2 is the table's second line. Its leading #comentario field is skipped, so the block file
// is bloques.exf and the counts 10 + 5 give 15.
TEST_F(DatosExamenPrueba, LeeDatosExamenSumaLosGruposYTomaElArchivoDeBloques)
{
    Tabla({"otro.exf,3,X?.exf", "#comentario,bloques.exf,10,A?.exf,5,B?.exf"});
    EXPECT_EQ(LeeDatosExamen("2", m_config, m_candidato), "");
    EXPECT_EQ(m_config.CantReactivos, 15);
    EXPECT_EQ(m_candidato.ArchivoBloques, "bloques.exf");
}

// Without the table the message is the text, the data folder and "(5)". CantReactivos, set to 40
// first, comes back as 0, and CargaReactivos returns the same message.
TEST_F(DatosExamenPrueba, SinTablaElMensajeNombraLaCarpeta)
{
    m_config.CantReactivos = 40;
    const std::string esperado =
        "No se encuentra el archivo :" + RutaATexto(m_config.Carpetas.CarpetaDatos) + "(5)";
    EXPECT_EQ(LeeDatosExamen("1", m_config, m_candidato), esperado);
    EXPECT_EQ(m_config.CantReactivos, 0);
    EXPECT_EQ(CargaReactivos("1", m_config, m_permuta, m_reactivo, m_versiones), esperado);
}

TEST_F(DatosExamenPrueba, LineasMalasDeLaTablaLanzan)
{
    Tabla({"bloques.exf,10,A?.exf,cinco,B?.exf"});
    EXPECT_THROW(LeeDatosExamen("uno", m_config, m_candidato), ErrorTalvori);
    EXPECT_THROW(LeeDatosExamen("2", m_config, m_candidato), ErrorTalvori) << "falta la línea";
    EXPECT_THROW(LeeDatosExamen("0", m_config, m_candidato), ErrorTalvori);
    EXPECT_THROW(LeeDatosExamen("1", m_config, m_candidato), ErrorTalvori) << "cuenta no numérica";
}

// Block names that climb with .. or are absolute are rejected, and an empty name gives the data
// folder itself. The bank pattern ../fuera?.exf is rejected too, when CargaReactivos resolves it
// after two unshuffled positions are generated.
TEST_F(DatosExamenPrueba, NombresQueSalenDeLaCarpetaSeRechazan)
{
    EXPECT_THROW(RutaArchivoBloques(m_config.Carpetas.CarpetaDatos, "../bloques.exf"), ErrorTalvori);
    EXPECT_THROW(RutaArchivoBloques(m_config.Carpetas.CarpetaDatos, "/etc/bloques.exf"), ErrorTalvori);
    EXPECT_EQ(RutaArchivoBloques(m_config.Carpetas.CarpetaDatos, ""), m_config.Carpetas.CarpetaDatos);
    Tabla({"bloques.exf,2,../fuera?.exf"});
    m_permuta.setReactivos(2);
    m_permuta.setPermutaReactivos(false);
    ASSERT_TRUE(m_permuta.GeneraPermutaciones());
    m_reactivo.PreparaReactivos(2);
    EXPECT_THROW(CargaReactivos("1", m_config, m_permuta, m_reactivo, m_versiones), ErrorTalvori);
}

TEST_F(DatosExamenPrueba, VersionesPorReactivoLeeLosArchivosDeAmbasVersiones)
{
    ExamenDeQuinceReactivos();
    PreparaNuevo('7');
    // A ficha ending in 7 picks no version, so each item gets its own version.
    EXPECT_TRUE(m_permuta.PermutaVersiones());
    EXPECT_EQ(m_permuta.Total_Reactivos(), 15);
    EXPECT_EQ(m_permuta.CantVersiones(), 2);
    CompruebaTextosDeSuVersion();
    // m_versiones is indexed by bank item minus one and holds that item's version number as text.
    ASSERT_EQ(m_versiones.size(), 15u);
    for (int p = 1; p <= 15; ++p) {
        EXPECT_EQ(m_versiones[static_cast<std::size_t>(m_permuta.ReactivoEn(p) - 1)],
                  std::to_string(m_permuta.VersionDe(p)));
    }
}

TEST_F(DatosExamenPrueba, FichaTerminadaEnDosUsaSoloLaVersionDos)
{
    ExamenDeQuinceReactivos();
    // Removing the version-1 banks shows that only version 2 is read for a ficha ending in 2.
    std::filesystem::remove(m_carpeta / "A1.exf");
    std::filesystem::remove(m_carpeta / "B1.exf");
    PreparaNuevo('2');
    EXPECT_FALSE(m_permuta.PermutaVersiones());
    for (int p = 1; p <= 15; ++p) {
        EXPECT_EQ(m_permuta.VersionDe(p), 2);
    }
    CompruebaTextosDeSuVersion();
}

// A count of 0 leaves the TPermuta's count where it was, here 0. The versions from "1,2", the key
// and the option count still reach both objects. Given the data folder instead of a block file,
// ArchPerm comes out empty.
TEST_F(DatosExamenPrueba, EntregaAjustesRespetaLasReglasDeLaHoja)
{
    GrabaTabla(m_carpeta / "b.exf", {"4"});
    m_config.PermVersiones = true;
    EntregaAjustes(m_config, 0, m_carpeta / "b.exf", m_permuta, m_reactivo);
    EXPECT_EQ(m_permuta.Reactivos(), 0) << "CANT_REACTIVOS 0 deja la cuenta como estaba";
    EXPECT_EQ(m_permuta.CantVersiones(), 2);
    EXPECT_EQ(m_permuta.ArchPerm(), m_carpeta / "b.exf");
    EXPECT_EQ(m_permuta.Clave(), ClavePrueba);
    EXPECT_EQ(m_reactivo.CantOpciones(), 5);
    EntregaAjustes(m_config, 12, m_config.Carpetas.CarpetaDatos, m_permuta, m_reactivo);
    EXPECT_EQ(m_permuta.Reactivos(), 12);
    EXPECT_TRUE(m_permuta.ArchPerm().empty()) << "sin archivo de bloques queda vacío";
}

TEST_F(DatosExamenPrueba, ArmaVersionesRechazaReactivosFueraDelExamen)
{
    // A sheet that LeeExamen accepts but that refers to items outside the exam, which
    // ArmaVersiones rejects by throwing.
    GrabaTabla(m_carpeta / "x.dat", {"Ver 1.0 Permutaciones", "1", "false", "false", "1", "7", "1", "2", "3",
                                     "4", "5", "0", "1", "F", "1", "0"});
    m_permuta.setClave(ClavePrueba);
    ASSERT_TRUE(m_permuta.LeeExamen(m_carpeta / "x.dat"));
    EXPECT_THROW(ArmaVersiones(m_permuta, m_versiones), ErrorTalvori);
}

// The second argument picks a comma-separated field counting from 1, so field 6 of the first
// record is 8.5. An empty field, a field past the end and index 0 all give 0, while a non-numeric
// field throws.
TEST(CalificacionDeRegistro, LeeElCampoDelPromedio)
{
    EXPECT_DOUBLE_EQ(CalificacionDeRegistro("1,ANA,07,01/01/2020,0,8.5", 6), 8.5);
    EXPECT_DOUBLE_EQ(CalificacionDeRegistro("1,ANA,07,01/01/2020,0,,x", 6), 0);
    EXPECT_DOUBLE_EQ(CalificacionDeRegistro("1,ANA,07,01/01/2020,0", 9), 0);
    EXPECT_DOUBLE_EQ(CalificacionDeRegistro("1,ANA,8.5", 0), 0);
    EXPECT_THROW(CalificacionDeRegistro("1,ANA,ocho", 3), ErrorTalvori);
}

// The expected button count and enabled count for a number of items on a grid with a given number
// of columns.
struct CasoMalla
{
    int reactivos;
    int columnas;
    int celdas;
    int habilitados;
};

class AjustaMallaPrueba : public testing::TestWithParam<CasoMalla>
{};

// The button count is rounded up to whole rows and only the items are enabled. 23 items on 10
// columns give 30 buttons with 23 enabled, and 999 on 25 columns give 40 rows, or 1000 buttons.
// With 0 columns nothing is rounded.
TEST_P(AjustaMallaPrueba, FilasCompletas)
{
    const CeldasMalla celdas = AjustaMalla(GetParam().reactivos, GetParam().columnas);
    EXPECT_EQ(celdas.NoBotones, GetParam().celdas);
    EXPECT_EQ(celdas.Habilitados, GetParam().habilitados);
}

INSTANTIATE_TEST_SUITE_P(DatosExamen, AjustaMallaPrueba,
                         testing::Values(CasoMalla{23, 10, 30, 23}, CasoMalla{20, 10, 20, 20},
                                         CasoMalla{1, 10, 10, 1}, CasoMalla{0, 10, 0, 0},
                                         CasoMalla{7, 0, 7, 7}, CasoMalla{999, 25, 1000, 999}));

} // namespace
