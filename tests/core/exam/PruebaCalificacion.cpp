/*
 * Checks how TPermuta::Califica turns a sheet's answers into section counts, a raw score and
 * standard scores, and how ReporteHTML prints them. Each fixture writes a type table
 * (vardeks3.exf) and a section table (vardeks7.exf) into a temporary folder. It then builds a
 * sheet in bank order through Contestada and grades it through Califica, which passes both table
 * paths, the average with its mean and deviation, and the two weights. Parameterized suites trace
 * the score arithmetic, the weighting of the average and bad tables. The report tests need a
 * graded sheet: an ungraded sheet, or one whose grading failed, leaves the caller's lines as they
 * were.
 */
#include "ApoyoExamen.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/exam/Calificador.h"
#include "core/exam/ReporteCalificacion.h"

#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// Answers in bank order: 1 correct, 2 to 4 wrong, 5 don't know, 0 omitted.
struct Respuestas
{
    // The four counts add up to the sheet's number of positions, which Contestada fills in this
    // order.
    int aciertos = 0;
    int errores = 0;
    int noSe = 0;
    int omitidas = 0;
};

class CalificacionPrueba : public testing::Test
{
protected:
    // vardeks3.exf line 1 with the mean and deviation and the rows; vardeks7.exf with the sections.
    void Tablas(const std::string& media, const std::string& desviacion, const std::string& filas,
                const Lineas& secciones)
    {
        // The trailing numbers pick lines of the section table: "1,2,3" selects all three lines in
        // the header test, and row 2 against a one-line table throws.
        GrabaTabla(Tipos(), {"1," + media + "," + desviacion + "," + filas});
        GrabaTabla(Secciones(), secciones);
    }

    std::filesystem::path Tipos() const { return m_carpeta / "vardeks3.exf"; }
    std::filesystem::path Secciones() const { return m_carpeta / "vardeks7.exf"; }

    // Positions are filled from 1 upward. Errors cycle through options 2, 3 and 4, so 8 errors
    // answer 2,3,4,2,3,4,2,3. Omitted positions sit at the end and stay unanswered.
    static TPermuta Contestada(const Respuestas& r)
    {
        TPermuta hoja = HojaEnOrden(r.aciertos + r.errores + r.noSe + r.omitidas);
        hoja.setClave(ClavePrueba);
        // TipoSinLineaEnLaTabla changes the second value to "2", for which the one-line type table
        // has no match, and grading then throws.
        hoja.AsignaFicha("1", "1");
        int p = 1;
        for (int i = 0; i < r.aciertos; ++i) {
            hoja.AsignaRespuesta(p++, 1);
        }
        for (int i = 0; i < r.errores; ++i) {
            hoja.AsignaRespuesta(p++, 2 + i % 3);
        }
        for (int i = 0; i < r.noSe; ++i) {
            hoja.AsignaRespuesta(p++, 5);
        }
        return hoja;
    }

    // The defaults leave the average at 0 with both weights 0. The deviation defaults to 1 because
    // a deviation of 0 for the average makes grading throw.
    bool Califica(TPermuta& hoja, double promedio = 0, double media = 0, double desviacion = 1,
                  double pesoExamen = 0, double pesoPromedio = 0)
    {
        return hoja.Califica(Tipos(), Secciones(), promedio, media, desviacion, pesoExamen, pesoPromedio);
    }

    CarpetaTemporal m_carpeta;
};

struct CasoPuntaje
{
    const char* nombre;
    Respuestas respuestas;
    const char* media;
    const char* desviacion;
    double puntajeTotal;
    double puntuacionExamen;
};

class PuntajesPrueba : public CalificacionPrueba, public testing::WithParamInterface<CasoPuntaje>
{};

