// Question files in Aiken, GIFT and CSV, checked against the bank lines they become (or the fault
// and the source line they are reported with).
#include "core/datafiles/Cp1252.h"
#include "core/sources/BancoDeFuente.h"
#include "core/sources/LeeAiken.h"
#include "core/sources/LeeCsvReactivos.h"
#include "core/sources/LeeGift.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// Chooses which reader Lee calls for a case.
enum class Formato
{
    Aiken,
    Gift,
    Csv
};

// One table row: a source text, the number of options the bank needs, and either the expected bank
// or the expected first fault.
struct Caso
{
    const char* nombre;
    Formato formato;
    std::string fuente;
    // Passed to EscribeBancoDeFuente. With 5, a "No lo sé" option is added after the four given
    // ones; with 4, none is added.
    int cantOpciones;
    // The bank as UTF-8 lines joined by "|", when the source is good.
    std::string banco;
    // Otherwise the first fault: its line and a part of its text.
    int lineaFalla = 0;
    // Empty for a case expected to succeed; lineaFalla is then unchecked.
    std::string falla = {};
};

// Dispatches on the format. The return after the switch is reached only for a value outside the
// enum, and gives an empty reading.
LecturaReactivos Lee(Formato formato, const std::string& fuente)
{
    switch (formato) {
    case Formato::Aiken:
        return LeeAiken(fuente);
    case Formato::Gift:
        return LeeGift(fuente);
    case Formato::Csv:
        return LeeCsvReactivos(fuente);
    }
    return {};
}

// Converts each bank line from Windows-1252 to UTF-8 and joins the lines with |, so expectations
// can be written as readable UTF-8 literals. An empty list gives an empty string.
std::string Une(const Lineas& lineas)
{
    std::string texto;
    for (const auto& linea : lineas) {
        texto += (texto.empty() ? "" : "|") + Cp1252AUtf8(linea);
    }
    return texto;
}

// The bank expected from the two-item source, which is written once in each format. Each item
// opens with R, its number and four commas, with the stimulus file name for the second. Then come
// the question and every option, each closed by a ##### line, with the correct answer first and
// "No lo sé" last: Aiken's answer B (4) comes before 3, 5 and 22.
const std::string DosItems =
    "R1,,,,|¿Cuánto es 2 + 2?|#####|4|#####|3|#####|5|#####|22|#####|No lo sé|#####|"
    "R2,,,,LEC1_A.TXX|Según el texto, ¿quién llegó?|#####|Ana|#####|Luis|#####|Eva|#####|"
    "Sol|#####|No lo sé|#####";

