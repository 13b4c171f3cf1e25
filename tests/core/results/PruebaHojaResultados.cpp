/*
 * Tests result output for one scored sheet. One part is LineaResultado, the comma-separated line
 * written to the results file. The other is ComposeHojaResultados, which builds a printed page
 * from TConfiguracion. The fixture writes two scoring tables, answers 38 of 40 positions, scores
 * them, and sets up a 91×22 page with a second copy shifted 53 columns right. Each print line in
 * LineasImp reads "text,column,row,kind": the text goes at the 1-based column and row, and the
 * kind chooses the value that follows it. Tests vary the record, the config or the answers, then
 * rescore or recompose.
 */
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/Hoy.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/ApoyoExamen.h"
#include "core/results/DatosResultado.h"
#include "core/results/HojaImpresion.h"
#include "core/results/LineaResultado.h"
#include "core/settings/TConfiguracion.h"

#include <climits>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// A sheet of 40 positions scored with mean 20 and deviation 8: 30 correct, 8 wrong and 2 omitted
// answers give the raw score 28 and the exam score 600.
class HojaResultadosPrueba : public testing::Test
{
protected:
    HojaResultadosPrueba()
    {
        GrabaTabla(m_carpeta / "vardeks3.exf", {"1,20,8,1"});
        GrabaTabla(m_carpeta / "vardeks7.exf", {"s,40,TODO"});
        m_hoja.setClave(ClavePrueba);
        m_hoja.AsignaFicha("12345", "1");
        for (int p = 1; p <= 38; ++p) {
            m_hoja.AsignaRespuesta(p, p <= 30 ? 1 : 3);
        }
        Califica(0);
        m_config.Cols = 91;
        m_config.Rows = 22;
        m_config.IncX = 53;
        m_config.IncY = 0;
    }

    // Rescores the sheet with the given average. Tests that change answers or the average call it
    // again before reading results.
    void Califica(double promedio)
    {
        ASSERT_TRUE(
            m_hoja.Califica(m_carpeta / "vardeks3.exf", m_carpeta / "vardeks7.exf", promedio, 8, 1, 0, 0));
    }

    Lineas Pagina() { return ComponeHojaResultados(m_config, m_hoja, m_datos); }

    CarpetaTemporal m_carpeta;
    // Positions 39 and 40 are never answered, which gives the two omissions.
    TPermuta m_hoja = HojaEnOrden(40);
    TConfiguracion m_config;
    // PosicionCalif 0 means no record field holds an average, so the average column of the result
    // line stays empty.
    DatosResultado m_datos{"12345,ANA,07,14/12/2018,0", "MEDICINA", 0, "03/05/2024"};
};

// The line holds: ficha, name, date (the record's fourth field), career, exam score, empty
// average, two more scores, today's date, and the counts 2 omitted, 30 right and 8 wrong. It ends
// with the raw score to three decimals.
TEST_F(HojaResultadosPrueba, LineaDelArchivoDeResultados)
{
    EXPECT_EQ(LineaResultado(m_hoja, m_datos),
              "12345,ANA,14/12/2018,MEDICINA,600,,0,600,03/05/2024,2,30,8,28.000");
}

// The average is copied as text from record field 6 ("9.50"), and rescoring with 9.5 changes the
// next two scores to 650 and 0. A record with one field leaves name and date empty.
TEST_F(HojaResultadosPrueba, LineaConPromedioTomaElCampoTalComoEsta)
{
    m_datos.Registro = "77,LUIS,01,02/03/2020,0,9.50";
    m_datos.PosicionCalif = 6;
    Califica(9.5);
    EXPECT_EQ(LineaResultado(m_hoja, m_datos),
              "77,LUIS,02/03/2020,MEDICINA,600,9.50,650,0,03/05/2024,2,30,8,28.000");
    m_datos.Registro = "77";
    EXPECT_EQ(LineaResultado(m_hoja, m_datos), "77,,,MEDICINA,600,,650,0,03/05/2024,2,30,8,28.000")
        << "campos más allá del registro quedan vacíos";
}

TEST(FechaDeHoy, EsElDiaDeHoyComoDiaMesAnio)
{
    EXPECT_EQ(FechaDeHoy(), Hoy());
}

// Column 5, row 2 is index 4 of row index 1. The copy lands 53 columns right, at index 57. Every
// row is padded to 91 columns: 4 + 12 + 41 + 12 + 22 = 91.
TEST_F(HojaResultadosPrueba, FichaEnLasDosCopias)
{
    m_config.LineasImp[1] = "Ficha: ,5,2,1";
    const Lineas pagina = Pagina();
    ASSERT_EQ(pagina.size(), 22u);
    for (const auto& renglon : pagina) {
        EXPECT_EQ(renglon.size(), 91u);
    }
    const std::string esperado =
        std::string(4, ' ') + "Ficha: 12345" + std::string(41, ' ') + "Ficha: 12345" + std::string(22, ' ');
    EXPECT_EQ(pagina[1], esperado);
    EXPECT_EQ(pagina[1].substr(4, 12), "Ficha: 12345");  // columns 5 to 16
    EXPECT_EQ(pagina[1].substr(57, 12), "Ficha: 12345"); // columns 58 to 69
    EXPECT_EQ(pagina[0], std::string(91, ' '));
}

