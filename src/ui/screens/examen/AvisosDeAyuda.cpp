/*
 * Drives one hint balloon with one repeating timer: Programa arms a 300 ms wait, the first tick
 * shows the balloon beside its button and rearms for 3000 ms, and the second tick hides it.
 */
#include "ui/screens/examen/AvisosDeAyuda.h"

#include "platform/GloboAviso.h"

namespace talvori {

AvisosDeAyuda::AvisosDeAyuda(QWidget& ventana) : m_globo(new GloboAviso(&ventana))
{
    m_reloj.setSingleShot(false);
    connect(&m_reloj, &QTimer::timeout, this, &AvisosDeAyuda::Tiempo);
}

void AvisosDeAyuda::Programa(const QString& texto, QWidget* boton)
{
    m_boton = boton;
    m_reloj.stop();
    m_texto = texto;
    m_visible = false;
    // Empty text only clears the previous hint: the timer stays stopped, so nothing is shown.
    if (m_texto.isEmpty()) {
        return;
    }
    m_reloj.start(Espera);
}

void AvisosDeAyuda::Tiempo()
{
    m_reloj.stop();
    if (m_visible) {
        m_visible = false;
        m_globo->Oculta();
        return;
    }
    m_globo->Muestra(m_texto, m_boton);
    m_visible = true;
    m_reloj.start(Duracion);
}

void AvisosDeAyuda::Quita()
{
    if (m_visible) {
        m_reloj.stop();
        m_globo->Oculta();
        m_visible = false;
    }
}

} // namespace talvori
