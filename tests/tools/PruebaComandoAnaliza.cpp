#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/exam/ApoyoExamen.h"
#include "core/startup/PreparaCarpetas.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iomanip>
#include <iterator>
#include <sstream>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// The lines of a text, without their CR LF or LF.
std::vector<std::string> Renglones(const std::string& texto)
{
    std::vector<std::string> renglones;
    std::istringstream entrada(texto);
    for (std::string renglon; std::getline(entrada, renglon);) {
        if (!renglon.empty() && renglon.back() == '\r') {
            renglon.pop_back();
        }
        renglones.push_back(renglon);
    }
    return renglones;
}

// A row of the workbook reader ("n:0.75|0.000", "s:si", "" tab-separated) in the options CSV's form:
// numbers with the CSV's decimals for their column, texts as they are, all 12 columns.
std::string ComoCsv(const std::string& fila)
{
    static const int Decimales[] = {0, 0, 0, 0, -1, 0, 3, 1, 1, 2, 3, -1};
    std::string csv;
    std::size_t columna = 0;
    std::istringstream entrada(fila);
    for (std::string celda; std::getline(entrada, celda, '\t'); ++columna) {
        csv += columna == 0 ? "" : ",";
        if (celda.rfind("n:", 0) == 0) {
            const double valor = std::stod(celda.substr(2, celda.find('|') - 2));
            const int decimales = columna < std::size(Decimales) ? std::max(Decimales[columna], 0) : 0;
            std::ostringstream numero;
            numero << std::fixed << std::setprecision(decimales) << valor;
            csv += numero.str();
        } else if (celda.rfind("s:", 0) == 0) {
            csv += celda.substr(2);
        }
    }
    // The reader leaves out empty cells at a row's end; the CSV keeps their commas.
    for (; columna < std::size(Decimales); ++columna) {
        csv += ",";
    }
    return csv;
}

const std::string Titulos =
    "tipo,reactivo,version,seccion,presentados,aciertos,errores,no_se,omitidas,facilidad,discriminacion,"
    "indice_d,kr20_sin_reactivo,opcion1,opcion2,opcion3,opcion4,opcion5,rasch_dificultad,rasch_ee,infit,"
    "outfit,"
    "revisar,motivos\r\n";

// A program folder with two exam types and a results folder under a private application-data
// folder. Type 1: four candidates with 3, 2, 1 and 0 right answers on items 1 and 2 (section
// "LECTURA") and 3 (section "NÚMEROS" after a heading row). Type 2: two candidates, both right on
// item 1 of the section 'SECCIÓN "B"', one right and one omitted on item 2.
class ComandoAnalizaPrueba : public testing::Test
{
protected:
    ComandoAnalizaPrueba()
    {
        setenv("XDG_DATA_HOME", (m_carpeta / "datos_usuario").c_str(), 1);
        std::filesystem::create_directories(Programa() / "Datos");
        GrabaEncriptado(Programa() / "vardeks1.exf", ClaveConfiguracion,
                        {"[CONFIGURACION]", "INSTITUCION=PRUEBA", "[PROTECCION]", "C_3=1234", "[AUTENTIFICA]",
                         "SELLO=" + std::string(SelloVersion)});
        GrabaTabla(Programa() / "Datos" / "vardeks3.exf", {"1,1,1,1,2,3", "2,1,1,4"});
        GrabaTabla(
            Programa() / "Datos" / "vardeks7.exf",
            {"x,2,LECTURA", "x,0,PARTE DOS", Utf8ACp1252("x,1,NÚMEROS"), Utf8ACp1252("x,2,SECCIÓN \"B\"")});
        m_resultados = CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaResultados;
        std::filesystem::create_directories(m_resultados);
        Examen("a1.dat", "1", {1, 1, 1});
        Examen("a2.dat", "1", {1, 1, 2});
        Examen("a3.dat", "1", {1, 2, 2});
        Examen("a4.dat", "1", {2, 2, 2});
        Examen("b1.dat", "2", {1, 1});
        Examen("b2.dat", "2", {1, 0});
    }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }

    void Examen(const std::string& nombre, const std::string& tipo, const std::vector<int>& respuestas,
                bool terminado = true)
    {
        TPermuta hoja = HojaEnOrden(static_cast<int>(respuestas.size()));
        hoja.setClave(ClavePrueba);
        for (std::size_t i = 0; i < respuestas.size(); ++i) {
            hoja.AsignaRespuesta(static_cast<int>(i) + 1, respuestas[i]);
        }
        if (terminado) {
            hoja.MarcaTerminado();
        }
        ASSERT_TRUE(hoja.GrabaExamen(m_resultados / nombre, nombre.substr(0, 2), tipo, "10", ""));
    }

    ResultadoComando Analiza(const std::string& argumentos)
    {
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, "analiza " + argumentos);
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_resultados;
};

