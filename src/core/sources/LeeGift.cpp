/*
 * Reads multiple-choice questions from GIFT-format text. Lee walks the lines and tracks brace
 * depth, so blank lines, remarks, $CATEGORY lines and stimulus comments end or separate questions
 * only when they are outside braces. All other lines gather into a Bloque that remembers each
 * character's source line. Termina passes a finished Bloque to Interpreta, which removes an
 * optional ::title:: and [format] tag, splits the stem from the {…} answers and lets LeeRespuestas
 * accept one "=" answer and any number of "~" ones. True/false, numeric, matching and
 * partial-credit forms become faults naming their line.
 */
#include "core/sources/LeeGift.h"

#include "core/sources/TextoFuente.h"

#include <cstdlib>

namespace talvori {

namespace {

// These are the characters a backslash makes literal. A backslash before n is handled on its own
// as a line break.
constexpr std::string_view Escapables = "~=#{}:\\";

// One question's text with the line of each character, so that a fault names its line.
struct Bloque
{
    std::string texto;
    std::vector<int> lineas;

    // The position is clamped, so a position past the end, such as cierra + 1, names the last
    // line; an empty block gives 0.
    int LineaEn(std::size_t posicion) const
    {
        return lineas.empty() ? 0 : lineas[std::min(posicion, lineas.size() - 1)];
    }
};

// Counts the backslashes just before the position, and an odd count means escaped. One backslash
// before "{" escapes it, two escape each other and leave the brace real, and three escape it
// again.
bool Escapado(const std::string& texto, std::size_t posicion)
{
    std::size_t barras = 0;
    while (posicion > barras && texto[posicion - barras - 1] == '\\') {
        ++barras;
    }
    return barras % 2 == 1;
}

// The first unescaped one of the characters from a position, or npos.
std::size_t BuscaSinEscape(const std::string& texto, std::string_view caracteres, std::size_t desde = 0)
{
    // The search is linear and calls Escapado for each candidate character.
    for (std::size_t i = desde; i < texto.size(); ++i) {
        if (caracteres.find(texto[i]) != std::string_view::npos && !Escapado(texto, i)) {
            return i;
        }
    }
    return std::string::npos;
}

// The text with its escapes resolved; line breaks of the source become blanks, "\n" a break.
std::string SinEscapes(std::string_view texto)
{
    std::string plano;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        // A backslash before any other character, or at the very end, is kept as it is.
        if (c == '\\' && i + 1 < texto.size()) {
            const char siguiente = texto[i + 1];
            if (siguiente == 'n') {
                plano.push_back('\n');
                ++i;
                continue;
            }
            if (Escapables.find(siguiente) != std::string_view::npos) {
                plano.push_back(siguiente);
                ++i;
                continue;
            }
        }
        // Source line breaks become blanks, so a question written over several lines reads as one
        // paragraph; only an escaped n breaks the line.
        plano.push_back(c == '\n' ? ' ' : c);
    }
    return plano;
}

// Plain text made HTML, a "\n" of the source as a line break.
std::string ComoHtml(const std::string& plano, bool esHtml)
{
    // HTML-format text is trimmed and otherwise kept as written. Plain text is escaped first, and
    // its breaks are then turned into <BR> so the tag itself is not escaped.
    const std::string recortado = Recorta(plano);
    if (esHtml) {
        return recortado;
    }
    std::string html;
    for (const char c : EscapaHtml(recortado)) {
        html += c == '\n' ? std::string("<BR>\n") : std::string(1, c);
    }
    return html;
}

class LectorGift
{
public:
    LecturaReactivos Lee(std::string_view texto)
    {
        const auto lineas = LineasDeTexto(SinMarcaDeOrden(texto));
        // Counts unescaped braces across lines. The count is floored at 0, so a stray "}" cannot
        // make later blank lines seem to be outside braces too early.
        int llaves = 0;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            const int numero = static_cast<int>(i) + 1;
            const std::string recortada = Recorta(lineas[i]);
            // Inside braces, blank lines, remarks and category lines stay part of the question
            // instead of ending it.
            if (llaves == 0 && Fuera(recortada)) {
                continue;
            }
            // The untrimmed line is added, so positions in the block match the characters that the
            // brace count scanned.
            Agrega(numero, lineas[i]);
            for (std::size_t j = 0; j < lineas[i].size(); ++j) {
                const char c = lineas[i][j];
                if ((c == '{' || c == '}') && !Escapado(lineas[i], j)) {
                    llaves += c == '{' ? 1 : -1;
                }
            }
            llaves = std::max(llaves, 0);
        }
        Termina();
        return std::move(m_lectura);
    }

private:
    // Lines outside a question's braces that are not part of it: blanks end a question; remarks,
    // categories and stimulus comments stand alone. True when the line was one of them.
    bool Fuera(const std::string& recortada)
    {
        std::string estimulo;
        if (EsComentarioEstimulo(recortada, estimulo)) {
            Termina();
            m_estimulo = estimulo;
            return true;
        }
        if (recortada.empty()) {
            Termina();
            return true;
        }
        if (recortada.starts_with("//")) {
            return true;
        }
        if (MayusculasAscii(recortada).starts_with("$CATEGORY")) {
            Termina();
            return true;
        }
        return false;
    }