TEST_P(PuntajesPrueba, PuntajeYPuntuacionEstandar)
{
    const CasoPuntaje& caso = GetParam();
    // One section of 999 positions covers every sheet built in this suite.
    Tablas(caso.media, caso.desviacion, "1", {"s,999,UNICA"});
    TPermuta hoja = Contestada(caso.respuestas);
    ASSERT_TRUE(Califica(hoja));
    EXPECT_TRUE(hoja.Calificado());
    EXPECT_DOUBLE_EQ(hoja.PuntajeTotal(), caso.puntajeTotal);
    EXPECT_DOUBLE_EQ(hoja.PuntuacionExamen(), caso.puntuacionExamen);
    EXPECT_DOUBLE_EQ(hoja.PuntuacionFinal(), caso.puntuacionExamen)
        << "sin promedio la final es la del examen";
    EXPECT_EQ(hoja.TotAciertos(), caso.respuestas.aciertos);
    EXPECT_EQ(hoja.TotErrores(), caso.respuestas.errores);
    EXPECT_EQ(hoja.TotNoSe(), caso.respuestas.noSe);
    EXPECT_EQ(hoja.TotOmitidas(), caso.respuestas.omitidas);
}

INSTANTIATE_TEST_SUITE_P(Califica, PuntajesPrueba,
                         testing::Values(CasoPuntaje{"veintiocho", {30, 8, 2, 0}, "20", "8", 28, 600},
                                         CasoPuntaje{
                                             "veintisieteSeTrunca", {27, 0, 0, 3}, "20", "8", 27, 587},
                                         CasoPuntaje{"negativoEsCero", {2, 12, 0, 0}, "20", "8", 0, 250},
                                         CasoPuntaje{"topeDe800", {3, 0, 0, 0}, "0", "1", 3, 800},
                                         CasoPuntaje{"ceroDa500", {0, 0, 0, 4}, "0", "1", 0, 500},
                                         CasoPuntaje{"pisoDe200", {1, 0, 0, 0}, "90.5", "2", 1, 200},
                                         CasoPuntaje{"cuartoDePunto", {10, 1, 0, 0}, "9", "0.75", 9.75, 600}),
                         [](const auto& info) { return std::string(info.param.nombre); });

struct CasoPromedio
{
    const char* nombre;
    double promedio;
    double pesoExamen;
    double pesoPromedio;
    double puntuacionPromedio;
    double puntuacionFinal;
};

class PromediosPrueba : public CalificacionPrueba, public testing::WithParamInterface<CasoPromedio>
{};

TEST_P(PromediosPrueba, PuntuacionDelPromedioYFinal)
{
    const CasoPromedio& caso = GetParam();
    Tablas("20", "8", "1", {"s,999,UNICA"});
    TPermuta hoja = Contestada({30, 8, 2, 0}); // exam score 600
    // The average is normed with mean 8 and deviation 1, so 9.5 gives (9.5 - 8) / 1 x 100 + 500 =
    // 650.
    ASSERT_TRUE(Califica(hoja, caso.promedio, 8, 1, caso.pesoExamen, caso.pesoPromedio));
    EXPECT_DOUBLE_EQ(hoja.Promedio(), caso.promedio);
    EXPECT_DOUBLE_EQ(hoja.PuntuacionPromedio(), caso.puntuacionPromedio);
    EXPECT_DOUBLE_EQ(hoja.PuntuacionFinal(), caso.puntuacionFinal);
}

