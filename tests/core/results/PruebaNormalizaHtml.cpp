/*
 * Tests NormalizaHtml, which rewrites a few old HTML forms and leaves everything else byte for
 * byte. The table of cases shows which forms change. A six-hex-digit color gains "#". NAME becomes
 * FACE when no FACE is present. A bare BORDER becomes BORDER=1. A table whose first cell comes
 * before any row gets a TR. Entities, comments, unclosed tags, stray "<" and non-ASCII bytes must
 * pass through unchanged.
 */
#include "core/datafiles/Cp1252.h"
#include "core/results/NormalizaHtml.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// nombre names the generated test, entrada is the input, and salida is the exact expected output.
struct CasoHtml
{
    const char* nombre;
    std::string entrada;
    std::string salida;
};

class NormalizaHtmlCasos : public testing::TestWithParam<CasoHtml>
{};

} // namespace

// Expects exact string equality, so any added or dropped byte, including "\r\n", fails.
TEST_P(NormalizaHtmlCasos, Corrige)
{
    EXPECT_EQ(NormalizaHtml(GetParam().entrada), GetParam().salida);
}

// A missing TR is added only before the first cell of each table, nested ones included. A TD
// outside any table is left alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, NormalizaHtmlCasos,
    testing::Values(
        CasoHtml{"ColorSinNumeral", R"(<B><FONT COLOR="00FF01">Nombre</FONT>)",
                 R"(<B><FONT COLOR="#00FF01">Nombre</FONT>)"},
        CasoHtml{"ColorSinComillas", "<font color=ff8000>x</font>", "<font color=#ff8000>x</font>"},
        CasoHtml{"ColorConNumeralQueda", R"(<FONT COLOR="#00FF01">x)", R"(<FONT COLOR="#00FF01">x)"},
        CasoHtml{"ColorConNombreQueda", R"(<FONT COLOR="red">x)", R"(<FONT COLOR="red">x)"},
        CasoHtml{"CincoDigitosQuedan", R"(<FONT COLOR="00FF0">x)", R"(<FONT COLOR="00FF0">x)"},
        CasoHtml{"NoHexadecimalQueda", R"(<FONT COLOR="0000GG">x)", R"(<FONT COLOR="0000GG">x)"},
        CasoHtml{"NameSeLeeComoFace", R"(<FONT SIZE="-2" NAME="ARIAL"><CENTER>)",
                 R"(<FONT SIZE="-2" FACE="ARIAL"><CENTER>)"},
        CasoHtml{"NameConFaceQueda", R"(<FONT NAME="A" FACE="B">)", R"(<FONT NAME="A" FACE="B">)"},
        CasoHtml{"TamanosQuedan", R"(<FONT SIZE="2">a</FONT><FONT SIZE=4>b</FONT><FONT SIZE=-2>c</FONT>)",
                 R"(<FONT SIZE="2">a</FONT><FONT SIZE=4>b</FONT><FONT SIZE=-2>c</FONT>)"},
        CasoHtml{"CeldaAntesDeFila", "<TABLE BORDER><TD>a</TD><TD>b</TD><TR></B><TD>c</TD></TABLE>",
                 "<TABLE BORDER=1><TR><TD>a</TD><TD>b</TD><TR></B><TD>c</TD></TABLE>"},
        CasoHtml{"CeldaTrasOtraEtiqueta", "<CENTER><TABLE BORDER>\r\n<B><TD> PUNTUACI&Oacute;N FINAL : </TD>",
                 "<CENTER><TABLE BORDER=1>\r\n<B><TR><TD> PUNTUACI&Oacute;N FINAL : </TD>"},
        CasoHtml{"FilaPrimeroQueda", "<TABLE BORDER=2><TR><TD>a</TD></TABLE>",
                 "<TABLE BORDER=2><TR><TD>a</TD></TABLE>"},
        CasoHtml{"CadaTablaPorSeparado", "<TABLE><TD>a</TABLE><TABLE><TR><TD>b</TABLE><TABLE><TD>c</TABLE>",
                 "<TABLE><TR><TD>a</TABLE><TABLE><TR><TD>b</TABLE><TABLE><TR><TD>c</TABLE>"},
        CasoHtml{"TablaDentroDeCelda", "<TABLE><TR><TD><TABLE><TD>x</TD></TABLE></TD><TD>y</TD></TABLE>",
                 "<TABLE><TR><TD><TABLE><TR><TD>x</TD></TABLE></TD><TD>y</TD></TABLE>"},
        CasoHtml{"CeldaSinTablaQueda", "<TD>x</TD>", "<TD>x</TD>"},
        CasoHtml{"EntidadesYTextoQuedan",
                 "<p><center><b>presiona la tecla &lt;Enter&gt; (Intro) NO S&Eacute;</b></center></p>",
                 "<p><center><b>presiona la tecla &lt;Enter&gt; (Intro) NO S&Eacute;</b></center></p>"},
        CasoHtml{"MenorSueltoEsTexto", "3 < 4 y 5 <= 6 <", "3 < 4 y 5 <= 6 <"},
        CasoHtml{"ComentarioQueda", "<!-- <TABLE><TD> --><TD>", "<!-- <TABLE><TD> --><TD>"},
        CasoHtml{"EtiquetaSinCerrarQueda", "<TABLE><TD", "<TABLE><TD"},
        CasoHtml{"BytesDeWindows1252Quedan",
                 "\xD1"
                 "and\xFA <FONT COLOR=000000>\x80</FONT>",
                 "\xD1"
                 "and\xFA <FONT COLOR=#000000>\x80</FONT>"},
        CasoHtml{"Vacio", "", ""}),
    [](const testing::TestParamInfo<CasoHtml>& info) { return std::string(info.param.nombre); });