    void Agrega(int numero, const std::string& linea)
    {
        // The separating newline takes the number of the line that follows, so Bloque.lineas keeps
        // one entry per character of texto.
        if (!m_bloque.texto.empty()) {
            m_bloque.texto.push_back('\n');
            m_bloque.lineas.push_back(numero);
        }
        m_bloque.texto += linea;
        m_bloque.lineas.insert(m_bloque.lineas.end(), linea.size(), numero);
    }

    void Termina()
    {
        // The stimulus is cleared only after a question was interpreted, so a stimulus comment
        // followed by blank lines still applies to the next question.
        if (!m_bloque.texto.empty()) {
            Interpreta(m_bloque);
            m_estimulo.clear();
        }
        m_bloque = Bloque{};
    }

    void Falla(int linea, std::string texto) { m_lectura.fallas.push_back({linea, std::move(texto)}); }

    void Interpreta(const Bloque& bloque)
    {
        const std::string& texto = bloque.texto;
        const int inicio = bloque.LineaEn(0);
        std::size_t desde = texto.find_first_not_of(" \t\n");
        if (desde == std::string::npos) {
            return;
        }
        // Example: "::Q1:: Cuánto es 2+2? {=4 ~3 ~5}" skips to just after the second "::", and the
        // stem runs up to the "{". The title's end is found without regard to escapes.
        if (texto.compare(desde, 2, "::") == 0) {
            const std::size_t cierre = texto.find("::", desde + 2);
            if (cierre == std::string::npos) {
                Falla(inicio, "el título «::…::» de la pregunta no se cierra");
                return;
            }
            desde = cierre + 2;
        }
        const std::size_t abre = BuscaSinEscape(texto, "{", desde);
        if (abre == std::string::npos) {
            Falla(inicio, "la pregunta no tiene sus respuestas entre llaves «{=correcta ~incorrecta}»");
            return;
        }
        // Only the first unescaped "}" after "{" closes the answers; anything after it is handled
        // as trailing text.
        const std::size_t cierra = BuscaSinEscape(texto, "}", abre + 1);
        if (cierra == std::string::npos) {
            Falla(bloque.LineaEn(abre), "la llave «{» de las respuestas no se cierra");
            return;
        }
        std::string enunciado = Recorta(std::string_view(texto).substr(desde, abre - desde));
        const std::string despues = Recorta(std::string_view(texto).substr(cierra + 1));
        bool esHtml = false;
        // A known format tag is removed, and only [HTML] keeps the text as HTML. Any other
        // bracketed start, or a "[" with no "]", stays part of the stem.
        if (enunciado.starts_with("[")) {
            const std::size_t fin = enunciado.find(']');
            const std::string formato =
                MayusculasAscii(enunciado.substr(0, fin == std::string::npos ? 0 : fin + 1));
            if (formato == "[HTML]" || formato == "[MOODLE]" || formato == "[PLAIN]" ||
                formato == "[MARKDOWN]") {
                esHtml = formato == "[HTML]";
                enunciado = Recorta(std::string_view(enunciado).substr(fin + 1));
            }
        }
        std::string pregunta = SinEscapes(enunciado);
        // Text after "}" makes a missing-word question: "México {=es ~no es} grande" becomes
        // "México _____ grande".
        if (!Recorta(despues).empty()) {
            // "Missing word" questions: the answers stand for the blank in the text.
            pregunta += " _____ " + SinEscapes(despues);
        }
        if (Recorta(pregunta).empty()) {
            Falla(inicio, "la pregunta no tiene texto");
            return;
        }
        // The stimulus comes from the last stimulus comment seen outside braces before this
        // question.
        ReactivoFuente reactivo{inicio, ComoHtml(pregunta, esHtml), {}, {}, m_estimulo};
        if (LeeRespuestas(bloque, abre + 1, cierra, esHtml, reactivo)) {
            m_lectura.reactivos.push_back(std::move(reactivo));
        }
    }