// Starting at index 79 leaves 91 - 79 = 12 columns, so the text is cut to "ABCDEFGHIJKL". The copy
// at column 133 falls outside the page and is dropped.
TEST_F(HojaResultadosPrueba, SeCortaEnColsYLaCopiaFueraNoAparece)
{
    m_config.LineasImp[1] = "ABCDEFGHIJKLMNOP,80,1,0";
    const Lineas pagina = Pagina();
    EXPECT_EQ(pagina[0], std::string(79, ' ') + "ABCDEFGHIJKL");
}

TEST_F(HojaResultadosPrueba, LaLineaPosteriorGanaYLasVaciasOTiposDesconocidosNoHacenNada)
{
    m_config.IncX = 0;
    m_config.IncY = 1;
    m_config.LineasImp[1] = "XXXXXX,1,1,0";
    m_config.LineasImp[2] = "oo,3,1,0";
    m_config.LineasImp[6] = "nada,a,b,20"; // kind 20: column and row are not read
    m_config.LineasImp[7] = "fuera,1,23,0";
    const Lineas pagina = Pagina();
    EXPECT_EQ(pagina[0].substr(0, 7), "XXooXX ");
    EXPECT_EQ(pagina[1].substr(0, 7), "XXooXX ") << "la copia desplazada una fila";
    EXPECT_EQ(pagina[2], std::string(91, ' '));
    EXPECT_EQ(pagina.size(), 22u) << "la fila 23 no aparece";
}

// A non-numeric column and a line without a kind field both throw, unlike the unknown kind, which
// is ignored.
TEST_F(HojaResultadosPrueba, ColumnaConLetraLanza)
{
    m_config.LineasImp[3] = "Ficha:,cinco,2,1";
    EXPECT_THROW(Pagina(), ErrorTalvori);
    m_config.LineasImp[3] = "Ficha:,5,2";
    EXPECT_THROW(Pagina(), ErrorTalvori) << "falta el tipo";
}

struct CasoTipo
{
    int tipo;
    const char* valor;
};

class TiposDeValor : public HojaResultadosPrueba, public testing::WithParamInterface<CasoTipo>
{};

// The row is cut at its first double space, which is where the value ends and the padding begins.
// Field 6 of the record supplies the average that kind 13 prints.
TEST_P(TiposDeValor, ElValorSigueALaEtiqueta)
{
    m_datos.Registro = "12345,ANA,07,14/12/2018,0,8.5";
    m_datos.PosicionCalif = 6;
    m_config.LineasImp[1] = "L=,1,1," + std::to_string(GetParam().tipo);
    const std::string renglon = Pagina()[0];
    EXPECT_EQ(renglon.substr(0, renglon.find("  ")), std::string("L=") + GetParam().valor);
}

// Kinds 0-13 print nothing, ficha, name, record field 3, record date, right, wrong, raw score,
// today's date, career, 600, 0, 600 and the average in parentheses.
INSTANTIATE_TEST_SUITE_P(HojaImpresion, TiposDeValor,
                         testing::Values(CasoTipo{0, ""}, CasoTipo{1, "12345"}, CasoTipo{2, "ANA"},
                                         CasoTipo{3, "07"}, CasoTipo{4, "14/12/2018"}, CasoTipo{5, "30"},
                                         CasoTipo{6, "8"}, CasoTipo{7, "28"}, CasoTipo{8, "03/05/2024"},
                                         CasoTipo{9, "MEDICINA"}, CasoTipo{10, "600"}, CasoTipo{11, "0"},
                                         CasoTipo{12, "600"}, CasoTipo{13, "(8.5)"}));

// The raw score 27.75 prints in general form, with no padded decimals.
TEST_F(HojaResultadosPrueba, PuntajeConFraccionEnFormaGeneral)
{
    m_hoja.AsignaRespuesta(39, 2); // one more wrong answer: 28 - 0.25
    Califica(0);
    m_config.LineasImp[1] = ",1,1,7";
    EXPECT_EQ(Pagina()[0].substr(0, 6), "27.75 ");
}

// The grid is capped at 200 columns by 100 rows. Places with a negative column, row 0, row 101 or
// column INT_MAX are skipped. The INT_MAX copy offsets put no second copy on the page, and "DDDD"
// at column 199 is cut to "DD".
TEST_F(HojaResultadosPrueba, LugaresFueraDeLaRejillaSeIgnoran)
{
    m_config.Cols = 500;
    m_config.Rows = 300;
    m_config.IncX = INT_MAX;
    m_config.IncY = INT_MAX;
    m_config.LineasImp[1] = "A,-3,1,0";
    m_config.LineasImp[2] = "B,1,0,0";
    m_config.LineasImp[3] = "C,1,101,0";
    m_config.LineasImp[4] = "DDDD,199,100,0";
    m_config.LineasImp[5] = "E," + std::to_string(INT_MAX) + ",1,0";
    const Lineas pagina = Pagina();
    ASSERT_EQ(pagina.size(), 100u);
    EXPECT_EQ(pagina[0].size(), 200u);
    EXPECT_EQ(pagina[0], std::string(200, ' '));
    EXPECT_EQ(pagina[99].substr(198), "DD");
}

// Zero rows give an empty page. Zero columns give three empty rows, and the placed text is
// dropped.
TEST_F(HojaResultadosPrueba, SinRenglonesOSinColumnas)
{
    m_config.LineasImp[1] = "Ficha: ,5,2,1";
    m_config.Rows = 0;
    EXPECT_TRUE(Pagina().empty());
    m_config.Rows = 3;
    m_config.Cols = 0;
    EXPECT_EQ(Pagina(), (Lineas{"", "", ""}));
}

} // namespace