// Every figure below was worked out by hand from the answers of the fixture.
TEST_F(ComandoAnalizaPrueba, TablaDeReactivosYResumenPorTipo)
{
    const auto r = Analiza(Citado(Programa().string()) + " --utf8");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    // Too few candidates for reasons to review or a Rasch analysis.
    EXPECT_EQ(r.salida, Titulos +
                            // x 1 1 1 0 against rest 2 1 0 0: r = 0.75 / sqrt(0.75 x 2.75) = 0.522. The
                            // upper 27 % (1.08 candidates) are the one with 3 right and 0.08 of the one
                            // with 2, all right: D = 1 - 0.08 / 1.08. Without it the totals are
                            // 2 1 0 0 (variance 0.6875, p q 0.4375): KR-20 2 x (1 - 0.4375 / 0.6875).
                            "1,1,,LECTURA,4,3,1,0,0,0.750,0.522,0.926,0.727,3,1,0,0,0,,,,,no,\r\n"
                            // x 1 1 0 0 against rest 2 1 1 0: r = 1 / sqrt(2); D = 1 - 0.
                            "1,2,,LECTURA,4,2,2,0,0,0.500,0.707,1.000,0.500,2,2,0,0,0,,,,,no,\r\n"
                            "1,3,,NÚMEROS,4,1,3,0,0,0.250,0.522,0.926,0.727,1,3,0,0,0,,,,,no,\r\n"
                            // Everybody right: no discrimination. The rest of item 2 is 1 for both.
                            "2,1,,\"SECCIÓN \"\"B\"\"\",2,2,0,0,0,1.000,,0.000,,2,0,0,0,0,,,,,no,\r\n"
                            "2,2,,\"SECCIÓN \"\"B\"\"\",2,1,0,0,1,0.500,,1.000,,1,0,0,0,0,,,,,no,\r\n");
    // Type 1: right answers 3 2 1 0 (variance 1.25, sum of p q 0.625, KR-20 = 1.5 x 0.5); raw scores
    // 3, 1.75, 0.5, 0 and standard scores 700, 575, 450, 400 with mean 1 and deviation 1.
    // Type 2: right answers 2 and 1 (variance 0.25, sum of p q 0.25: KR-20 0); scores 600 and 500.
    EXPECT_EQ(r.errores, "tipo 1: 4 candidatos; puntaje: media 1.313, desviación 1.164; puntuación: media "
                         "531.250, desviación 116.425; KR-20: 0.750; error estándar de medida: 0.559\n"
                         "tipo 2: 2 candidatos; puntaje: media 1.500, desviación 0.500; puntuación: media "
                         "550.000, desviación 50.000; KR-20: 0.000; error estándar de medida: 0.500\n"
                         "talvori-datos: 6 exámenes analizados\n");
}

TEST_F(ComandoAnalizaPrueba, SinUtf8LasSeccionesVanEnWindows1252)
{
    const auto r = Analiza(Citado(Programa().string()) + " " + Citado((m_resultados / "a1.dat").string()));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.salida.find(Utf8ACp1252("1,3,,NÚMEROS,1,1,0,0,0,1.000,,0.000,,1,0,0,0,0,,,,,no,\r\n")),
              std::string::npos)
        << r.salida;
    EXPECT_EQ(r.errores.find("tipo 2"), std::string::npos);
}

