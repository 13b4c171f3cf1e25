#pragma once

namespace talvori {

struct TConfiguracion;

// When a changed answer reaches the exam file. The first change arms a save PlazoMs later; the
// changes that follow before it ride along in that one save, so a candidate answering fast causes
// one write every two seconds at most, and every answer is on disk at most two seconds after he
// gave it. A periodic, final or time-limit save of the whole sheet covers what is pending. It also
// keeps the failure runs: a save after an answer that fails shows the message once, and stays
// silent until a save succeeds again. The screen passes the time of a monotonic clock in
// milliseconds, so tests drive it tick by tick.
class GrabacionAlResponder final
{
public:
    static constexpr long long PlazoMs = 2000;

    // Saving after each answer rides on periodic saving: GRABA_AL_RESPONDER with GRABAR above 0
    // and NOGRABANADA off.
    static bool Procede(const TConfiguracion& configuracion);

    void PonActiva(bool activa);
    bool Activa() const { return m_activa; }

    // An answer (or a mark) changed at ahora. True when this arms a new save, due PlazoMs later;
    // false when one is pending already or saving after answers is off.
    bool Cambio(long long ahora);
    bool Pendiente() const { return m_pendiente; }
    // When the pending save is due.
    long long Vence() const { return m_vence; }
    // Whether the pending save is due at ahora; once it is, it is no longer pending.
    bool Toca(long long ahora);
    // Another save wrote the whole sheet: nothing is pending.
    void Cubierta() { m_pendiente = false; }

    // Which messages a save after an answer shows.
    struct Avisos
    {
        bool Principal = false;
        bool Respaldo = false;
    };
    // The outcome of a save after an answer: a failed copy is reported only at the start of its
    // failure run.
    Avisos Resultado(bool principalGrabado, bool respaldoFallido);
    // The outcome of a periodic or final save, which reports its own failures every time: a
    // failure counts as reported, a success ends the run.
    void ResultadoAjeno(bool principalGrabado, bool respaldoFallido);

private:
    bool m_activa = false;
    bool m_pendiente = false;
    long long m_vence = 0;
    bool m_principalFallando = false;
    bool m_respaldoFallando = false;
};

} // namespace talvori
