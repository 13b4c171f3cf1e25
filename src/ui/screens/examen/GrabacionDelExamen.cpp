/*
 * Saves the answers after each change and on demand. Cambio arms a single-shot precise timer when
 * m_alResponder says a save is due. Its timeout builds the files, queues them on a background
 * writer, and keeps the rest of the built save in m_enCurso under the writer's number. A 50 ms
 * timer then collects finished writes, matches them to those entries and reports them. GrabaAhora
 * drains the writer, then writes synchronously. m_tiempo is the one millisecond clock that every
 * GrabacionAlResponder call is compared against.
 */
#include "ui/screens/examen/GrabacionDelExamen.h"

#include "core/exam/GrabadorEnSegundoPlano.h"
#include "core/exam/MarcasRevision.h"
#include "core/exam/TPermuta.h"
#include "core/startup/DatosDelPrograma.h"

#include <algorithm>

namespace talvori {

GrabacionDelExamen::GrabacionDelExamen(TPermuta& permuta, const DatosDelPrograma& datos,
                                       const MarcasRevision& marcas)
    : m_permuta(permuta), m_datos(datos), m_marcas(marcas)
{
    // Single-shot, so each expiry is re-armed explicitly, for the time left, when the save is not
    // yet due.
    m_relojGrabacion.setSingleShot(true);
    m_relojGrabacion.setTimerType(Qt::PreciseTimer);
    connect(&m_relojGrabacion, &QTimer::timeout, this, &GrabacionDelExamen::RelojGrabacionTimer);
    m_relojRecoge.setInterval(50);
    connect(&m_relojRecoge, &QTimer::timeout, this, &GrabacionDelExamen::RecogeGrabaciones);
    // Started once here, so every elapsed() reading shares one origin.
    m_tiempo.start();
}

GrabacionDelExamen::~GrabacionDelExamen() = default;

void GrabacionDelExamen::Cambio()
{
    if (m_alResponder.Cambio(m_tiempo.elapsed())) {
        m_relojGrabacion.start(static_cast<int>(GrabacionAlResponder::PlazoMs));
    }
}

void GrabacionDelExamen::GrabaAhora()
{
    // No save after an answer may land after this one, and this one covers what is pending.
    EsperaGrabaciones();
    m_alResponder.Cubierta();
    m_relojGrabacion.stop();
    const ResultadoGrabacion resultado = GrabaHojaYMarcas(m_permuta, m_datos, &m_marcas);
    // With NoGrabaNada set, m_alResponder is told nothing of this save.
    if (!m_datos.Configuracion.NoGrabaNada) {
        m_alResponder.ResultadoAjeno(resultado.Principal, resultado.RespaldoFallido);
    }
}

void GrabacionDelExamen::RelojGrabacionTimer()
{
    const long long ahora = m_tiempo.elapsed();
    if (!m_alResponder.Toca(ahora)) {
        // Not due yet: the timer is re-armed for the time left, at least 1 ms. For a save due at
        // 5000 with now at 4990 it waits 10 ms, and with now at 5002 it waits max(1, -2) = 1 ms.
        if (m_alResponder.Pendiente()) {
            m_relojGrabacion.start(static_cast<int>(std::max(1LL, m_alResponder.Vence() - ahora)));
        }
        return;
    }
    // The writer is made on the first due save and reused after that.
    if (!m_grabador) {
        m_grabador = std::make_unique<GrabadorEnSegundoPlano>();
    }
    GrabacionArmada grabacion = ArmaGrabacion(m_permuta, m_datos, &m_marcas);
    // The files go to the writer. The rest of the built save stays in m_enCurso for ResultadoDe,
    // and clear() leaves the moved-from vector empty.
    std::vector<ArchivoPorGrabar> archivos = std::move(grabacion.Archivos);
    grabacion.Archivos.clear();
    m_enCurso[m_grabador->Encola(std::move(archivos))] = std::move(grabacion);
    m_relojRecoge.start();
}

void GrabacionDelExamen::RecogeGrabaciones()
{
    if (!m_grabador) {
        m_relojRecoge.stop();
        return;
    }
    for (const GrabadorEnSegundoPlano::Resultado& terminado : m_grabador->Recoge()) {
        const auto grabacion = m_enCurso.find(terminado.Numero);
        // A result whose number is not in m_enCurso is skipped.
        if (grabacion == m_enCurso.end()) {
            continue;
        }
        const ResultadoGrabacion resultado = ResultadoDe(grabacion->second, terminado.Grabados);
        m_enCurso.erase(grabacion);
        const GrabacionAlResponder::Avisos avisos =
            m_alResponder.Resultado(resultado.Principal, resultado.RespaldoFallido);
        AvisaGrabacion(m_datos, resultado, avisos.Principal, avisos.Respaldo);
    }
    // Polling goes on every 50 ms until nothing is tracked and the writer is idle.
    if (m_enCurso.empty() && !m_grabador->Ocupado()) {
        m_relojRecoge.stop();
    }
}

void GrabacionDelExamen::EsperaGrabaciones()
{
    if (m_grabador) {
        // Espera blocks until the writer is done, so the RecogeGrabaciones that follows takes the
        // outcome of every queued save.
        m_grabador->Espera();
        RecogeGrabaciones();
    }
}

} // namespace talvori