// A file that is no exam and an exam of a type the tables lack are named; the others are analysed
// and the exit status is 1, as califica does.
TEST_F(ComandoAnalizaPrueba, ExamenesIlegiblesSeNombranYLosDemasSeAnalizan)
{
    std::ofstream(m_resultados / "roto.dat", std::ios::binary) << "no es un examen";
    Examen("c1.dat", "3", {1, 1});
    const auto r =
        Analiza(Citado(Programa().string()) + " --html " + Citado((m_carpeta / "informe.html").string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("no se puede analizar " + (m_resultados / "roto.dat").string() +
                             ": la línea 1 no es \"Ver 1.0 Permutaciones\""),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("no se puede analizar " + (m_resultados / "c1.dat").string() +
                             ": La tabla vardeks3.exf no tiene la línea 3."),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("tipo 1: 4 candidatos"), std::string::npos) << r.errores;
    EXPECT_EQ(r.salida.substr(0, Titulos.size()), Titulos);
    EXPECT_NE(r.salida.find("\r\n2,2,"), std::string::npos);
    const std::string html = LeeTodo(m_carpeta / "informe.html");
    EXPECT_NE(html.find("2 archivos de examen no se pudieron leer"), std::string::npos);
}

TEST_F(ComandoAnalizaPrueba, InformeHtmlCompletoEnUnSoloArchivo)
{
    const auto informe = m_carpeta / "informe.html";
    const auto r = Analiza(Citado(Programa().string()) + " --html " + Citado(informe.string()));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    const std::string html = LeeTodo(informe);
    ASSERT_FALSE(html.empty());
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0U);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("size: A4"), std::string::npos);
    // Nothing from outside: no scripts, no links, no pictures or styles from other files.
    for (const char* ajeno : {"<script", "src=", "href=", "url(", "@import", "<link", "<iframe"}) {
        EXPECT_EQ(html.find(ajeno), std::string::npos) << ajeno;
    }
    // Per type a histogram and a scatter drawn inline, the summary and the sections.
    std::size_t graficas = 0;
    for (auto i = html.find("<svg"); i != std::string::npos; i = html.find("<svg", i + 1)) {
        ++graficas;
    }
    EXPECT_EQ(graficas, 4U);
    EXPECT_NE(html.find("Tipo de examen 1"), std::string::npos);
    EXPECT_NE(html.find("Tipo de examen 2"), std::string::npos);
    EXPECT_NE(html.find("<th>Consistencia interna (KR-20) (poco fiable: menos de 30 candidatos)</th>"
                        "<td class=\"n\">0.750</td>"),
              std::string::npos);
    EXPECT_NE(html.find("NÚMEROS"), std::string::npos);
    EXPECT_NE(html.find("SECCIÓN &quot;B&quot;"), std::string::npos);
    // Both types have under 30 candidates: said so, and no item is highlighted.
    EXPECT_EQ(html.find("<tr class=\"revisar\""), std::string::npos);
    EXPECT_NE(html.find("Con sólo 4 candidatos"), std::string::npos);
    EXPECT_NE(html.find("Con sólo 2 candidatos"), std::string::npos);
    // Type 1's items all have a discrimination, so its scatter has three dots; type 2's none.
    std::size_t puntos = 0;
    for (auto i = html.find("<circle cx"); i != std::string::npos; i = html.find("<circle cx", i + 1)) {
        ++puntos;
    }
    EXPECT_EQ(puntos, 3U + 2U * 2U); // the dots, and the legend's two dots per chart
}

