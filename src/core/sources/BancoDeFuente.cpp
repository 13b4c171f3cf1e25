/*
 * Turns parsed questions into the lines of a bank file in Windows-1252, and keeps for each line
 * the source line it came from. EscribeBancoDeFuente numbers the questions from 1 and passes each
 * one to an Escritor. The Escritor builds a whole item in a scratch BancoDeFuente and copies it
 * into the shared result only when every line converted. Faults from every question go straight
 * into that result's fallas, so a faulty question adds faults but no lines. Bloque splits each
 * text into lines and closes it with the delimiter, and Agrega converts each line and records its
 * origin.
 */
#include "core/sources/BancoDeFuente.h"

#include "core/datafiles/Cp1252.h"

#include <array>
#include <cstdio>

namespace talvori {

namespace {

constexpr std::string_view Delimitador = "#####";
// With this many options, the fifth is the fixed "don't know" text written by the code, so only
// three wrong answers are taken from the question.
constexpr int OpcionesConNoSe = 5;

// Formats a code point as "U+" and at least four upper-case hex digits for fault messages: 0x3C0
// gives "U+03C0".
std::string CodigoU(char32_t codigo)
{
    std::array<char, 16> texto{};
    std::snprintf(texto.data(), texto.size(), "U+%04X", static_cast<unsigned>(codigo));
    return texto.data();
}

class Escritor
{
public:
    explicit Escritor(int cantOpciones) : m_cantOpciones(cantOpciones) {}

    void Escribe(const ReactivoFuente& reactivo, int numero)
    {
        // Example: CANT_OPCIONES 4 needs 3 wrong answers, 5 also needs 3 because option 5 is added
        // below, and 3 needs 2.
        const int incorrectas = m_cantOpciones == OpcionesConNoSe ? 3 : m_cantOpciones - 1;
        if (static_cast<int>(reactivo.incorrectas.size()) != incorrectas) {
            Falla(reactivo.linea,
                  "la pregunta tiene " + std::to_string(reactivo.incorrectas.size()) +
                      " respuestas incorrectas y con CANT_OPCIONES=" + std::to_string(m_cantOpciones) +
                      " lleva " + std::to_string(incorrectas) +
                      (m_cantOpciones == OpcionesConNoSe ? " (la quinta opción es «No lo sé»)" : ""));
            return;
        }
        // The header line is comma-separated with the stimulus as field 5, so a comma inside it
        // would shift the fields.
        if (reactivo.estimulo.find(',') != std::string::npos) {
            Falla(reactivo.linea, "el nombre del estímulo «" + reactivo.estimulo + "» no puede tener comas");
            return;
        }
        BancoDeFuente item;
        // The header is "R<n>,,,,<stimulus>" with fields 2 to 4 empty. Each call is written as
        // "step && bien" so every later block is still converted and every fault is reported after
        // the first failure.
        bool bien = Agrega(item, reactivo.linea, "R" + std::to_string(numero) + ",,,," + reactivo.estimulo);
        bien = Bloque(item, reactivo.linea, reactivo.pregunta) && bien;
        bien = Bloque(item, reactivo.linea, reactivo.correcta) && bien;
        for (const auto& incorrecta : reactivo.incorrectas) {
            bien = Bloque(item, reactivo.linea, incorrecta) && bien;
        }
        if (m_cantOpciones == OpcionesConNoSe) {
            bien = Bloque(item, reactivo.linea, "No lo s\xC3\xA9") && bien;
        }
        // Only a fully converted item reaches the bank, so lineas and origen stay the same length
        // and line up.
        if (bien) {
            m_banco.lineas.insert(m_banco.lineas.end(), item.lineas.begin(), item.lineas.end());
            m_banco.origen.insert(m_banco.origen.end(), item.origen.begin(), item.origen.end());
        }
    }

    // Moves the accumulated bank out, so it belongs after the last Escribe.
    BancoDeFuente Resultado() { return std::move(m_banco); }

private:
    // One text as the lines of a block, then the delimiter. A line that would read as the
    // delimiter is written with its first "#" as an entity, which the viewer shows the same.
    bool Bloque(BancoDeFuente& item, int linea, const std::string& html)
    {
        bool bien = true;
        std::size_t inicio = 0;
        while (true) {
            // Example: "a\n#####\nb" gives "a", "&#35;####", "b" and then the closing "#####".
            // Only a line exactly equal to the delimiter is altered, and a text ending in '\n'
            // yields a final empty line.
            const std::size_t salto = html.find('\n', inicio);
            std::string parte =
                html.substr(inicio, salto == std::string::npos ? std::string::npos : salto - inicio);
            if (parte == Delimitador) {
                parte = "&#35;" + parte.substr(1);
            }
            bien = Agrega(item, linea, parte) && bien;
            if (salto == std::string::npos) {
                break;
            }
            inicio = salto + 1;
        }
        return Agrega(item, linea, std::string(Delimitador)) && bien;
    }

    bool Agrega(BancoDeFuente& item, int linea, const std::string& utf8)
    {
        // A character missing from Windows-1252 is told apart from malformed UTF-8, and its code
        // point is named so the author can write it as an entity.
        ConversionUtf8 conversion = Utf8ACp1252Exacto(utf8);
        if (conversion.falla == FallaUtf8::FueraDeCp1252) {
            Falla(linea, "el carácter " + CodigoU(conversion.codigo) +
                             " no existe en Windows-1252 (el programa no puede mostrarlo); escríbalo como "
                             "entidad HTML, como &#960; para π");
            return false;
        }
        if (conversion.falla != FallaUtf8::Ninguna) {
            Falla(linea, "el texto no es UTF-8 válido");
            return false;
        }
        item.lineas.push_back(std::move(conversion.texto));
        item.origen.push_back(linea);
        return true;
    }

    // Faults go into the shared bank, not the scratch item, so they survive when the item is
    // dropped.
    void Falla(int linea, std::string texto) { m_banco.fallas.push_back({linea, std::move(texto)}); }

    int m_cantOpciones;
    BancoDeFuente m_banco;
};

} // namespace

BancoDeFuente EscribeBancoDeFuente(const std::vector<ReactivoFuente>& reactivos, int cantOpciones)
{
    Escritor escritor(cantOpciones);
    // The number goes up for every question, including a faulty one, so R<n> matches the
    // question's position in the list.
    int numero = 0;
    for (const auto& reactivo : reactivos) {
        escritor.Escribe(reactivo, ++numero);
    }
    return escritor.Resultado();
}

} // namespace talvori
