/*
 * Reads values from INI-style lines, loaded from a scrambled file when it exists or handed over
 * whole. Each lookup scans from the top: it finds the section header, then the first name=value
 * line after it, stopping at the next header. Integer and boolean reads pass their default through
 * the string read as text.
 */
#include "core/datafiles/TMyIniFile.h"

#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/Numeros.h"

#include <algorithm>

namespace talvori {

namespace {

// Only a to z change: names in the file are compared letter by letter with the capitalised key.
std::string MayusculasSimples(std::string_view texto)
{
    std::string resultado(texto);
    for (char& c : resultado) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return resultado;
}

bool IgualesSinMayusculas(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && MayusculasSimples(a) == MayusculasSimples(b);
}

} // namespace

TMyIniFile::TMyIniFile(std::filesystem::path archivo, std::uint16_t clave)
    : m_archivo(std::move(archivo)), m_clave(clave)
{
    std::error_code error;
    if (std::filesystem::exists(m_archivo, error)) {
        LeeEncriptado(m_archivo, m_clave, m_lineas);
    }
}

TMyIniFile TMyIniFile::DesdeLineas(Lineas lineas)
{
    TMyIniFile lector;
    lector.m_lineas = std::move(lineas);
    return lector;
}

std::string TMyIniFile::ReadString(std::string_view seccion, std::string_view nombre,
                                   const std::string& omision) const
{
    const std::optional<std::string> valor = ValorEscrito(seccion, nombre);
    // An empty value counts as absent: "Clave=" yields the default.
    return valor && !valor->empty() ? *valor : omision;
}

std::optional<std::string> TMyIniFile::ValorEscrito(std::string_view seccion, std::string_view nombre) const
{
    const std::string encabezado = "[" + MayusculasSimples(seccion) + "]";
    const auto inicio = std::find_if(m_lineas.begin(), m_lineas.end(), [&](const std::string& linea) {
        // A header must equal "[SECCION]" apart from a-z case, with no surrounding spaces; the
        // first such header is used.
        return IgualesSinMayusculas(linea, encabezado);
    });
    if (inicio == m_lineas.end()) {
        return std::nullopt;
    }
    const std::string buscado = MayusculasSimples(nombre);
    for (auto it = std::next(inicio); it != m_lineas.end(); ++it) {
        const std::size_t igual = it->find('=');
        const std::string_view nombreLinea =
            igual == std::string::npos ? std::string_view() : std::string_view(*it).substr(0, igual);
        // Names are compared as written against the upper-cased key: "Clave=1" misses the key
        // "clave", while "CLAVE=1" matches.
        if (!nombreLinea.empty() && nombreLinea == buscado) {
            return it->substr(igual + 1);
        }
        // Any line with an empty name part that holds "]" ends the section, including "=x]".
        if (nombreLinea.empty() && it->find(']') != std::string::npos) {
            break;
        }
    }
    return std::nullopt;
}

int TMyIniFile::ReadInteger(std::string_view seccion, std::string_view nombre, int omision) const
{
    // A value that is not an integer also yields the default.
    return ConvierteEntero(ReadString(seccion, nombre, EnteroATexto(omision))).value_or(omision);
}

bool TMyIniFile::ReadBool(std::string_view seccion, std::string_view nombre, bool omision) const
{
    // Only an exact "TRUE" reads true; "true" or "1" read false even when the default is true.
    return ReadString(seccion, nombre, omision ? "TRUE" : "FALSE") == "TRUE";
}

} // namespace talvori