// The options of every item and the summary per type and section, worked out by hand.
TEST_F(ComandoAnalizaPrueba, TablasDeOpcionesYDeResumen)
{
    const auto opciones = m_carpeta / "opciones.csv";
    const auto resumen = m_carpeta / "resumen.csv";
    const auto r = Analiza(Citado(Programa().string()) + " --opciones " + Citado(opciones.string()) +
                           " --resumen " + Citado(resumen.string()) + " --utf8");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    const std::string tablaOpciones = LeeTodo(opciones);
    EXPECT_EQ(
        tablaOpciones.rfind("tipo,reactivo,version,opcion,clave,veces,proporcion,superior_27,inferior_27,"
                            "media_aciertos,correlacion_resto,marcas\r\n",
                            0),
        0U);
    // Item 1 of type 1: the key chosen by those with 3, 2 and 1 right (mean 2), 1.08 of the upper
    // group and 0.08 of the lower; option 2 by the one with none.
    EXPECT_NE(tablaOpciones.find("\r\n1,1,,omitida,no,0,0.000,0.0,0.0,,,\r\n"
                                 "1,1,,1,si,3,0.750,1.1,0.1,2.00,0.522,\r\n"
                                 "1,1,,2,no,1,0.250,0.0,1.0,0.00,-0.522,\r\n"),
              std::string::npos)
        << tablaOpciones;

    // Type 1: right answers 0 1 2 3; LECTURA 2 2 1 0 (KR-20 0.727, error sqrt(0.6875 x 0.2727));
    // NÚMEROS 1 0 0 0 (one item: no KR-20). The norms' deviation is 1: 100 points a right answer.
    EXPECT_EQ(LeeTodo(resumen),
              "tipo,nombre_tipo,seccion,candidatos,reactivos,kr20,error_medida,error_medida_escala,"
              "media_aciertos,desviacion_aciertos,minimo,cuartil1,mediana,cuartil3,maximo,frecuencias,"
              "pocos_candidatos\r\n"
              "1,,,4,3,0.750,0.559,55.9,1.500,1.118,0,0.75,1.50,2.25,3,1 1 1 1,si\r\n"
              "1,,LECTURA,4,2,0.727,0.433,43.3,1.250,0.829,0,0.75,1.50,2.00,2,1 1 2,si\r\n"
              "1,,NÚMEROS,4,1,,,,0.250,0.433,0,0.00,0.00,0.25,1,3 1,si\r\n"
              // Right answers 2 and 1: variance 0.25 = sum of p q, so KR-20 is 0; deviation 1 again.
              "2,,,2,2,0.000,0.500,50.0,1.500,0.500,1,1.25,1.50,1.75,2,0 1 1,si\r\n"
              "2,,\"SECCIÓN \"\"B\"\"\",2,2,0.000,0.500,50.0,1.500,0.500,1,1.25,1.50,1.75,2,0 1 1,si\r\n");
}

TEST_F(ComandoAnalizaPrueba, InformeQueNoSePuedeGrabarEsError)
{
    const auto r = Analiza(Citado(Programa().string()) + " --html " +
                           Citado((m_carpeta / "no-existe" / "informe.html").string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("no se pudo escribir el informe"), std::string::npos) << r.errores;
    EXPECT_EQ(r.salida.substr(0, Titulos.size()), Titulos);
}

// The files are written side by side: each that cannot be written is named, in the order asked,
// and the others are still written. A file named for two outputs gets the later one, as ever.
TEST_F(ComandoAnalizaPrueba, CadaArchivoSeGrabaAunqueOtroFalle)
{
    const auto falta = m_carpeta / "no-existe";
    const auto resumen = m_carpeta / "resumen.csv";
    const auto r =
        Analiza(Citado(Programa().string()) + " --opciones " + Citado((falta / "o.csv").string()) +
                " --resumen " + Citado(resumen.string()) + " --html " + Citado((falta / "i.html").string()));
    EXPECT_EQ(r.codigo, 1);
    const auto opciones = r.errores.find("no se pudo escribir " + (falta / "o.csv").string() + ": ");
    const auto informe =
        r.errores.find("no se pudo escribir el informe " + (falta / "i.html").string() + ": ");
    EXPECT_NE(opciones, std::string::npos) << r.errores;
    EXPECT_NE(informe, std::string::npos) << r.errores;
    EXPECT_LT(opciones, informe) << r.errores;
    EXPECT_EQ(LeeTodo(resumen).rfind("tipo,nombre_tipo,", 0), 0U);

    const auto uno = m_carpeta / "uno.txt";
    ASSERT_EQ(Analiza(Citado(Programa().string()) + " --resumen " + Citado(uno.string()) + " --html " +
                      Citado(uno.string()))
                  .codigo,
              0);
    EXPECT_EQ(LeeTodo(uno).rfind("<!DOCTYPE html>", 0), 0U) << LeeTodo(uno).substr(0, 80);
}

TEST_F(ComandoAnalizaPrueba, UsoIncorrecto)
{
    EXPECT_EQ(Analiza("").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --html").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --html a.html --html b.html").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --clave 3").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --opciones").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --resumen a.csv --resumen b.csv").codigo, 2);
}

