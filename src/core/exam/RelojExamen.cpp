/*
 * Keeps an hours:minutes:seconds clock that Tic advances by one second. Rollovers cascade from
 * seconds to minutes to hours. Each minute adds 1 to the caller's counter, held by reference.
 * PasoGrabacion counts minutes towards the next save and raises a flag that Tic reports and
 * clears.
 */
#include "core/exam/RelojExamen.h"

namespace talvori {

// Only a reference is kept, so the counter must outlive the clock.
RelojExamen::RelojExamen(int& minutosTranscurridos) : m_minutosTranscurridos(minutosTranscurridos)
{}

void RelojExamen::PonLimite(int minutos, bool tieneLimite)
{
    m_limite = minutos;
    m_tieneLimite = tieneLimite;
}

void RelojExamen::PonReloj(int minutosTranscurridos)
{
    m_horas = minutosTranscurridos / 60;
    m_minutos = minutosTranscurridos % 60;
}

RelojExamen::Paso RelojExamen::Tic()
{
    // Cleared before advancing, so Grabar is true only on the tick where the save fell due.
    m_grabacionPendiente = false;
    AvanzaSegundo();
    Paso paso;
    paso.Grabar = m_grabacionPendiente;
    // Checked after the advance: with limit 180, the tick that brings the counter to 180 ends the
    // exam, and so does every tick after it.
    paso.FinDeTiempo = m_tieneLimite && m_minutosTranscurridos >= m_limite;
    return paso;
}

void RelojExamen::AvanzaSegundo()
{
    if (m_segundos >= 59) {
        AvanzaMinuto();
        m_segundos = 0;
    } else {
        ++m_segundos;
    }
}

void RelojExamen::AvanzaMinuto()
{
    // The minute that completes an hour skips PasoGrabacion.
    if (m_minutos >= 59) {
        AvanzaHora();
        m_minutos = 0;
    } else {
        ++m_minutos;
        PasoGrabacion();
    }
    ++m_minutosTranscurridos;
}

void RelojExamen::AvanzaHora()
{
    m_horas = m_horas >= 23 ? 0 : m_horas + 1;
}

void RelojExamen::PasoGrabacion()
{
    // A count already at or past m_grabar, including a non-negative count when m_grabar is 0 or
    // less, never sets the flag.
    if (m_minutosSinGrabar >= m_grabar) {
        return;
    }
    ++m_minutosSinGrabar;
    if (m_minutosSinGrabar == m_grabar) {
        m_minutosSinGrabar = 0;
        m_grabacionPendiente = true;
    }
}

std::string RelojExamen::Texto() const
{
    return DosDigitos(m_horas) + ":" + DosDigitos(m_minutos) + ":" + DosDigitos(m_segundos);
}

std::string RelojExamen::DosDigitos(int n)
{
    std::string texto = std::to_string(n);
    return texto.size() == 1 ? "0" + texto : texto;
}

} // namespace talvori
