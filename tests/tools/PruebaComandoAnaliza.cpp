#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/exam/ApoyoExamen.h"
#include "core/startup/PreparaCarpetas.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

const std::string Titulos = "tipo,reactivo,seccion,presentados,aciertos,errores,no_se,omitidas,facilidad,"
                            "discriminacion,opcion1,opcion2,opcion3,opcion4,opcion5,revisar\r\n";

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

    void Examen(const std::string& nombre, const std::string& tipo, const std::vector<int>& respuestas)
    {
        TPermuta hoja = HojaEnOrden(static_cast<int>(respuestas.size()));
        hoja.setClave(ClavePrueba);
        for (std::size_t i = 0; i < respuestas.size(); ++i) {
            hoja.AsignaRespuesta(static_cast<int>(i) + 1, respuestas[i]);
        }
        hoja.MarcaTerminado();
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
    EXPECT_EQ(r.salida, Titulos +
                            // x 1 1 1 0 against rest 2 1 0 0: r = 0.75 / sqrt(0.75 x 2.75) = 0.522.
                            "1,1,LECTURA,4,3,1,0,0,0.750,0.522,3,1,0,0,0,no\r\n"
                            // x 1 1 0 0 against rest 2 1 1 0: r = 1 / sqrt(2).
                            "1,2,LECTURA,4,2,2,0,0,0.500,0.707,2,2,0,0,0,no\r\n"
                            "1,3,NÚMEROS,4,1,3,0,0,0.250,0.522,1,3,0,0,0,no\r\n"
                            // Everybody right: no discrimination. The rest of item 2 is 1 for both.
                            "2,1,\"SECCIÓN \"\"B\"\"\",2,2,0,0,0,1.000,,2,0,0,0,0,si\r\n"
                            "2,2,\"SECCIÓN \"\"B\"\"\",2,1,0,0,1,0.500,,1,0,0,0,0,si\r\n");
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
    EXPECT_NE(r.salida.find(Utf8ACp1252("1,3,NÚMEROS,1,1,0,0,0,1.000,,1,0,0,0,0,si\r\n")), std::string::npos)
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
    EXPECT_NE(html.find("<th>Consistencia interna (KR-20)</th><td class=\"n\">0.750</td>"),
              std::string::npos);
    EXPECT_NE(html.find("NÚMEROS"), std::string::npos);
    EXPECT_NE(html.find("SECCIÓN &quot;B&quot;"), std::string::npos);
    // The two items of type 2 are highlighted with their reasons; no item of type 1 is.
    std::size_t resaltadas = 0;
    for (auto i = html.find("<tr class=\"revisar\""); i != std::string::npos;
         i = html.find("<tr class=\"revisar\"", i + 1)) {
        ++resaltadas;
    }
    EXPECT_EQ(resaltadas, 2U);
    EXPECT_NE(html.find("muy fácil (facilidad mayor que 0.95); sin discriminación"), std::string::npos);
    // Type 1's items all have a discrimination, so its scatter has three dots; type 2's none.
    std::size_t puntos = 0;
    for (auto i = html.find("<circle cx"); i != std::string::npos; i = html.find("<circle cx", i + 1)) {
        ++puntos;
    }
    EXPECT_EQ(puntos, 3U + 2U * 2U); // the dots, and the legend's two dots per chart
}

TEST_F(ComandoAnalizaPrueba, InformeQueNoSePuedeGrabarEsError)
{
    const auto r = Analiza(Citado(Programa().string()) + " --html " +
                           Citado((m_carpeta / "no-existe" / "informe.html").string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find("no se pudo escribir el informe"), std::string::npos) << r.errores;
    EXPECT_EQ(r.salida.substr(0, Titulos.size()), Titulos);
}

TEST_F(ComandoAnalizaPrueba, UsoIncorrecto)
{
    EXPECT_EQ(Analiza("").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --html").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --html a.html --html b.html").codigo, 2);
    EXPECT_EQ(Analiza(Citado(Programa().string()) + " --clave 3").codigo, 2);
}

} // namespace
