/*
 * Checks a candidate list line by line against the rules registration applies and builds the
 * record of each good line. ReglasDeLaConfiguracion turns the settings into column titles, list
 * pointers and list file names. CargaCandidatos hands these to a one-use Revision, which first
 * finds the required columns and then checks each row, remembering accepted fichas to catch
 * repeats. Problems and records gather in one CandidatosCargados that Revisa moves out at the end.
 */
#include "core/startup/CargaCandidatos.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/TLista.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/RegistroNuevo.h"
#include "core/startup/ReglasDeCaptura.h"

#include <map>
#include <optional>
#include <set>

namespace talvori {

namespace {

// campo counts from 1; a number outside Titulos, such as 0, or an empty title gives porDefecto.
std::string Titulo(const TConfiguracion& configuracion, int campo, const char* porDefecto)
{
    if (campo >= 1 && static_cast<std::size_t>(campo) <= configuracion.Titulos.size()) {
        const std::string& titulo = configuracion.Titulos[static_cast<std::size_t>(campo - 1)];
        if (!titulo.empty()) {
            return titulo;
        }
    }
    return porDefecto;
}

// Both sides go through MayusculasCp1252 before comparing; with repeated titles, the first column
// wins.
std::optional<std::size_t> Columna(const ListaCandidatos& lista, const std::string& titulo)
{
    for (std::size_t i = 0; i < lista.titulos.size(); ++i) {
        if (MayusculasCp1252(lista.titulos[i]) == MayusculasCp1252(titulo)) {
            return i;
        }
    }
    return std::nullopt;
}

// Messages are written in UTF-8 here and converted, so they match the Windows-1252 descriptions of
// ProblemaCandidato.
std::string Texto(const char* utf8)
{
    return Utf8ACp1252(utf8);
}

// Returns the first problem in this order: missing, too long, refused character, control
// character. It returns empty text when the ficha passes. Lengths are in bytes.
std::string ProblemaDeFicha(const std::string& ficha)
{
    if (ficha.empty()) {
        return Texto("falta");
    }
    if (ficha.size() > static_cast<std::size_t>(LargoMaximoFicha)) {
        return Texto("tiene más de ") + std::to_string(LargoMaximoFicha) + Texto(" caracteres");
    }
    for (const char c : ficha) {
        if (CaracterRechazadoEnFicha(c)) {
            return Texto("no puede llevar \"") + std::string(1, c) + "\"";
        }
    }
    if (!FichaSegura(ficha)) {
        return Texto("lleva un carácter de control");
    }
    return {};
}

std::string ProblemaDeNombre(const std::string& nombre)
{
    if (nombre.empty()) {
        return Texto("falta");
    }
    if (nombre.size() > static_cast<std::size_t>(LargoMaximoNombre)) {
        return Texto("tiene más de ") + std::to_string(LargoMaximoNombre) + Texto(" caracteres");
    }
    if (CaracterRechazadoAlInicioDeNombre(nombre.front())) {
        return Texto("no puede empezar con \"") + std::string(1, nombre.front()) + "\"";
    }
    for (const char c : nombre) {
        if (CaracterRechazadoEnNombre(c)) {
            // Besides commas, every character CaracterRechazadoEnNombre refuses is reported as a
            // control character.
            return c == ',' ? Texto("no puede llevar comas") : Texto("lleva un carácter de control");
        }
    }
    return {};
}

// The index of the code in the list, as registration's choice would give it.
std::optional<int> IndiceDeCodigo(const TLista& lista, const std::string& codigo)
{
    // Indices run from 0; with repeated codes, the first wins.
    for (int i = 0; i < lista.Cantidad(); ++i) {
        if (MayusculasCp1252(lista.CodigoDe(i)) == MayusculasCp1252(codigo)) {
            return i;
        }
    }
    return std::nullopt;
}

// Holds the state of one check. The list and the rules are held by reference, so both must outlive
// it. It also keeps the registered fichas as a set, the line of each accepted ficha and the result
// being built.
class Revision
{
public:
    Revision(const ListaCandidatos& lista, const ReglasDeLista& reglas, const Lineas& registradas)
        : m_lista(lista), m_reglas(reglas), m_registradas(registradas.begin(), registradas.end())
    {}

    CandidatosCargados Revisa(const std::string& fecha)
    {
        const auto ficha = ColumnaObligatoria(m_reglas.tituloFicha);
        const auto nombre = ColumnaObligatoria(m_reglas.tituloNombre);
        const bool conCarrera = m_reglas.lista1 != nullptr && m_reglas.lista1->Cantidad() > 0;
        const auto carrera = conCarrera ? ColumnaObligatoria(m_reglas.tituloCarrera) : std::nullopt;
        if (!m_cargados.problemas.empty()) {
            // m_cargados is moved out, so each Revision is meant for one call of Revisa.
            return std::move(m_cargados);
        }
        for (const FilaCandidato& fila : m_lista.filas) {
            RevisaFila(fila, *ficha, *nombre, carrera, fecha);
        }
        return std::move(m_cargados);
    }

private:
    std::optional<std::size_t> ColumnaObligatoria(const std::string& titulo)
    {
        const auto columna = Columna(m_lista, titulo);
        if (!columna) {
            m_cargados.problemas.push_back({1, titulo, Texto("falta esa columna en la línea de títulos")});
        }
        return columna;
    }

