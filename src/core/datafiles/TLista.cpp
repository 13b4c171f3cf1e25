/*
 * Holds a loaded list as three parallel sequences: the raw lines, and the code and name split from
 * each. Carga fills all three. CodigoDe and NombreDe index them after a bounds check. DejaSolo
 * cuts all three down to one entry.
 */
#include "core/datafiles/TLista.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"

#include <algorithm>

namespace talvori {

namespace {

[[noreturn]] void FueraDeLista(int i)
{
    throw ErrorTalvori(Utf8ACp1252("Índice de lista fuera de los límites (") + EnteroATexto(i) + ")");
}

} // namespace

std::pair<std::string, std::string> TLista::CodigoYNombre(const std::string& linea)
{
    // The code is the text before the first comma, and the name runs to the second comma.
    // "A1,Civil,x" gives "A1","Civil"; a line without a comma is all name with an empty code.
    const std::size_t coma = linea.find(',');
    if (coma == std::string::npos) {
        return {std::string(), linea};
    }
    const std::string resto = linea.substr(coma + 1);
    return {linea.substr(0, coma), resto.substr(0, resto.find(','))};
}

void TLista::Carga(const std::filesystem::path& archivo)
{
    // Emptied first, so that a failed load leaves no codes or names of the previous list: the
    // three lists always have the same length.
    m_lineas.clear();
    m_codigos.clear();
    m_nombres.clear();
    LeeEncriptado(archivo, m_clave, m_lineas);
    for (const auto& linea : m_lineas) {
        auto [codigo, nombre] = CodigoYNombre(linea);
        m_codigos.push_back(std::move(codigo));
        m_nombres.push_back(std::move(nombre));
    }
}

const std::string& TLista::CodigoDe(int i) const
{
    // Cantidad counts lines, which matches the code and name counts because all three grow
    // together.
    if (i < 0 || i >= Cantidad()) {
        FueraDeLista(i);
    }
    return m_codigos[static_cast<std::size_t>(i)];
}

const std::string& TLista::NombreDe(int i) const
{
    if (i < 0 || i >= Cantidad()) {
        FueraDeLista(i);
    }
    return m_nombres[static_cast<std::size_t>(i)];
}

bool TLista::DejaSolo(const std::string& codigo)
{
    if (codigo.empty()) {
        return false;
    }
    const std::string buscado = MayusculasCp1252(codigo);
    const auto it = std::find_if(m_codigos.begin(), m_codigos.end(),
                                 [&](const std::string& c) { return MayusculasCp1252(c) == buscado; });
    if (it == m_codigos.end()) {
        return false;
    }
    // The name is copied out before m_nombres is reassigned, since it lives there.
    const std::string nombre = m_nombres[static_cast<std::size_t>(it - m_codigos.begin())];
    // The single line is rebuilt from code and name, so any fields after the name in the original
    // line are gone.
    m_lineas = {codigo + "," + nombre};
    m_codigos = {codigo};
    m_nombres = {nombre};
    return true;
}

} // namespace talvori
