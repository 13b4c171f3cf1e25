/*
 * Rewrites HTML tag by tag in one pass. NormalizaHtml copies text and comments, hands the inside
 * of each tag to LeeEtiqueta, and lets CorrigeFont or CorrigeTable change the parsed attributes.
 * It writes the tag back with EscribeEtiqueta only when something changed, so untouched tags keep
 * their exact bytes. A stack of open tables tracks whether each one has had a row yet.
 */
#include "core/results/NormalizaHtml.h"

#include "core/datafiles/Cp1252.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace talvori {

namespace {

bool EsLetra(char c)
{
    // Casting to unsigned char keeps Windows-1252 bytes above 127 valid arguments for
    // std::isalpha.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool EsEspacio(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

bool SeisDigitosHex(std::string_view valor)
{
    // "FF0000" qualifies, but "#FF0000" has seven characters and is left alone, so a colour that
    // already has "#" never gets a second one.
    return valor.size() == 6 &&
           std::all_of(valor.begin(), valor.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

struct Atributo
{
    std::string nombre;
    std::optional<std::string> valor;
    char comilla = 0; // '"', '\'' or 0 when the value was written bare
};

// A start or end tag read from between "<" and ">".
struct Etiqueta
{
    bool cierre = false;
    std::string nombre; // as written
    // Kept for the comparisons, which ignore case; nombre is what gets written back.
    std::string nombreMayusculas;
    std::vector<Atributo> atributos;
    std::string resto; // what followed the attributes, such as a closing "/"
};

Etiqueta LeeEtiqueta(std::string_view interior)
{
    Etiqueta etiqueta;
    std::size_t i = 0;
    if (i < interior.size() && interior[i] == '/') {
        etiqueta.cierre = true;
        ++i;
    }
    const std::size_t inicioNombre = i;
    // "<BR/>" gives the name "BR" and, below, resto "/".
    while (i < interior.size() && !EsEspacio(interior[i]) && interior[i] != '/') {
        ++i;
    }
    etiqueta.nombre = std::string(interior.substr(inicioNombre, i - inicioNombre));
    etiqueta.nombreMayusculas = MayusculasCp1252(etiqueta.nombre);
    while (i < interior.size()) {
        while (i < interior.size() && EsEspacio(interior[i])) {
            ++i;
        }
        if (i >= interior.size()) {
            break;
        }
        // For example, "<IMG SRC=a.gif />" keeps "/" as resto; a stray "=" here also ends the
        // attributes.
        if (interior[i] == '/' || interior[i] == '=') {
            etiqueta.resto = std::string(interior.substr(i));
            break;
        }
        Atributo atributo;
        const std::size_t inicio = i;
        while (i < interior.size() && !EsEspacio(interior[i]) && interior[i] != '=' && interior[i] != '/') {
            ++i;
        }
        atributo.nombre = std::string(interior.substr(inicio, i - inicio));
        // Blanks may surround "="; with no "=", the attribute has no value, as with a bare BORDER.
        std::size_t j = i;
        while (j < interior.size() && EsEspacio(interior[j])) {
            ++j;
        }
        if (j < interior.size() && interior[j] == '=') {
            ++j;
            while (j < interior.size() && EsEspacio(interior[j])) {
                ++j;
            }
            if (j < interior.size() && (interior[j] == '"' || interior[j] == '\'')) {
                atributo.comilla = interior[j];
                // A missing closing quote takes the value to the end of the tag.
                const std::size_t fin = interior.find(atributo.comilla, j + 1);
                const std::size_t hasta = fin == std::string_view::npos ? interior.size() : fin;
                atributo.valor = std::string(interior.substr(j + 1, hasta - j - 1));
                i = fin == std::string_view::npos ? interior.size() : fin + 1;
            } else {
                const std::size_t inicioValor = j;
                // A bare value runs to the next blank, so it may hold '/' or '='.
                while (j < interior.size() && !EsEspacio(interior[j])) {
                    ++j;
                }
                atributo.valor = std::string(interior.substr(inicioValor, j - inicioValor));
                i = j;
            }
        }
        etiqueta.atributos.push_back(std::move(atributo));
    }
    return etiqueta;
}

std::string EscribeEtiqueta(const Etiqueta& etiqueta)
{
    // Parts are rejoined with single spaces, which is why unchanged tags are copied instead of
    // rebuilt.
    std::string texto = etiqueta.cierre ? "</" : "<";
    texto += etiqueta.nombre;
    for (const Atributo& atributo : etiqueta.atributos) {
        texto += ' ';
        texto += atributo.nombre;
        if (atributo.valor) {
            texto += '=';
            if (atributo.comilla != 0) {
                texto += atributo.comilla;
            }
            texto += *atributo.valor;
            if (atributo.comilla != 0) {
                texto += atributo.comilla;
            }
        }
    }
    if (!etiqueta.resto.empty()) {
        texto += ' ';
        texto += etiqueta.resto;
    }
    texto += '>';
    return texto;
}

bool TieneAtributo(const Etiqueta& etiqueta, std::string_view nombre)
{
    // nombre must be given in upper case, because only the attribute names are converted.
    return std::any_of(etiqueta.atributos.begin(), etiqueta.atributos.end(),
                       [nombre](const Atributo& a) { return MayusculasCp1252(a.nombre) == nombre; });
}

// True when the tag was changed.
bool CorrigeFont(Etiqueta& etiqueta)
{
    bool cambio = false;
    // NAME turns into FACE only when the tag has no FACE, so no second FACE appears. For example,
    // <FONT NAME=Arial COLOR=FF0000> becomes <FONT FACE=Arial COLOR=#FF0000>.
    const bool tieneFace = TieneAtributo(etiqueta, "FACE");
    for (Atributo& atributo : etiqueta.atributos) {
        const std::string nombre = MayusculasCp1252(atributo.nombre);
        if (nombre == "COLOR" && atributo.valor && SeisDigitosHex(*atributo.valor)) {
            atributo.valor = "#" + *atributo.valor;
            cambio = true;
        } else if (nombre == "NAME" && !tieneFace) {
            atributo.nombre = "FACE";
            cambio = true;
        }
    }
    return cambio;
}

bool CorrigeTable(Etiqueta& etiqueta)
{
    bool cambio = false;
    for (Atributo& atributo : etiqueta.atributos) {
        // A bare BORDER is written back as BORDER=1, with no quotes.
        if (MayusculasCp1252(atributo.nombre) == "BORDER" && !atributo.valor) {
            atributo.valor = "1";
            cambio = true;
        }
    }
    return cambio;
}

} // namespace

std::string NormalizaHtml(std::string_view html)
{
    std::string resultado;
    resultado.reserve(html.size() + html.size() / 16);
    // One entry per open table: true until its first row or cell.
    std::vector<bool> tablaSinFila;
    std::size_t i = 0;
    while (i < html.size()) {
        const std::size_t abre = html.find('<', i);
        if (abre == std::string_view::npos) {
            resultado.append(html.substr(i));
            break;
        }
        resultado.append(html.substr(i, abre - i));
        // A comment is copied whole, including any tags inside it; one without "-->" runs to the
        // end of the input.
        if (html.substr(abre, 4) == "<!--") {
            const std::size_t fin = html.find("-->", abre + 4);
            const std::size_t hasta = fin == std::string_view::npos ? html.size() : fin + 3;
            resultado.append(html.substr(abre, hasta - abre));
            i = hasta;
            continue;
        }
        // Only a letter or "/" after "<" starts a tag, so "<3", "< B" and "<!DOCTYPE" pass as
        // text, as does a "<" never followed by ">".
        const bool esEtiqueta = abre + 1 < html.size() && (EsLetra(html[abre + 1]) || html[abre + 1] == '/');
        const std::size_t cierra = esEtiqueta ? html.find('>', abre) : std::string_view::npos;
        if (cierra == std::string_view::npos) {
            // A lone "<" is text.
            resultado += '<';
            i = abre + 1;
            continue;
        }
        const std::string_view original = html.substr(abre, cierra - abre + 1);
        Etiqueta etiqueta = LeeEtiqueta(html.substr(abre + 1, cierra - abre - 1));
        bool cambio = false;
        const std::string& nombre = etiqueta.nombreMayusculas;
        if (etiqueta.cierre) {
            // Surplus "</TABLE>" tags change nothing, and other end tags just pass through.
            if (nombre == "TABLE" && !tablaSinFila.empty()) {
                tablaSinFila.pop_back();
            }
        } else if (nombre == "FONT") {
            cambio = CorrigeFont(etiqueta);
        } else if (nombre == "TABLE") {
            cambio = CorrigeTable(etiqueta);
            // Each nested table pushes its own entry, and the outer table's flag applies again
            // once the inner one closes.
            tablaSinFila.push_back(true);
        } else if (nombre == "TR") {
            if (!tablaSinFila.empty()) {
                tablaSinFila.back() = false;
            }
        } else if (nombre == "TD" || nombre == "TH") {
            // For example, "<TABLE><TD>x" becomes "<TABLE><TR><TD>x"; clearing the flag limits the
            // added TR to the first cell.
            if (!tablaSinFila.empty() && tablaSinFila.back()) {
                resultado += "<TR>";
                tablaSinFila.back() = false;
            }
        }
        if (cambio) {
            resultado += EscribeEtiqueta(etiqueta);
        } else {
            resultado.append(original);
        }
        i = cierra + 1;
    }
    return resultado;
}

} // namespace talvori
