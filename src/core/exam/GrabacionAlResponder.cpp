/*
 * Tracks one pending save after an answer and the failure runs deciding which save messages show.
 */
#include "core/exam/GrabacionAlResponder.h"

#include "core/settings/TConfiguracion.h"

namespace talvori {

bool GrabacionAlResponder::Procede(const TConfiguracion& configuracion)
{
    return configuracion.GrabaAlResponder && configuracion.Grabar > 0 && !configuracion.NoGrabaNada;
}

void GrabacionAlResponder::PonActiva(bool activa)
{
    m_activa = activa;
    if (!activa) {
        // Turning off drops a pending save, so Toca will not fire for it.
        m_pendiente = false;
    }
}

bool GrabacionAlResponder::Cambio(long long ahora)
{
    // A change while a save is pending keeps its deadline, so answers every second still save two
    // seconds after the first.
    if (!m_activa || m_pendiente) {
        return false;
    }
    m_pendiente = true;
    m_vence = ahora + PlazoMs;
    return true;
}

bool GrabacionAlResponder::Toca(long long ahora)
{
    if (!m_pendiente || ahora < m_vence) {
        return false;
    }
    m_pendiente = false;
    return true;
}

GrabacionAlResponder::Avisos GrabacionAlResponder::Resultado(bool principalGrabado, bool respaldoFallido)
{
    Avisos avisos;
    // A failure shows only when the previous save of that copy did not already fail.
    avisos.Principal = !principalGrabado && !m_principalFallando;
    avisos.Respaldo = respaldoFallido && !m_respaldoFallando;
    ResultadoAjeno(principalGrabado, respaldoFallido);
    return avisos;
}

void GrabacionAlResponder::ResultadoAjeno(bool principalGrabado, bool respaldoFallido)
{
    m_principalFallando = !principalGrabado;
    m_respaldoFallando = respaldoFallido;
}

} // namespace talvori