const Caso Casos[] = {
    {"AikenDosPreguntasConEstimulo", Formato::Aiken,
     "\xEF\xBB\xBF¿Cuánto es 2 + 2?\r\nA. 3\r\nB. 4\r\nC) 5\r\nD. 22\r\nANSWER: B\r\n\r\n"
     "// estimulo: LEC1_A.TXX\nSegún el texto, ¿quién llegó?\nA. Luis\nB. Eva\nC. Ana\nD. Sol\nANSWER: C\n",
     5, DosItems},
    {"AikenCuatroOpcionesSinNoSe", Formato::Aiken, "x < y?\nA. sí\nB. no\nC. tal vez\nD. nunca\nANSWER: A\n",
     4, "R1,,,,|x &lt; y?|#####|sí|#####|no|#####|tal vez|#####|nunca|#####"},
    {"AikenSinRespuesta", Formato::Aiken,
     "P\nA. a\nB. b\nC. c\nD. d\n\nQ\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n", 5, "", 1, "ANSWER"},
    {"AikenDosRespuestas", Formato::Aiken, "P\nA. a\nB. b\nC. c\nD. d\nANSWER: A, B\n", 5, "", 6, "una sola"},
    {"AikenRespuestaFueraDeLasOpciones", Formato::Aiken, "P\nA. a\nB. b\nC. c\nD. d\nANSWER: E\n", 5, "", 6,
     "no es una de las opciones"},
    {"AikenFaltaUnaIncorrecta", Formato::Aiken, "\n\nP\nA. a\nB. b\nC. c\nANSWER: A\n", 5, "", 3,
     "2 respuestas incorrectas"},
    {"AikenCaracterFueraDeWindows1252", Formato::Aiken,
     "Área de un círculo de radio 1\nA. π\nB. 2\nC. 3\nD. "
     "4\nANSWER: A\n",
     5, "", 1, "U+03C0"},
    {"GiftConTituloCategoriaComentariosYEscapes", Formato::Gift,
     "$CATEGORY: Mate\n// un comentario\n::P1:: ¿Cuánto es 2 + 2? {\n  ~3 # casi\n  =4\n  ~5\n  ~22\n}\n\n"
     "// estímulo: LEC1_A.TXX\n::P2::Según el texto, ¿quién llegó?{=Ana ~Luis ~Eva ~Sol}\n",
     5, DosItems},
    {"GiftEscapesYHtml", Formato::Gift, "[html]<b>Vale\\: 1\\=1</b> {=sí\\~ ~no ~a\\{b\\} ~c}\n", 5,
     "R1,,,,|<b>Vale: 1=1</b>|#####|sí~|#####|no|#####|a{b}|#####|c|#####|No lo sé|#####"},
    {"GiftDosCorrectas", Formato::Gift, "P {=a =b ~c ~d}\n", 5, "", 1, "2 respuestas correctas"},
    {"GiftSinCorrecta", Formato::Gift, "\nP {\n~a\n~b ~c ~d}\n", 5, "", 3, "no tiene respuesta correcta"},
    {"GiftVerdaderoFalso", Formato::Gift, "El sol es una estrella {T}\n", 5, "", 1, "opción múltiple"},
    {"GiftLlaveSinCerrar", Formato::Gift, "P {=a ~b ~c ~d\n", 5, "", 1, "no se cierra"},
    {"CsvComasConComillasYEstimulo", Formato::Csv,
     "pregunta,correcta,incorrecta1,incorrecta2,incorrecta3,estimulo\n"
     "\"¿Cuánto es 2 + 2?\",4,3,5,22,\n"
     "\"Según el texto, ¿quién llegó?\",Ana,Luis,Eva,Sol,LEC1_A.TXX\n",
     5, DosItems},
    {"CsvPuntoYComaWindows1252ColumnasEnOtroOrden", Formato::Csv,
     Utf8ACp1252("incorrecta3;incorrecta2;incorrecta1;correcta;Pregunta\r\n22;5;3;4;¿Cuánto es 2 + 2?\r\n"),
     5, "R1,,,,|¿Cuánto es 2 + 2?|#####|4|#####|3|#####|5|#####|22|#####|No lo sé|#####"},
    {"CsvFaltaUnaColumna", Formato::Csv, "pregunta,correcta,incorrecta1,incorrecta2\nP,a,b,c\n", 5, "", 1,
     "incorrecta3"},
    {"CsvSinCorrecta", Formato::Csv,
     "pregunta,correcta,incorrecta1,incorrecta2,incorrecta3\nP,a,b,c,d\nQ,,b,c,d\n", 5, "", 3, "correcta"},
    {"CsvCeldaDeVariasLineas", Formato::Csv,
     "pregunta,correcta,incorrecta1,incorrecta2,incorrecta3\n\"Uno\nDos\",a,b,c,d\nP,#####,b,c,\n", 4, "", 4,
     "2 respuestas incorrectas"},
};

// Each instance is named after its case's nombre by the generator passed to
// INSTANTIATE_TEST_SUITE_P.
class FuentesDeReactivos : public testing::TestWithParam<Caso>
{};

// Faults from reading come before faults from writing the bank, so front() is the reader's fault
// when there is one. On success, every bank line must have a matching source line in origen.
TEST_P(FuentesDeReactivos, EscribenElBancoONombranLaLinea)
{
    const Caso& caso = GetParam();
    const LecturaReactivos lectura = Lee(caso.formato, caso.fuente);
    const BancoDeFuente banco = EscribeBancoDeFuente(lectura.reactivos, caso.cantOpciones);
    std::vector<FallaFuente> fallas = lectura.fallas;
    fallas.insert(fallas.end(), banco.fallas.begin(), banco.fallas.end());
    if (caso.falla.empty()) {
        // The streamed message is evaluated only when the assertion fails, that is when fallas is
        // non-empty, so front() is valid there.
        ASSERT_TRUE(fallas.empty()) << fallas.front().linea << ": " << fallas.front().texto;
        EXPECT_EQ(Une(banco.lineas), caso.banco);
        ASSERT_EQ(banco.origen.size(), banco.lineas.size());
    } else {
        ASSERT_FALSE(fallas.empty()) << Une(banco.lineas);
        EXPECT_EQ(fallas.front().linea, caso.lineaFalla) << fallas.front().texto;
        EXPECT_NE(fallas.front().texto.find(caso.falla), std::string::npos) << fallas.front().texto;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, FuentesDeReactivos, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& info) {
                             return std::string(info.param.nombre);
                         });

// A CSV question whose whole text is ##### must not come out equal to the separator line, so the
// writer turns its first # into the entity &#35;.
TEST(BancoDeFuente, UnaLineaIgualAlDelimitadorSeEscribeConEntidad)
{
    const auto lectura =
        LeeCsvReactivos("pregunta,correcta,incorrecta1,incorrecta2,incorrecta3\n#####,a,b,c,d\n");
    const BancoDeFuente banco = EscribeBancoDeFuente(lectura.reactivos, 5);
    ASSERT_GE(banco.lineas.size(), 2u);
    EXPECT_EQ(banco.lineas[1], "&#35;####");
    // Every line of the item comes from the CSV's line 2.
    for (const int origen : banco.origen) {
        EXPECT_EQ(origen, 2);
    }
}

} // namespace
