/*
 * Prepares the built demo's exam for each candidate in Candidatos, following the same steps as the
 * entry screen, and checks the result. It checks that every item has a question and five one-line
 * options with "No lo sé" last, and that scores are right for an all-correct sheet and an all-"No
 * lo sé" sheet. SetUp must keep its order: read the ini, read the exam data for the type, hand the
 * settings to the sheet and bank, choose versions from the ficha, generate permutations, assign
 * the ficha, size the bank, set its data path, and load the items.
 */
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Lineas.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/DatosExamen.h"
#include "core/startup/TCandidato.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace talvori {
namespace {

namespace fs = std::filesystem;

// TALVORI_DEMO_BIN is a macro supplied by the build, naming the folder of the built demo.
const fs::path Demo = TALVORI_DEMO_BIN;

// One candidate of the demo: his exam type (from his carrera) and the last character of his
// ficha, which picks the version of every item ("1", "2") or draws one per item ("7").
struct CasoCandidato
{
    const char* nombre;
    const char* tipoExamen;
    const char* ficha;
    int reactivos;
    int puntuacionSinSaber; // standard score when every answer is "No lo sé"
};

// googletest calls this to print a case in failure messages, showing only its name.
void PrintTo(const CasoCandidato& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

// The demo's exam prepared by the engine exactly as the entry screen does, then answered.
class ExamenDemo : public ::testing::TestWithParam<CasoCandidato>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(SoloLeeIni(Demo, m_config), "");
        m_config.Carpetas.CarpetaDatos = ResuelveArchivo(Demo, "Datos");
        m_candidato.Ficha = GetParam().ficha;
        m_candidato.TipoExamen = GetParam().tipoExamen;
        ASSERT_EQ(LeeDatosExamen(m_candidato.TipoExamen, m_config, m_candidato), "");
        EntregaAjustes(m_config, m_config.CantReactivos,
                       RutaArchivoBloques(m_config.Carpetas.CarpetaDatos, m_candidato.ArchivoBloques),
                       m_permuta, m_banco);
        // Takes the last character of the ficha, so every ficha must be non-empty, as each one in
        // Candidatos is.
        const std::string ultimo = m_candidato.Ficha.substr(m_candidato.Ficha.size() - 1);
        // When the last character selects a version, every item uses it; otherwise versions are
        // drawn per item. "20261" fixes version 1, and "A2027" draws per item.
        m_permuta.setPermutaVersiones(!m_permuta.SeleccionaVersion(ultimo));
        ASSERT_TRUE(m_permuta.GeneraPermutaciones());
        m_permuta.AsignaFicha(m_candidato.Ficha, m_candidato.TipoExamen);
        ASSERT_TRUE(m_banco.PreparaReactivos(m_permuta.Total_Reactivos()));
        m_banco.setPathDeDatos(m_config.Carpetas.CarpetaDatos);
        Lineas versiones;
        ASSERT_EQ(CargaReactivos(m_candidato.TipoExamen, m_config, m_permuta, m_banco, versiones), "");
    }

    // The shown option (1 to 5) that holds bank option k (1 to 5) at position p.
    int OpcionMostrada(int p, int k) const
    {
        for (int mostrada = 1; mostrada <= 5; ++mostrada) {
            // OpcionEn gives the bank option counted from zero. Bank option k is therefore k - 1,
            // and 0 is returned when no shown position holds it.
            if (m_permuta.OpcionEn(p, mostrada) == k - 1) {
                return mostrada;
            }
        }
        return 0;
    }

    void Califica()
    {
        const fs::path datos = m_config.Carpetas.CarpetaDatos;
        ASSERT_TRUE(m_permuta.Califica(ResuelveArchivo(datos, "vardeks3.exf"),
                                       ResuelveArchivo(datos, "vardeks7.exf"), 0, m_config.MedPrepa,
                                       m_config.DesvPrepa, 0, 0));
    }

