#pragma once

#include "core/exam/GrabaRespuestas.h"
#include "core/exam/GrabacionAlResponder.h"
#include "core/startup/GrabaHojaDelCandidato.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <map>
#include <memory>

namespace talvori {

struct DatosDelPrograma;
class GrabadorEnSegundoPlano;
class MarcasRevision;
class TPermuta;

// The saving of the candidate's answers and marks while the exam runs: after an answer (two
// seconds after the first change, the files built here and written on the writer's thread), and
// whole at once when the clock's period comes round or the candidate leaves. A whole save waits for
// the writer first, so no older save can land after it.
class GrabacionDelExamen final : public QObject
{
    Q_OBJECT

public:
    GrabacionDelExamen(TPermuta& permuta, const DatosDelPrograma& datos, const MarcasRevision& marcas);
    ~GrabacionDelExamen() override;

    // Whether an answer starts a save; the settings decide when the exam opens.
    void PonActiva(bool activa) { m_alResponder.PonActiva(activa); }
    // An answer or a mark changed: a save is due soon.
    void Cambio();
    // Saves everything now, here, and shows the messages due.
    void GrabaAhora();
    // No save after an answer is started any more.
    void Detiene() { m_relojGrabacion.stop(); }

    // The save after an answer is due: its files are built here and written on the writer's thread.
    void RelojGrabacionTimer();
    // Takes the outcome of the saves written meanwhile and shows the messages due.
    void RecogeGrabaciones();
    // Waits until the writer's saves are on disk, then takes their outcome.
    void EsperaGrabaciones();
    const GrabacionAlResponder& PorRespuesta() const { return m_alResponder; }

private:
    TPermuta& m_permuta;
    const DatosDelPrograma& m_datos;
    const MarcasRevision& m_marcas;
    GrabacionAlResponder m_alResponder;
    std::unique_ptr<GrabadorEnSegundoPlano> m_grabador;
    std::map<int, GrabacionArmada> m_enCurso; // by the writer's number; files moved out
    QTimer m_relojGrabacion;
    QTimer m_relojRecoge;
    QElapsedTimer m_tiempo;
};

} // namespace talvori