    void Problema(const FilaCandidato& fila, const std::string& campo, const std::string& descripcion)
    {
        m_cargados.problemas.push_back({fila.linea, campo, descripcion});
        m_filaMala = true;
    }

    // A short row gives an empty field, which is then reported as missing.
    static std::string Campo(const FilaCandidato& fila, std::size_t columna)
    {
        return columna < fila.campos.size() ? fila.campos[columna] : std::string();
    }

    void RevisaFila(const FilaCandidato& fila, std::size_t columnaFicha, std::size_t columnaNombre,
                    const std::optional<std::size_t>& columnaCarrera, const std::string& fecha)
    {
        // Reset for each row; Problema sets it, and it decides at the end whether the row becomes
        // a record.
        m_filaMala = false;
        // A row the list reader already flagged is reported once, for the whole line, with no
        // field checks.
        if (!fila.problema.empty()) {
            Problema(fila, {}, fila.problema);
            return;
        }
        const std::string ficha = Campo(fila, columnaFicha);
        const std::string nombre = Campo(fila, columnaNombre);
        if (const std::string problema = ProblemaDeFicha(ficha); !problema.empty()) {
            Problema(fila, m_reglas.tituloFicha, problema);
        } else if (const auto anterior = m_lineaDeFicha.find(ficha); anterior != m_lineaDeFicha.end()) {
            Problema(fila, m_reglas.tituloFicha,
                     Texto("la ficha ") + ficha + Texto(" ya está en la línea ") +
                         std::to_string(anterior->second));
        } else if (m_registradas.contains(ficha)) {
            Problema(fila, m_reglas.tituloFicha, Texto("la ficha ") + ficha + Texto(" ya está registrada"));
        }
        // Checked even when the ficha failed, so one line may report several problems.
        if (const std::string problema = ProblemaDeNombre(nombre); !problema.empty()) {
            Problema(fila, m_reglas.tituloNombre, problema);
        }
        CodigosElegidos codigos;
        if (columnaCarrera) {
            const std::string codigo = Campo(fila, *columnaCarrera);
            // Looked up before the empty test; for an empty code, the result is not used.
            const auto indice = IndiceDeCodigo(*m_reglas.lista1, codigo);
            if (codigo.empty()) {
                Problema(fila, m_reglas.tituloCarrera, Texto("falta"));
            } else if (!indice) {
                Problema(fila, m_reglas.tituloCarrera,
                         Texto("el código \"") + codigo + Texto("\" no está en la lista ") +
                             m_reglas.archivoLista1);
            } else {
                // A failure of CodigosDeCarrera becomes a problem of this line, not of the whole
                // load. lista2 is dereferenced here, so it must be set whenever lista1 has
                // entries.
                try {
                    codigos =
                        CodigosDeCarrera(*m_reglas.lista1, *m_reglas.lista2, *indice, m_reglas.archivoLista2);
                } catch (const ErrorTalvori& error) {
                    Problema(fila, m_reglas.tituloCarrera, error.what());
                }
            }
        }
        if (m_filaMala) {
            return;
        }
        // Recorded only after every check passed, which is what limits the repeat check to
        // accepted lines.
        m_lineaDeFicha.emplace(ficha, fila.linea);
        m_cargados.registros.push_back(
            ArmaRegistro(ficha, nombre, codigos.carrera, codigos.companero, fecha));
    }

    const ListaCandidatos& m_lista;
    const ReglasDeLista& m_reglas;
    std::set<std::string> m_registradas;
    std::map<std::string, int> m_lineaDeFicha;
    CandidatosCargados m_cargados;
    bool m_filaMala = false;
};

} // namespace

// Stores the addresses of lista1 and lista2, so both must outlive the rules and be filled before
// CargaCandidatos runs.
ReglasDeLista ReglasDeLaConfiguracion(const TConfiguracion& configuracion, const TLista& lista1,
                                      const TLista& lista2)
{
    ReglasDeLista reglas;
    reglas.tituloFicha = Titulo(configuracion, 1, "Ficha");
    reglas.tituloNombre = Titulo(configuracion, 2, "Nombre");
    reglas.tituloCarrera = Titulo(configuracion, configuracion.PosEnlace, "Carrera");
    reglas.lista1 = &lista1;
    reglas.lista2 = &lista2;
    // Enlaces counts from 1, like Titulos; a position outside it gives "-".
    const auto enlace = [&](int campo) {
        return campo >= 1 && static_cast<std::size_t>(campo) <= configuracion.Enlaces.size()
                   ? configuracion.Enlaces[static_cast<std::size_t>(campo - 1)]
                   : std::string("-");
    };
    reglas.archivoLista1 = enlace(configuracion.PosEnlace);
    // The companion list file is the link right after the carrera's.
    reglas.archivoLista2 = enlace(configuracion.PosEnlace + 1);
    return reglas;
}

CandidatosCargados CargaCandidatos(const ListaCandidatos& lista, const ReglasDeLista& reglas,
                                   const Lineas& registradas, const std::string& fecha)
{
    // A temporary Revision for each call, so no state carries over between loads.
    return Revision(lista, reglas, registradas).Revisa(fecha);
}

} // namespace talvori
