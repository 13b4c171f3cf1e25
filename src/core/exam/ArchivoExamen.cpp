/*
 * Writes and reads the line layout of an exam file. Arma turns a sheet and its trailer into lines.
 * The reader walks an unscrambled text in one pass, so calls must follow file order: constructor,
 * LeeCabecera, LeePosicion once per position, then LeeCola. Integer lines take a fast path and
 * fall back to EnteroObligatorio, whose errors gain the line number.
 */
#include "core/exam/ArchivoExamen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/Numeros.h"
#include "core/exam/TPermuta.h"

#include <algorithm>

namespace talvori {

namespace {

// Spelled exactly as LeeCabecera compares it, so a flag written true reads back true.
std::string Bandera(bool valor)
{
    return valor ? "true" : "false";
}

} // namespace

Lineas ArchivoExamen::Arma(const TPermuta& hoja, const ColaExamen& cola)
{
    const int total = hoja.Total_Reactivos();
    const int opciones = std::max(hoja.CantOpciones(), 0);
    Lineas lineas;
    // With 10 positions and 5 options this reserves 4 + 10 x 9 + 4 = 98 lines.
    lineas.reserve(4 + static_cast<std::size_t>(std::max(total, 0)) * static_cast<std::size_t>(4 + opciones) +
                   4);
    lineas.emplace_back(Encabezado);
    lineas.push_back(EnteroATexto(total));
    lineas.push_back(Bandera(hoja.PermutaReactivos()));
    lineas.push_back(Bandera(hoja.PermutaOpciones()));
    for (int p = 1; p <= total; ++p) {
        lineas.push_back(EnteroATexto(p));
        lineas.push_back(EnteroATexto(hoja.ReactivoEn(p)));
        for (int k = 1; k <= opciones; ++k) {
            // Options are kept from 0 and written from 1; LeePosicion subtracts the 1 again.
            lineas.push_back(EnteroATexto(hoja.OpcionEn(p, k) + 1));
        }
        lineas.push_back(EnteroATexto(hoja.RespuestaDe(p)));
        lineas.push_back(EnteroATexto(hoja.VersionDe(p)));
    }
    lineas.push_back(cola.Ficha);
    lineas.push_back(cola.TipoExamen);
    lineas.push_back(cola.Tiempo);
    lineas.push_back(cola.RegistroFicha);
    lineas.emplace_back(cola.Terminado.value_or(false) ? ExamenTerminado : ExamenEnCurso);
    return lineas;
}

ArchivoExamen::ArchivoExamen(std::string_view plano, int cantOpciones)
    : m_lineas(plano), m_cantOpciones(cantOpciones)
{
    m_encabezadoValido = m_lineas.Quedan() && m_lineas.Siguiente() == Encabezado;
}

std::string_view ArchivoExamen::Siguiente()
{
    if (!m_lineas.Quedan()) {
        // Leidas counts lines already consumed, so the missing line is one past it.
        throw ErrorTalvori(Utf8ACp1252("El archivo de examen termina antes de tiempo (línea ") +
                           EnteroATexto(static_cast<long long>(m_lineas.Leidas()) + 1) + ").");
    }
    return m_lineas.Siguiente();
}

int ArchivoExamen::SiguienteEnteroLargo()
{
    const std::string_view linea = Siguiente();
    try {
        return EnteroObligatorio(linea);
    } catch (const ErrorTalvori& error) {
        // The bad line is already consumed here, so Leidas is its own number.
        throw ErrorTalvori(std::string(error.what()) + Utf8ACp1252(" (línea ") +
                           EnteroATexto(static_cast<long long>(m_lineas.Leidas())) + ")");
    }
}

void ArchivoExamen::LeeCabecera()
{
    m_total = SiguienteEntero();
    m_permutaReactivos = Siguiente() == "true";
    m_permutaOpciones = Siguiente() == "true";
}

bool ArchivoExamen::CabenPosiciones() const
{
    // Twenty positions with 5 options need 20 x 9 + 3 = 183 unread lines; long long keeps a huge
    // count from a damaged file from overflowing.
    const long long porPosicion = 4LL + std::max(m_cantOpciones, 0);
    const long long necesarias = static_cast<long long>(std::max(m_total, 0)) * porPosicion + 3;
    return static_cast<long long>(m_lineas.Cantidad() - m_lineas.Leidas()) >= necesarias;
}

TPermutaRec ArchivoExamen::LeePosicion(std::string& textoVersion)
{
    TPermutaRec registro;
    // The position number is not checked; it is nearly always a short number, read the quick way.
    if (int numero = 0; !m_lineas.SiguienteCorto(numero)) {
        // A position number that is not a short number is consumed with a plain read, so it never
        // raises.
        Siguiente();
    }
    registro.NumReactivo = SiguienteEntero();
    registro.Opciones.resize(static_cast<std::size_t>(std::max(m_cantOpciones, 0)));
    for (int& opcion : registro.Opciones) {
        // Stored from 1, kept from 0; the subtraction is done wide so that INT_MIN cannot overflow.
        opcion = static_cast<int>(std::max<long long>(static_cast<long long>(SiguienteEntero()) - 1, -1));
    }
    registro.Respuesta = SiguienteEntero();
    registro.Version = SiguienteEntero();
    // Ultima is the line just consumed, the version line as it stands in the file.
    textoVersion = m_lineas.Ultima();
    return registro;
}

ColaExamen ArchivoExamen::LeeCola()
{
    ColaExamen cola;
    cola.Ficha = Siguiente();
    cola.TipoExamen = Siguiente();
    cola.Tiempo = Siguiente();
    // The record and state lines are optional, so a three-line trailer still reads.
    if (m_lineas.Quedan()) {
        cola.RegistroFicha = Siguiente();
    }
    if (m_lineas.Quedan()) {
        const std::string_view estado = Siguiente();
        if (estado == ExamenTerminado) {
            cola.Terminado = true;
        } else if (estado == ExamenEnCurso) {
            cola.Terminado = false;
        }
    }
    return cola;
}

} // namespace talvori
