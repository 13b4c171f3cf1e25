/*
 * Parses Aiken-format text into questions one line at a time, with a small state machine kept in
 * LectorAiken's members. Procesa collects question lines in m_pregunta, option lines in m_opciones
 * and the ANSWER letter in m_letra. Cierra ends the question under way at a blank line, at a
 * stimulus comment, at the end of the text, or at any new line after ANSWER. Termina checks that
 * question and turns it into a ReactivoFuente. Limpia then resets the state, and the stimulus is
 * dropped only once a question has actually closed.
 */
#include "core/sources/LeeAiken.h"

#include "core/sources/TextoFuente.h"

#include <optional>

namespace talvori {

namespace {

struct OpcionAiken
{
    char letra = 0;
    std::string texto;
};

// "A. text" or "A) text": the letter and the text, or nothing.
std::optional<OpcionAiken> OpcionDeLinea(const std::string& linea)
{
    // An option needs a capital letter, "." or ")" and then a blank or tab: "A." alone or "a. x"
    // is not an option.
    if (linea.size() < 3 || linea[0] < 'A' || linea[0] > 'Z' || (linea[1] != '.' && linea[1] != ')') ||
        (linea[2] != ' ' && linea[2] != '\t')) {
        return std::nullopt;
    }
    return OpcionAiken{linea[0], Recorta(std::string_view(linea).substr(3))};
}

// "ANSWER: B" (any letter case, blanks allowed around the colon): the rest after the colon.
std::optional<std::string> RespuestaDeLinea(const std::string& linea)
{
    // Only the keyword ignores letter case; the text after the colon is returned as written. A
    // line shorter than six characters gives a shorter prefix, which cannot match.
    if (MayusculasAscii(linea.substr(0, 6)) != "ANSWER") {
        return std::nullopt;
    }
    const std::string resto = Recorta(std::string_view(linea).substr(6));
    if (resto.empty() || resto.front() != ':') {
        return std::nullopt;
    }
    return Recorta(std::string_view(resto).substr(1));
}

class LectorAiken
{
public:
    LecturaReactivos Lee(std::string_view texto)
    {
        // Line numbers count from 1 in the text without its byte-order mark, and each line is
        // trimmed before Procesa sees it.
        const auto lineas = LineasDeTexto(SinMarcaDeOrden(texto));
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            Procesa(static_cast<int>(i) + 1, Recorta(lineas[i]));
        }
        Cierra();
        return std::move(m_lectura);
    }

private:
    void Procesa(int numero, const std::string& linea)
    {
        std::string estimulo;
        // Stimulus comments are tested before the general "//" remark, since they also start with
        // "//". A stimulus comment closes the question under way, so the stimulus applies to the
        // next question.
        if (EsComentarioEstimulo(linea, estimulo)) {
            Cierra();
            m_estimulo = estimulo;
            return;
        }
        if (linea.starts_with("//")) {
            return;
        }
        if (linea.empty()) {
            Cierra();
            return;
        }
        // Any line after ANSWER starts a new question, even when no blank line separates the two.
        if (m_respondida) {
            Cierra();
        }
        if (const auto respuesta = RespuestaDeLinea(linea)) {
            Responde(numero, *respuesta);
            return;
        }
        // A line shaped like an option counts as one only once question text exists; before that,
        // "A. Which…" is read as question text.
        if (const auto opcion = OpcionDeLinea(linea); opcion && !m_pregunta.empty()) {
            m_opciones.push_back(*opcion);
            return;
        }
        // Once options have begun, plain text cannot continue the question. Marking it invalid
        // makes Cierra drop it without a second fault from Termina.
        if (!m_opciones.empty()) {
            Falla(numero, "después de las opciones se espera otra opción («C. texto») o «ANSWER: letra»");
            m_invalida = true;
            return;
        }
        if (m_pregunta.empty()) {
            m_inicio = numero;
        } else {
            // Question lines are joined with an HTML break plus a newline, and each line is
            // escaped so &, < and > show as written.
            m_pregunta += "<BR>\n";
        }
        m_pregunta += EscapaHtml(linea);
    }

    void Responde(int numero, const std::string& letras)
    {
        // m_respondida is set even when the answer is rejected, so the next line still closes this
        // question.
        m_respondida = true;
        m_lineaRespuesta = numero;
        if (m_pregunta.empty()) {
            Falla(numero, "«ANSWER:» sin pregunta antes");
            m_invalida = true;
            return;
        }
        if (letras.size() != 1 || letras[0] < 'A' || letras[0] > 'Z') {
            Falla(numero,
                  "la respuesta debe ser una sola letra de las opciones (una sola respuesta correcta), "
                  "no «" +
                      letras + "»");
            m_invalida = true;
            return;
        }
        m_letra = letras[0];
    }

    // Ends the question under way, if any: a whole one becomes a question, a half one a fault.
    void Cierra()
    {
        // With nothing gathered there is only a reset, and Limpia(false) keeps a stimulus waiting
        // for the next question across blank lines.
        if (m_pregunta.empty() && !m_respondida) {
            Limpia(false);
            return;
        }
        // An invalid question has already been reported, so only a valid one goes through
        // Termina's checks.
        if (!m_invalida) {
            Termina();
        }
        Limpia(true);
    }

    void Termina()
    {
        if (!m_respondida) {
            Falla(m_inicio, "la pregunta no tiene «ANSWER: letra» con su respuesta correcta");
            return;
        }
        if (m_opciones.empty()) {
            Falla(m_inicio, "la pregunta no tiene opciones («A. texto»)");
            return;
        }
        ReactivoFuente reactivo{m_inicio, m_pregunta, {}, {}, m_estimulo};
        // Options must run A, B, C… with no gap: A, B, D fails with "falta la C". The option
        // matching m_letra becomes correcta, and the others stay incorrectas in their order.
        char esperada = 'A';
        bool hallada = false;
        for (const auto& opcion : m_opciones) {
            if (opcion.letra != esperada) {
                Falla(m_inicio,
                      std::string("las opciones deben ir en orden A, B, C...: falta la ") + esperada);
                return;
            }
            ++esperada;
            if (opcion.letra == m_letra) {
                reactivo.correcta = EscapaHtml(opcion.texto);
                hallada = true;
            } else {
                reactivo.incorrectas.push_back(EscapaHtml(opcion.texto));
            }
        }
        // Example: options A to C with "ANSWER: D" is reported at the ANSWER line, not at the
        // question's first line.
        if (!hallada) {
            Falla(m_lineaRespuesta, std::string("la respuesta ") + m_letra + " no es una de las opciones");
            return;
        }
        m_lectura.reactivos.push_back(std::move(reactivo));
    }

    void Limpia(bool usaEstimulo)
    {
        m_pregunta.clear();
        m_opciones.clear();
        m_respondida = false;
        m_invalida = false;
        m_letra = 0;
        if (usaEstimulo) {
            m_estimulo.clear();
        }
    }

    void Falla(int linea, std::string texto) { m_lectura.fallas.push_back({linea, std::move(texto)}); }

    LecturaReactivos m_lectura;
    std::string m_pregunta;
    std::vector<OpcionAiken> m_opciones;
    std::string m_estimulo;
    // m_inicio is the first question line, used for most faults; m_lineaRespuesta is the ANSWER
    // line, used when the letter matches no option.
    int m_inicio = 0;
    int m_lineaRespuesta = 0;
    char m_letra = 0;
    bool m_respondida = false;
    bool m_invalida = false;
};

} // namespace

LecturaReactivos LeeAiken(std::string_view texto)
{
    return LectorAiken().Lee(texto);
}

} // namespace talvori