    TConfiguracion m_config;
    TCandidato m_candidato;
    TPermuta m_permuta;
    TReactivo m_banco;
};

TEST_P(ExamenDemo, CadaReactivoTieneSuPreguntaYCincoOpcionesConNoLoSeAlFinal)
{
    ASSERT_EQ(m_permuta.Total_Reactivos(), GetParam().reactivos);
    const std::string noLoSe = Utf8ACp1252("No lo sé");
    for (int n = 1; n <= m_permuta.Total_Reactivos(); ++n) {
        Lineas pregunta;
        m_banco.Pregunta(n, pregunta);
        ASSERT_FALSE(pregunta.empty());
        EXPECT_NE(pregunta.front(), "nada") << "reactivo " << n;
        for (int k = 1; k <= 5; ++k) {
            Lineas opcion;
            m_banco.Opcion(n, k, opcion);
            ASSERT_EQ(opcion.size(), 1u) << "reactivo " << n << ", opción " << k;
            EXPECT_NE(opcion.front(), "nada") << "reactivo " << n << ", opción " << k;
            EXPECT_EQ(opcion.front() == noLoSe, k == 5) << "reactivo " << n << ", opción " << k;
        }
    }
    // The fixed last option keeps "No lo sé" at e whatever the shuffle.
    for (int p = 1; p <= m_permuta.Total_Reactivos(); ++p) {
        // Shown option 5 holds bank option 5 (index 4) at every position.
        EXPECT_EQ(m_permuta.OpcionEn(p, 5), 4);
    }
}

TEST_P(ExamenDemo, TodoCorrectoDa800YTodoNoLoSeDaLaPuntuacionDeLasNormas)
{
    for (int p = 1; p <= m_permuta.Total_Reactivos(); ++p) {
        // Bank option 1 is the right answer, since every item then counts as a hit.
        m_permuta.AsignaRespuesta(p, OpcionMostrada(p, 1));
    }
    Califica();
    EXPECT_EQ(m_permuta.TotAciertos(), GetParam().reactivos);
    EXPECT_EQ(m_permuta.PuntuacionExamen(), 800);

    for (int p = 1; p <= m_permuta.Total_Reactivos(); ++p) {
        // Answering every item with bank option 5, "No lo sé", must count as "No lo sé" for each
        // item.
        m_permuta.AsignaRespuesta(p, OpcionMostrada(p, 5));
    }
    Califica();
    EXPECT_EQ(m_permuta.TotNoSe(), GetParam().reactivos);
    EXPECT_EQ(m_permuta.PuntuacionExamen(), GetParam().puntuacionSinSaber);

    Lineas reporte;
    m_permuta.ReporteHTML(reporte, true, true, true, false, "", "");
    std::string texto;
    for (const auto& linea : reporte) {
        // The report lines are in Cp1252 and are converted so they can be searched with UTF-8
        // text.
        texto += Cp1252AUtf8(linea) + "\n";
    }
    EXPECT_NE(texto.find("Pensamiento matemático"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Comprensión lectora"), std::string::npos) << texto;
}

// Norms of vardeks3.exf: type 1 mean 22, deviation 8 -> (0 - 22) / 8 * 100 + 500 = 225;
// type 2 mean 10, deviation 4 -> 250. A perfect exam reaches 800 in both.
const CasoCandidato Candidatos[] = {
    {"CompletoVersion1", "1", "20261", 46, 225},           {"CompletoVersion2", "1", "20262", 46, 225},
    {"CompletoVersionesMezcladas", "1", "A2027", 46, 225}, {"BreveVersion2", "2", "30012", 22, 250},
    {"BreveVersionesMezcladas", "2", "30015", 22, 250},
};

INSTANTIATE_TEST_SUITE_P(Candidatos, ExamenDemo, ::testing::ValuesIn(Candidatos),
                         [](const ::testing::TestParamInfo<CasoCandidato>& info) {
                             return info.param.nombre;
                         });

} // namespace
} // namespace talvori
