/*
 * Checks a settings file, line by line, against a table of the keys the program reads, and spots
 * text that looks like UTF-8 saved as Windows-1252. RevisaClavesDeAjustes tracks the current
 * section from its header lines; ClavesDe gives that section's known keys. For each key line in a
 * known section, an unknown name gets a finding that suggests the nearest known name, measured
 * with Distancia. A known name has its value checked against its type by RevisaValor.
 * BuscaTextoMalCodificado scans bytes on its own, and DescribeTextoMalCodificado words its result.
 */
#include "tools/RevisionAjustes.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/Numeros.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace talvori {

namespace {

enum class Tipo
{
    Texto,
    Entero,
    Booleano,
};

struct Clave
{
    std::string_view seccion;
    std::string_view nombre;
    Tipo tipo;
    // Used only in the finding for a bad integer, to say which value applies instead.
    int porOmision = 0; // integers: what the program uses for a value that is not one
};

// Every key the program reads, by section. DATOn, LETRERO1-9 and L1-L30 are added below.
constexpr std::array<Clave, 53> Claves = {{
    {"CONFIGURACION", "INSTITUCION", Tipo::Texto},
    {"PROTECCION", "C_3", Tipo::Entero, 0},
    {"AUTENTIFICA", "SELLO", Tipo::Texto},
    {"TRAYECTORIAS", "RESPALDO", Tipo::Booleano},
    {"DATOS", "VISIBLES", Tipo::Entero, 5},
    {"DATOS", "POS_ENLACE", Tipo::Entero, 3},
    {"DATOS", "POSICION_CALIF", Tipo::Entero, 0},
    {"CONTROL", "LIMITE", Tipo::Entero, 180},
    {"CONTROL", "GRABAR", Tipo::Entero, 5},
    {"CONTROL", "MAX VISITAS", Tipo::Entero, 3},
    {"CONTROL", "TIENE_LIMITE", Tipo::Booleano},
    {"CONTROL", "UNA_FICHA", Tipo::Booleano},
    {"CONTROL", "PUEDE_CAPTURAR", Tipo::Booleano},
    {"CONTROL", "NOGRABANADA", Tipo::Booleano},
    {"CONTROL", "TUTOR", Tipo::Booleano},
    {"CONTROL", "SOLO_UNA_CARRERA", Tipo::Booleano},
    {"CONTROL", "CARRERA_FIJA", Tipo::Texto},
    {"CONTROL", "ENCRIPTA_FICHAS", Tipo::Booleano},
    {"CONTROL", "GRABA_AL_RESPONDER", Tipo::Texto}, // its value is checked with the program's own keys
    {"CONTROL", "MARCAS", Tipo::Texto},
    {"INTERFACE", "LEYENDA", Tipo::Texto},
    {"INTERFACE", "LEYENDA1", Tipo::Texto},
    {"INTERFACE", "LEYENDA3", Tipo::Texto},
    {"INTERFACE", "BOTON1", Tipo::Texto},
    {"INTERFACE", "BOTON2", Tipo::Texto},
    {"INTERFACE", "BOTON3", Tipo::Texto},
    {"INTERFACE", "ESCALA", Tipo::Texto},
    {"INTERFACE", "TITULO", Tipo::Texto},
    {"INTERFACE", "BOTON_SALIR", Tipo::Texto},
    {"INTERFACE", "ANIO", Tipo::Texto},
    {"PERMUTA", "CANT_REACTIVOS", Tipo::Entero, 0},
    {"PERMUTA", "PERM_REACTIVOS", Tipo::Booleano},
    {"PERMUTA", "PERM_OPCIONES", Tipo::Booleano},
    {"PERMUTA", "PERM_VERSIONES", Tipo::Booleano},
    {"PERMUTA", "VERSIONES", Tipo::Texto},
    {"PERMUTA", "CANT_OPCIONES", Tipo::Entero, 5},
    {"PERMUTA", "OPCIONES_RIGIDAS", Tipo::Entero, 1},
    {"RESULTADOS", "MUESTRA", Tipo::Booleano},
    {"RESULTADOS", "SECCIONES", Tipo::Booleano},
    {"RESULTADOS", "TOTAL", Tipo::Booleano},
    {"RESULTADOS", "PARCIAL", Tipo::Booleano},
    {"RESULTADOS", "NOMSECC", Tipo::Booleano},
    {"RESULTADOS", "IMPRIME", Tipo::Booleano},
    {"RESULTADOS", "ARCH_IMP", Tipo::Texto},
    {"RESULTADOS", "IMP_DEFAULT", Tipo::Booleano},
    {"RESULTADOS", "GRABA_RESULT_RAPIDO", Tipo::Booleano},
    {"RESULTADOS", "MED_PREPA", Tipo::Texto}, // a bad number stops the program: checked with the loading
    {"RESULTADOS", "DESV_PREPA", Tipo::Texto},
    {"RESULTADOS", "COLS", Tipo::Entero, 91},
    {"RESULTADOS", "ROWS", Tipo::Entero, 22},
    {"RESULTADOS", "INCX", Tipo::Entero, 53},
    {"RESULTADOS", "INCY", Tipo::Entero, 0},
    {"RESULTADOS", "REVISION", Tipo::Texto},
}};

std::string T(std::string_view utf8)
{
    return Utf8ACp1252(utf8);
}

// Only ASCII letters are raised, which matches the all-capital names in Claves.
std::string Mayusculas(std::string_view texto)
{
    std::string mayusculas(texto);
    for (char& c : mayusculas) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return mayusculas;
}

// The keys of a section, numbered families included.
std::map<std::string, Clave> ClavesDe(const std::string& seccion)
{
    // Keyed by full name. A section not in the table gives an empty map, which the caller takes as
    // a section to ignore.
    std::map<std::string, Clave> claves;
    for (const Clave& clave : Claves) {
        if (clave.seccion == seccion) {
            claves.emplace(std::string(clave.nombre), clave);
        }
    }
    const auto familia = [&](std::string_view prefijo, int hasta) {
        for (int n = 1; n <= hasta; ++n) {
            // Family members are texts, so any value passes. Names past the range, such as
            // DATO100, count as unknown.
            claves.emplace(std::string(prefijo) + EnteroATexto(n), Clave{seccion, prefijo, Tipo::Texto});
        }
    };
    if (seccion == "DATOS") {
        familia("DATO", 99);
    } else if (seccion == "INTERFACE") {
        familia("LETRERO", 9);
    } else if (seccion == "RESULTADOS") {
        familia("L", 30);
    }
    return claves;
}

// Edit distance: each insertion, deletion or substitution costs 1. It keeps only two rows of
// b.size() + 1 entries each. For example, "LIMTE" against "LIMITE" is 1.
std::size_t Distancia(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> previa(b.size() + 1);
    std::vector<std::size_t> actual(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) {
        previa[j] = j;
    }
    for (std::size_t i = 1; i <= a.size(); ++i) {
        actual[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            actual[j] =
                std::min({previa[j] + 1, actual[j - 1] + 1, previa[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        }
        // After the swap, previa holds the last finished row. When a is empty, the result is
        // b.size().
        std::swap(previa, actual);
    }
    return previa[b.size()];
}

std::string Cercana(const std::string& nombre, const std::map<std::string, Clave>& claves)
{
    std::string mejor;
    std::size_t menor = std::string::npos;
    // The comparison is strictly less, so on a tie the first name in the map's alphabetical order
    // is kept. An empty map would give "".
    for (const auto& [conocida, clave] : claves) {
        const std::size_t distancia = Distancia(Mayusculas(nombre), conocida);
        if (distancia < menor) {
            menor = distancia;
            mejor = conocida;
        }
    }
    return mejor;
}

std::string Cita(const std::string& texto)
{
    // Values longer than 60 bytes are cut to keep the message short.
    return T("«") + texto.substr(0, 60) + T("»");
}

std::optional<Hallazgo> RevisaValor(const Clave& clave, const std::string& nombre, const std::string& valor,
                                    const std::string& archivo, int linea)
{
    // An empty value such as "LIMITE=" is never reported.
    if (valor.empty()) {
        return std::nullopt;
    }
    // The match is exact and case-sensitive: "true" and "SI" are both reported.
    if (clave.tipo == Tipo::Booleano && valor != "TRUE" && valor != "FALSE") {
        return Hallazgo{archivo, linea,
                        nombre + T(" vale ") + Cita(valor) +
                            T(": solo TRUE, en mayúsculas, lo activa; el programa lo toma como FALSE")};
    }
    // For example, LIMITE=20m yields a finding that ends with 180.
    if (clave.tipo == Tipo::Entero && !ConvierteEntero(valor)) {
        return Hallazgo{
            archivo, linea,
            nombre + T(" vale ") + Cita(valor) +
                T(": no es un número entero (solo dígitos, sin espacios ni unidades); el programa usa ") +
                EnteroATexto(clave.porOmision)};
    }
    return std::nullopt;
}

} // namespace

std::vector<Hallazgo> RevisaClavesDeAjustes(const Lineas& lineas, const std::string& archivo)
{
    std::vector<Hallazgo> hallazgos;
    std::map<std::string, Clave> claves;
    // The section state carries from line to line. Lines before any header count as outside a
    // known section.
    bool enSeccionConocida = false;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& linea = lineas[i];
        const int numero = static_cast<int>(i) + 1;
        const std::size_t igual = linea.find('=');
        // Only lines with no "=", or with "=" first, can be headers. So "TITULO=[A]" is read as a
        // key.
        if ((igual == std::string::npos || igual == 0) && linea.find(']') != std::string::npos) {
            // The reader finds a section by its exact header; any other "]" line ends the section.
            const std::string seccion = linea.size() > 2 && linea.front() == '[' && linea.back() == ']'
                                            ? Mayusculas(linea.substr(1, linea.size() - 2))
                                            : "";
            // The header is raised to capitals, so "[control]" selects CONTROL. A malformed "]"
            // line yields "", which turns reading off until the next header.
            claves = ClavesDe(seccion);
            enSeccionConocida = !claves.empty();
            continue;
        }
        // Skips lines outside known sections, lines with no name before "=", and comment lines
        // starting with ";". An empty line has no "=", so front() is reached only on non-empty
        // lines.
        if (!enSeccionConocida || igual == std::string::npos || igual == 0 || linea.front() == ';') {
            continue;
        }
        // The name is taken as it stands, without trimming. "LIMITE =180" and "limite=180" are
        // both unknown; for the latter the message adds the hint about capitals.
        const std::string nombre = linea.substr(0, igual);
        const auto clave = claves.find(nombre);
        if (clave == claves.end()) {
            // For example, "LIMTE=20" in CONTROL suggests LIMITE.
            const std::string cercana = Cercana(nombre, claves);
            hallazgos.push_back(
                {archivo, numero,
                 nombre + T(": ¿") + cercana + T("? El programa no conoce la clave ") + nombre +
                     (Mayusculas(nombre) == cercana ? T(" (las claves se escriben en mayúsculas)")
                                                    : std::string()) +
                     T(" y no la lee: ") + cercana + T(" queda con su valor por omisión")});
            continue;
        }
        // The value is everything after the first "=", untouched.
        if (auto hallazgo = RevisaValor(clave->second, nombre, linea.substr(igual + 1), archivo, numero)) {
            hallazgos.push_back(std::move(*hallazgo));
        }
    }
    return hallazgos;
}

TextoMalCodificado BuscaTextoMalCodificado(const Lineas& lineas)
{
    TextoMalCodificado hallado;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const std::string& linea = lineas[i];
        // Each line stops at its first match, so it counts once however many pairs it holds.
        for (std::size_t j = 0; j + 1 < linea.size(); ++j) {
            const auto primero = static_cast<unsigned char>(linea[j]);
            const auto segundo = static_cast<unsigned char>(linea[j + 1]);
            // The lead bytes of the accented letters and signs of Spanish (U+0080 to U+017F),
            // followed by a continuation byte: "Ã©", "Ã±", "Â¿"...
            if (primero >= 0xC2 && primero <= 0xC5 && segundo >= 0x80 && segundo <= 0xBF) {
                if (hallado.linea == 0) {
                    hallado.linea = static_cast<int>(i) + 1;
                    // Shows the two bytes as stored and as one character after conversion, e.g.
                    // "Ã©" and "é". Only the first such line provides the sample.
                    hallado.muestra =
                        Cita(linea.substr(j, 2)) + T(" en lugar de ") + Cita(Utf8ACp1252(linea.substr(j, 2)));
                }
                ++hallado.lineas;
                break;
            }
        }
    }
    return hallado;
}

std::string DescribeTextoMalCodificado(const TextoMalCodificado& texto)
{
    std::string descripcion = T("el texto parece UTF-8 grabado sin --utf8: ") + texto.muestra +
                              T(", y así lo mostraría el programa; vuelva a grabarlo con --utf8");
    // The count is added only when more than one line matched.
    if (texto.lineas > 1) {
        descripcion += T(" (") + EnteroATexto(texto.lineas) + T(" líneas así)");
    }
    return descripcion;
}

} // namespace talvori