// Weights are percentages: 50 and 50 give 0.5 x 600 + 0.5 x 650 = 625. With both weights at 0 the
// final score is 0. An average of 0 with 50 and 50 leaves the final at the exam's 600. An average
// of 10 is expected at 800, not the 700 the formula gives.
INSTANTIATE_TEST_SUITE_P(
    Califica, PromediosPrueba,
    testing::Values(CasoPromedio{"nueveYMedio", 9.5, 0, 0, 650, 0},
                    CasoPromedio{"diezSinNormas", 10, 0, 0, 800, 0},
                    CasoPromedio{"sinPromedio", 0, 50, 50, 0, 600},
                    CasoPromedio{"pesosMitadYMitad", 9.5, 50, 50, 650, 625},
                    // 0.5 x 600 + 0.5 x 649 = 624.5, rounded to the even 624; 0.5 x 651 gives 625.5 -> 626.
                    CasoPromedio{"mitadAlPar", 9.49, 50, 50, 649, 624},
                    CasoPromedio{"mitadAlParArriba", 9.51, 50, 50, 651, 626},
                    // (8.7 - 8) / 1 x 100 + 500 is 569.99999999999989 in double; as a float it is 570.
                    CasoPromedio{"precisionSencilla", 8.7, 0, 0, 570, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CalificacionPrueba, EncabezadoEntreSeccionesNoMueveLosRangos)
{
    Tablas("0", "1", "1,2,3", {"s,2,PRIMERA", "h,0,TITULO", "s,3,SEGUNDA"});
    // All five positions start right; then position 1 turns wrong and position 5 becomes
    // don't-know. PRIMERA (positions 1-2) holds 1 right and 1 wrong, so 1 - 0.25 = 0.75. The h
    // line takes no positions, so SEGUNDA starts at 3 and holds 2 right and 1 don't-know.
    TPermuta hoja = Contestada({5, 0, 0, 0});
    hoja.AsignaRespuesta(1, 3);
    hoja.AsignaRespuesta(5, 5);
    ASSERT_TRUE(Califica(hoja));
    const auto& s = hoja.Secciones();
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Nombre, "PRIMERA");
    EXPECT_EQ(std::pair(s[0].Primero, s[0].Ultimo), std::pair(1, 2));
    EXPECT_EQ(std::pair(s[0].Aciertos, s[0].Errores), std::pair(1, 1));
    EXPECT_FALSE(s[1].EsSeccion);
    EXPECT_EQ(std::pair(s[1].Primero, s[1].Ultimo), std::pair(0, 0));
    EXPECT_EQ(s[1].Aciertos + s[1].Errores + s[1].NoSe + s[1].Omitidas, 0);
    EXPECT_EQ(std::pair(s[2].Primero, s[2].Ultimo), std::pair(3, 5));
    EXPECT_EQ(std::pair(s[2].Aciertos, s[2].NoSe), std::pair(2, 1));
    EXPECT_DOUBLE_EQ(s[0].Puntaje, 0.75);
    EXPECT_EQ(hoja.TotAciertos(), 3);
}

TEST_F(CalificacionPrueba, LaRespuestaSeTraduceALaOpcionDelBanco)
{
    Tablas("0", "1", "1", {"s,20,UNICA"});
    GrabaTabla(m_carpeta / "bloques.exf", {"20"});
    TPermuta hoja = PermutaConSemilla(4);
    hoja.setClave(ClavePrueba);
    hoja.setPermutaReactivos(true);
    hoja.setPermutaOpciones(true);
    hoja.setArchPerm(m_carpeta / "bloques.exf");
    // Seed 4 with items and options both shuffled means a shown letter generally differs from its
    // bank option, so the loop below has to search for it.
    ASSERT_TRUE(hoja.GeneraPermutaciones());
    hoja.AsignaFicha("1", "1");
    // Positions 1-10 answer the shown letter of bank option 1, 11-15 bank option 3, 16-20 letter e.
    for (int p = 1; p <= 20; ++p) {
        // OpcionEn counts bank options from 0, so 0, 2 and 4 stand for bank options 1, 3 and 5.
        const int buscada = p <= 10 ? 0 : (p <= 15 ? 2 : 4);
        for (int k = 1; k <= 5; ++k) {
            if (hoja.OpcionEn(p, k) == buscada) {
                hoja.AsignaRespuesta(p, k);
            }
        }
    }
    ASSERT_TRUE(Califica(hoja));
    // These counts only come out if grading maps each shown letter back to its bank option before
    // scoring.
    EXPECT_EQ(hoja.TotAciertos(), 10);
    EXPECT_EQ(hoja.TotErrores(), 5);
    EXPECT_EQ(hoja.TotNoSe(), 5) << "la e que muestra la opción 5 es no sé";
}

TEST_F(CalificacionPrueba, ElNombreDeSeccionSeCortaA50)
{
    const std::string largo(60, 'N');
    Tablas("0", "1", "1", {"s,4," + largo});
    TPermuta hoja = Contestada({4, 0, 0, 0});
    ASSERT_TRUE(Califica(hoja));
    EXPECT_EQ(hoja.Secciones()[0].Nombre, std::string(50, 'N'));
}

TEST_F(CalificacionPrueba, HojaSinPosicionesNoSeCalifica)
{
    Tablas("0", "1", "1", {"s,4,A"});
    // A default sheet has no positions; grading returns false rather than throwing, even though
    // the tables are valid.
    TPermuta hoja;
    EXPECT_FALSE(Califica(hoja));
    EXPECT_FALSE(hoja.Calificado());
}

struct CasoTablaMala
{
    const char* nombre;
    Lineas tipos;
    Lineas secciones;
    // Defaults to 1, so only the last case gives the average a zero deviation.
    double desvPromedio = 1;
};

class TablasMalas : public CalificacionPrueba, public testing::WithParamInterface<CasoTablaMala>
{};

TEST_P(TablasMalas, LanzanYNoDejanReporte)
{
    // An empty tipos list writes no type table at all, which is the missing-file case.
    if (!GetParam().tipos.empty()) {
        GrabaTabla(Tipos(), GetParam().tipos);
    }
    GrabaTabla(Secciones(), GetParam().secciones);
    TPermuta hoja = Contestada({3, 1, 0, 0});
    // Passes an average of 9 with mean 8 and the case's deviation, which is 0 only in
    // desviacionDelPromedioCero.
    EXPECT_THROW(Califica(hoja, 9, 8, GetParam().desvPromedio), ErrorTalvori);
    EXPECT_FALSE(hoja.Calificado());
    Lineas reporte = {"anterior"};
    // A sheet whose grading threw stays ungraded, so the report must leave the seed line
    // untouched.
    hoja.ReporteHTML(reporte, true, true, true, true, "E", "P");
    EXPECT_EQ(reporte, Lineas{"anterior"});
}

// Each case breaks one thing: no type file, row 2 against a one-line section table, a text mean, a
// text count, a zero exam deviation, or a zero deviation for the average.
INSTANTIATE_TEST_SUITE_P(Califica, TablasMalas,
                         testing::Values(CasoTablaMala{"faltaTablaDeTipos", {}, {"s,4,A"}},
                                         CasoTablaMala{"filaMasAllaDelArchivo", {"1,0,1,2"}, {"s,4,A"}},
                                         CasoTablaMala{"mediaNoNumerica", {"1,veinte,1,1"}, {"s,4,A"}},
                                         CasoTablaMala{"cuentaNoNumerica", {"1,0,1,1"}, {"s,cuatro,A"}},
                                         CasoTablaMala{"desviacionCero", {"1,0,0,1"}, {"s,4,A"}},
                                         CasoTablaMala{
                                             "desviacionDelPromedioCero", {"1,0,1,1"}, {"s,4,A"}, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CalificacionPrueba, TipoSinLineaEnLaTabla)
{
    Tablas("0", "1", "1", {"s,4,A"});
    TPermuta hoja = Contestada({4, 0, 0, 0});
    hoja.AsignaFicha("1", "2");
    EXPECT_THROW(Califica(hoja), ErrorTalvori);
}

// --- The score report ---

class ReportePrueba : public CalificacionPrueba
{
protected:
    ReportePrueba()
    {
        // LECTURA covers 38 of the 40 positions. The two don't-knows at 39 and 40 therefore fall
        // in no section, and the NO SÉ column and the totals show 0. Row 2 adds the GRAMATICA
        // header line.
        Tablas("20", "8", "1,2", {"s,38,LECTURA", "h,0,GRAMATICA"});
        m_hoja = Contestada({30, 8, 2, 0});
    }

    Lineas Reporte(bool total, bool secciones, bool nomSecc, bool parcial)
    {
        // The seed line shows whether ReporteHTML replaced the contents: a graded sheet's report
        // starts with the header text instead.
        Lineas reporte = {"anterior"};
        m_hoja.ReporteHTML(reporte, total, secciones, nomSecc, parcial, "ENC", "PIE");
        return reporte;
    }

    TPermuta m_hoja;
};

TEST_F(ReportePrueba, AntesDeCalificarNoTocaLasLineas)
{
    EXPECT_EQ(Reporte(true, true, true, true), Lineas{"anterior"});
}

TEST_F(ReportePrueba, TodasLasBanderas)
{
    // The average of 9.5 is what produces the 650.00 row of the expected report.
    ASSERT_TRUE(Califica(m_hoja, 9.5, 8, 1));
    const Lineas esperado = {
        "ENC",
        "<FONT SIZE=\"-2\" NAME=\"ARIAL\"><CENTER>",
        "<TABLE BORDER>",
        "<TD><CENTER><B>SECCI&Oacute;N</CENTER></TD><TD><B>ACIERTOS</TD>",
        "<TD><B>ERRORES</TD><TD><B>NO S&Eacute;</TD><TD><B>OMITIDAS</TD><TD><B>PUNTAJE</TD><TR></B>",
        "<TD>LECTURA </TD> <TD ALIGN=RIGHT>30</TD><TD ALIGN=RIGHT>8</TD><TD ALIGN=RIGHT>0</TD>"
        "<TD ALIGN=RIGHT>0</TD><TD ALIGN=RIGHT>28.00</TD><TR>",
        "<TD COLSPAN=6><CENTER><B>GRAMATICA</B></CENTER> </TD> <TR>",
        "<TD><CENTER>TOTALES</CENTER></TD>",
        "<TD ALIGN=RIGHT>30</TD><TD ALIGN=RIGHT>8</TD><TD ALIGN=RIGHT>",
        "0</TD><TD ALIGN=RIGHT>0</TD><TD ALIGN=RIGHT>28",
        "</TABLE></CENTER>",
        "<CENTER><TABLE BORDER>",
        "<TD> PUNTUACI&Oacute;N EN EL EXAMEN : </TD><TD></TD><TD>600.00</TD>",
        "<CENTER><TABLE BORDER>",
        "<TD> PUNTUACI&Oacute;N FINAL : </TD><TD></TD><TD>28.00</TD>",
        "<TR><TD> PROMEDIO DE APROVECHAMIENTO : </TD><TD>(9.50)</TD><TD>650.00</TD><TR>",
        "<TD> PUNTUACI&Oacute;N FINAL : </TD><TD></TD><TD>0.00</TD>",
        "</TABLE></CENTER>",
        "PIE",
    };
    EXPECT_EQ(Reporte(true, true, true, true), esperado);
}

TEST_F(ReportePrueba, DosDecimalesRedondeanLaMitadHaciaArriba)
{
    ASSERT_TRUE(Califica(m_hoja, 8.125, 8, 1)); // grade score 512.5, truncated to 512
    const Lineas reporte = Reporte(true, false, false, false);
    // With only the total flag the report is 7 lines, and index 3 is the average row, where 8.125
    // prints as 8.13.
    ASSERT_EQ(reporte.size(), 7u);
    EXPECT_EQ(reporte[3], "<TR><TD> PROMEDIO DE APROVECHAMIENTO : </TD><TD>(8.13)</TD><TD>512.00</TD><TR>");
}

TEST_F(ReportePrueba, SeccionesSinNomSeccDanLaTablaCorta)
{
    // Graded with no average. With the sections flag alone and no names, the header lacks SECCIÓN
    // and has only right and wrong columns, and no section rows appear before the totals.
    ASSERT_TRUE(Califica(m_hoja));
    const Lineas esperado = {
        "ENC",
        "<FONT SIZE=\"-2\" NAME=\"ARIAL\"><CENTER>",
        "<TABLE BORDER>",
        "<TD><CENTER><B></CENTER></TD><TD><B>ACIERTOS</TD><TD><B>ERRORES</TD><TR></B>",
        "<TD><CENTER>TOTALES</CENTER></TD>",
        "<TD ALIGN=RIGHT>30</TD><TD ALIGN=RIGHT>8</TD><TD ALIGN=RIGHT>",
        "</TABLE></CENTER>",
        "PIE",
    };
    EXPECT_EQ(Reporte(false, true, false, false), esperado);
}

TEST_F(ReportePrueba, SinBanderasSoloEncabezadoYPie)
{
    ASSERT_TRUE(Califica(m_hoja, 9.5, 8, 1));
    // With every flag off, only the header and footer texts remain.
    EXPECT_EQ(Reporte(false, false, false, false), (Lineas{"ENC", "PIE"}));
}

TEST(ReporteCalificacion, PuntajeDeSeccionConDosDecimales)
{
    // Section scores print with two decimals but only five significant figures, so 1234.25 keeps
    // 1234.3 and then gains a trailing 0.
    EXPECT_EQ(ReporteCalificacion::PuntajeSeccion(-2.75), "-2.75");
    EXPECT_EQ(ReporteCalificacion::PuntajeSeccion(0), "0.00");
    EXPECT_EQ(ReporteCalificacion::PuntajeSeccion(999.75), "999.75");
    EXPECT_EQ(ReporteCalificacion::PuntajeSeccion(1234.25), "1234.30") << "cinco cifras significativas";
}

} // namespace