// An abandoned exam stays out of the statistics unless asked for; an exam file from before the
// state was kept is analysed and counted apart.
TEST_F(ComandoAnalizaPrueba, LosInconclusosQuedanFueraSalvoQueSePidan)
{
    Examen("c1.dat", "1", {1, 0, 0}, false);
    Examen("c2.dat", "2", {2, 2});
    Lineas antigua = LeeTabla(m_resultados / "c2.dat");
    antigua.pop_back();
    GrabaTabla(m_resultados / "c2.dat", antigua);

    const auto r = Analiza(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.errores.find("tipo 1: 4 candidatos"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("tipo 2: 3 candidatos"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("talvori-datos: 7 exámenes analizados, 1 de estado desconocido; 1 inconcluso "
                             "fuera del análisis (--con-inconclusos los incluye)\n"),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.salida.find("1,1,,LECTURA,4,"), std::string::npos) << r.salida;

    const auto con = Analiza(Citado(Programa().string()) + " --con-inconclusos");
    EXPECT_EQ(con.codigo, 0) << con.errores;
    EXPECT_NE(con.errores.find("tipo 1: 5 candidatos"), std::string::npos) << con.errores;
    EXPECT_NE(con.errores.find("8 exámenes analizados, 1 de estado desconocido, 1 inconcluso\n"),
              std::string::npos)
        << con.errores;
    EXPECT_NE(con.salida.find("1,2,,LECTURA,5,2,2,0,1,"), std::string::npos) << con.salida;
}

// Sheets are counted as they are read; a later copy of a candidate's exam that replaces the one
// counted (more minutes) leaves the figures of a day where only that copy was collected.
TEST_F(ComandoAnalizaPrueba, CopiaPosteriorReemplazaALaYaContada)
{
    TPermuta copia = HojaEnOrden(3);
    copia.setClave(ClavePrueba);
    for (int p = 1; p <= 3; ++p) {
        copia.AsignaRespuesta(p, 2);
    }
    copia.MarcaTerminado();
    ASSERT_TRUE(copia.GrabaExamen(m_resultados / "z1.dat", "a1", "1", "20", ""));
    Examen("c1.dat", "3", {1, 1});
    const auto r = Analiza(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 1);
    // The exam that cannot be analysed is named after the copies, as reading names them.
    const auto copias = r.errores.find("la ficha a1 está también en " + (m_resultados / "a1.dat").string());
    const auto ilegible = r.errores.find("no se puede analizar " + (m_resultados / "c1.dat").string());
    EXPECT_NE(copias, std::string::npos) << r.errores;
    EXPECT_NE(ilegible, std::string::npos) << r.errores;
    EXPECT_LT(copias, ilegible) << r.errores;

    std::filesystem::remove(m_resultados / "z1.dat");
    std::filesystem::remove(m_resultados / "c1.dat");
    std::filesystem::rename(m_resultados / "a1.dat", m_carpeta / "a1.dat");
    ASSERT_TRUE(copia.GrabaExamen(m_resultados / "a1.dat", "a1", "1", "20", ""));
    const auto sola = Analiza(Citado(Programa().string()));
    EXPECT_EQ(sola.codigo, 0) << sola.errores;
    EXPECT_EQ(r.salida, sola.salida);
    EXPECT_NE(r.salida.find("1,1,,LECTURA,4,2,2,"), std::string::npos) << r.salida;
}

// A damaged program folder is reported once; the report and the workbook of an earlier run stay.
TEST_F(ComandoAnalizaPrueba, CarpetaDelProgramaRotaNoTocaElInformeAnterior)
{
    std::filesystem::remove(Programa() / "Datos" / "vardeks7.exf");
    const auto informe = m_carpeta / "informe.html";
    const auto libro = m_carpeta / "reactivos.xlsx";
    std::ofstream(informe, std::ios::binary) << "informe anterior";
    std::ofstream(libro, std::ios::binary) << "libro anterior";
    const auto r = Analiza(Citado(Programa().string()) + " --html " + Citado(informe.string()) + " --xlsx " +
                           Citado(libro.string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
    EXPECT_NE(r.errores.find("vardeks7.exf"), std::string::npos) << r.errores;
    EXPECT_EQ(LeeTodo(informe), "informe anterior");
    EXPECT_EQ(LeeTodo(libro), "libro anterior");
}

// The workbook's sheets hold the CSV's figures as numbers.
TEST_F(ComandoAnalizaPrueba, LibroDeReactivosYResumen)
{
    const auto libro = m_carpeta / "reactivos.xlsx";
    const auto opciones = m_carpeta / "opciones.csv";
    const auto r = Analiza(Citado(Programa().string()) + " --xlsx " + Citado(libro.string()) +
                           " --opciones " + Citado(opciones.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    const auto leido = EjecutaComando(m_carpeta.ruta(), TALVORI_PYTHON3,
                                      Citado(TALVORI_LEE_LIBRO) + " " + Citado(libro.string()));
    ASSERT_EQ(leido.codigo, 0) << leido.errores;

    // The options sheet holds the --opciones table's rows, figure by figure.
    const auto inicio = leido.salida.find("== Opciones");
    const auto fin = leido.salida.find("== Resumen");
    ASSERT_TRUE(inicio != std::string::npos && fin != std::string::npos && inicio < fin) << leido.salida;
    const std::string hojaOpciones = leido.salida.substr(inicio, fin - inicio);
    const auto filas = Renglones(hojaOpciones);
    const auto csv = Renglones(LeeTodo(opciones));
    ASSERT_EQ(filas.size(), csv.size() + 1) << hojaOpciones; // plus the sheet's own heading line
    for (std::size_t i = 1; i < csv.size(); ++i) {
        EXPECT_EQ(ComoCsv(filas[i + 1]), csv[i]) << "renglón " << i;
    }

    EXPECT_EQ(
        leido.salida.substr(0, inicio) + leido.salida.substr(fin),
        "== Reactivos freeze=A2 filtro=A1:P6\n"
        "s:Tipo\ts:Reactivo\ts:Sección\ts:Presentados\ts:Aciertos\ts:Errores\ts:No sé\ts:Omitidas\t"
        "s:Facilidad\ts:Discriminación\ts:Opción 1\ts:Opción 2\ts:Opción 3\ts:Opción 4\ts:Opción 5\t"
        "s:Revisar\n"
        "n:1|0\tn:1|0\ts:LECTURA\tn:4|0\tn:3|0\tn:1|0\tn:0|0\tn:0|0\tn:0.75|0.000\tn:0.522232968|0.000"
        "\tn:3|0\tn:1|0\tn:0|0\tn:0|0\tn:0|0\ts:no\n"
        "n:1|0\tn:2|0\ts:LECTURA\tn:4|0\tn:2|0\tn:2|0\tn:0|0\tn:0|0\tn:0.5|0.000\tn:0.707106781|0.000"
        "\tn:2|0\tn:2|0\tn:0|0\tn:0|0\tn:0|0\ts:no\n"
        "n:1|0\tn:3|0\ts:NÚMEROS\tn:4|0\tn:1|0\tn:3|0\tn:0|0\tn:0|0\tn:0.25|0.000\tn:0.522232968|0.000"
        "\tn:1|0\tn:3|0\tn:0|0\tn:0|0\tn:0|0\ts:no\n"
        "n:2|0\tn:1|0\ts:SECCIÓN \"B\"\tn:2|0\tn:2|0\tn:0|0\tn:0|0\tn:0|0\tn:1|0.000\t"
        "\tn:2|0\tn:0|0\tn:0|0\tn:0|0\tn:0|0\ts:no\n"
        "n:2|0\tn:2|0\ts:SECCIÓN \"B\"\tn:2|0\tn:1|0\tn:0|0\tn:0|0\tn:1|0\tn:0.5|0.000\t"
        "\tn:1|0\tn:0|0\tn:0|0\tn:0|0\tn:0|0\ts:no\n"
        "== Resumen freeze=A2 filtro=A1:H3\n"
        "s:Tipo\ts:Candidatos\ts:Media del puntaje\ts:Desviación del puntaje\ts:Media de la puntuación\t"
        "s:Desviación de la puntuación\ts:KR-20\ts:Error estándar de medida\n"
        "n:1|0\tn:4|0\tn:1.3125|0.000\tn:1.164246001|0.000\tn:531.25|0.000\tn:116.424600064|0.000"
        "\tn:0.75|0.000\tn:0.559016994|0.000\n"
        "n:2|0\tn:2|0\tn:1.5|0.000\tn:0.5|0.000\tn:550|0.000\tn:50|0.000\tn:0|0.000\tn:0.5|0.000\n"
        "== Exámenes freeze=A2 filtro=A1:B7\n"
        "s:Exámenes\ts:Cantidad\n"
        "s:analizados\tn:6|0\ns:analizados de estado desconocido\tn:0|0\n"
        "s:inconclusos analizados (--con-inconclusos)\tn:0|0\ns:inconclusos fuera del análisis\tn:0|0\n"
        "s:duplicados sin contar\tn:0|0\ns:no se pudieron leer\tn:0|0\n");
}

} // namespace
