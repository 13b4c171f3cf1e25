/*
 * Keeps one review flag per exam position in a vector of bools and moves those flags to and from
 * the encrypted marks file. Dimensiona must come first, because Total is simply the vector's size
 * and nothing else resizes it. Alterna and Marcada ignore positions outside 1..Total. ComoLineas
 * and DesdeLineas turn the flags into decimal position lines and back. Lee, Graba and Contenido
 * pass those lines through the shared encrypted-file helpers under the caller's key.
 */
#include "core/exam/MarcasRevision.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/datafiles/ResuelveArchivo.h"

#include <algorithm>

namespace talvori {

void MarcasRevision::Dimensiona(int total)
{
    // A negative total gives no positions; assign also drops every earlier mark.
    m_marcadas.assign(static_cast<std::size_t>(std::max(total, 0)), false);
}

bool MarcasRevision::Alterna(int p)
{
    // Before Dimensiona, Total is 0, so every position is refused here.
    if (p < 1 || p > Total()) {
        return false;
    }
    const auto indice = static_cast<std::size_t>(p - 1);
    m_marcadas[indice] = !m_marcadas[indice];
    return m_marcadas[indice];
}

bool MarcasRevision::Marcada(int p) const
{
    return p >= 1 && p <= Total() && m_marcadas[static_cast<std::size_t>(p - 1)];
}

int MarcasRevision::Cantidad() const
{
    return static_cast<int>(std::count(m_marcadas.begin(), m_marcadas.end(), true));
}

Lineas MarcasRevision::ComoLineas() const
{
    Lineas lineas;
    // Walking positions upwards is what makes the lines come out in increasing order.
    for (int p = 1; p <= Total(); ++p) {
        if (Marcada(p)) {
            lineas.push_back(EnteroATexto(p));
        }
    }
    return lineas;
}

void MarcasRevision::DesdeLineas(const Lineas& lineas)
{
    // Every mark is cleared first and the size is kept. A line such as "40" on a 30-position exam,
    // or one that does not parse, changes nothing, and a repeated position just sets the same flag
    // again.
    std::fill(m_marcadas.begin(), m_marcadas.end(), false);
    for (const std::string& linea : lineas) {
        const auto p = ConvierteEntero(linea);
        if (p && *p >= 1 && *p <= Total()) {
            m_marcadas[static_cast<std::size_t>(*p - 1)] = true;
        }
    }
}

std::filesystem::path MarcasRevision::ArchivoDeMarcas(const std::filesystem::path& carpeta,
                                                      const std::string& ficha)
{
    // A name that fails NombreDeDatosSeguro or holds either path separator gets an empty path,
    // which callers must check before using it.
    if (!NombreDeDatosSeguro(ficha) || ficha.find_first_of("/\\") != std::string::npos) {
        return {};
    }
    return carpeta / TextoARuta(ficha + ".mrc");
}

bool MarcasRevision::Lee(const std::filesystem::path& archivo, std::uint16_t clave)
{
    Lineas lineas;
    try {
        LeeEncriptado(archivo, clave, lineas);
    } catch (const ErrorTalvori&) {
        // An unreadable file leaves the positions all unmarked rather than keeping the old marks.
        DesdeLineas({});
        return false;
    }
    DesdeLineas(lineas);
    return true;
}

std::string MarcasRevision::Contenido(std::uint16_t clave) const
{
    return Encripta(UneLineas(ComoLineas()), clave);
}

void MarcasRevision::Graba(const std::filesystem::path& archivo, std::uint16_t clave) const
{
    GrabaEncriptado(archivo, clave, ComoLineas());
}

std::string ResumenDeSalida(int marcadas, int sinContestar)
{
    // Only the middle-dot separator needs converting; the rest of the text is plain ASCII.
    return "Marcadas: " + EnteroATexto(marcadas) + Utf8ACp1252(" · ") +
           "Sin contestar: " + EnteroATexto(sinContestar);
}

} // namespace talvori