    bool LeeRespuestas(const Bloque& bloque, std::size_t desde, std::size_t hasta, bool esHtml,
                       ReactivoFuente& reactivo)
    {
        const std::string respuestas = bloque.texto.substr(desde, hasta - desde);
        const int linea = bloque.LineaEn(desde);
        // This text serves only to spot other kinds of question: empty braces, T, F, TRUE or
        // FALSE, or a leading "#" for a numeric answer.
        const std::string resumen = MayusculasAscii(Recorta(SinEscapes(respuestas)));
        if (resumen.empty() || resumen == "T" || resumen == "F" || resumen == "TRUE" || resumen == "FALSE" ||
            resumen.starts_with("#")) {
            Falla(linea,
                  "solo se admiten preguntas de opción múltiple ({=correcta ~incorrecta …}); esta es de "
                  "otro tipo");
            return false;
        }
        std::size_t marca = BuscaSinEscape(respuestas, "=~");
        // Text before the first mark, as in "{4 =cuatro}", is rejected.
        if (marca == std::string::npos || !Recorta(respuestas.substr(0, marca)).empty()) {
            Falla(linea, "cada respuesta empieza con «=» (la correcta) o «~» (una incorrecta)");
            return false;
        }
        int correctas = 0;
        while (marca != std::string::npos) {
            // Each answer runs from just after its mark to the next unescaped "=" or "~"; an
            // escaped one stays inside the answer text.
            const std::size_t siguiente = BuscaSinEscape(respuestas, "=~", marca + 1);
            std::string respuesta = respuestas.substr(
                marca + 1, siguiente == std::string::npos ? std::string::npos : siguiente - marca - 1);
            const int lineaRespuesta = bloque.LineaEn(desde + marca);
            // An unescaped "#" starts feedback, which is cut off before the answer is used.
            if (const std::size_t comentario = BuscaSinEscape(respuesta, "#");
                comentario != std::string::npos) {
                respuesta.erase(comentario);
            }
            if (respuesta.find("->") != std::string::npos) {
                Falla(lineaRespuesta,
                      "las preguntas de relacionar («->») no se admiten: solo opción múltiple");
                return false;
            }
            bool esCorrecta = respuestas[marca] == '=';
            std::string limpia = Recorta(respuesta);
            // A "%weight%" prefix is allowed only when it does not give partial credit. "~%100%4"
            // counts as right, while "~%50%4" or an unclosed "%50" is a fault. A weight that atoi
            // reads as 0 or below, including non-numeric text, leaves the "=" or "~" mark to
            // decide.
            if (limpia.starts_with("%")) {
                const std::size_t fin = limpia.find('%', 1);
                const int peso = fin == std::string::npos ? 0 : std::atoi(limpia.substr(1, fin - 1).c_str());
                if (fin == std::string::npos || (peso > 0 && peso < 100)) {
                    Falla(lineaRespuesta,
                          "las respuestas con puntaje parcial («~%50%») no se admiten: una sola "
                          "correcta («=») y las demás incorrectas («~»)");
                    return false;
                }
                esCorrecta = esCorrecta || peso == 100;
                limpia = Recorta(std::string_view(limpia).substr(fin + 1));
            }
            const std::string html = ComoHtml(SinEscapes(limpia), esHtml);
            if (html.empty()) {
                Falla(lineaRespuesta, "una respuesta está vacía");
                return false;
            }
            if (esCorrecta) {
                ++correctas;
                reactivo.correcta = html;
            } else {
                reactivo.incorrectas.push_back(html);
            }
            marca = siguiente;
        }
        // Exactly one right answer is required. With two, the later one has already overwritten
        // correcta, but the question is dropped anyway.
        if (correctas != 1) {
            Falla(linea, correctas == 0 ? "la pregunta no tiene respuesta correcta («=…»)"
                                        : "la pregunta tiene " + std::to_string(correctas) +
                                              " respuestas correctas («=»); debe tener una sola");
            return false;
        }
        return true;
    }

    LecturaReactivos m_lectura;
    Bloque m_bloque;
    std::string m_estimulo;
};

} // namespace

LecturaReactivos LeeGift(std::string_view texto)
{
    return LectorGift().Lee(texto);
}

} // namespace talvori
