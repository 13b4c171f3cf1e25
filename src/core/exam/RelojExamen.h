#pragma once

#include <string>

namespace talvori {

// The exam clock and its save schedule, without any widget: the screen's one-second timer calls
// Tic once per tick and acts on what it answers (save the sheet, end the exam at the limit). The
// clock shows hours, minutes and seconds; every minute it adds 1 to the candidate's minutes used,
// and every Grabar minutes of running time it asks for a periodic save. The minute that completes
// an hour is counted in the minutes used but not towards the next save, so with Grabar 5 the saves
// fall at 00:05, ..., 00:55, then 01:01, 01:06.
class RelojExamen final
{
public:
    // What one tick asks of the screen, in this order: a periodic save, then the end of the exam.
    struct Paso
    {
        bool Grabar = false;
        bool FinDeTiempo = false;
    };

    // minutosTranscurridos is the candidate's count of minutes used; the clock adds to it.
    explicit RelojExamen(int& minutosTranscurridos);

    // Grabar <= 0 switches periodic saving off.
    void PonGrabar(int minutos) { m_grabar = minutos; }
    void PonLimite(int minutos, bool tieneLimite);

    // The clock of an exam resumed after m minutes: Horas = m / 60, Minutos = m % 60.
    void PonReloj(int minutosTranscurridos);
    void PonMinutosSinGrabar(int minutos) { m_minutosSinGrabar = minutos; }

    // One second of running time.
    Paso Tic();

    void AvanzaSegundo();
    void AvanzaMinuto();
    void AvanzaHora();
    void PasoGrabacion();

    // "HH:MM:SS".
    std::string Texto() const;
    // n in decimal, with "0" in front when that is a single character.
    static std::string DosDigitos(int n);

    int Horas() const { return m_horas; }
    int Minutos() const { return m_minutos; }
    int Segundos() const { return m_segundos; }
    int MinutosSinGrabar() const { return m_minutosSinGrabar; }
    int MinutosTranscurridos() const { return m_minutosTranscurridos; }
    int Limite() const { return m_limite; }
    bool TieneLimite() const { return m_tieneLimite; }

private:
    int& m_minutosTranscurridos;
    int m_horas = 0;
    int m_minutos = 0;
    int m_segundos = 0;
    int m_minutosSinGrabar = 0;
    int m_grabar = 5;
    int m_limite = 180;
    bool m_tieneLimite = false;
    bool m_grabacionPendiente = false;
};

} // namespace talvori
