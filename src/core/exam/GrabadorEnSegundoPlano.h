#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace talvori {

// One whole file to be written: where, and its bytes as they go to disk.
struct ArchivoPorGrabar
{
    std::filesystem::path Ruta;
    std::string Contenido;
};

// Writes files on a thread of its own, so that the candidate's next key never waits for the disk:
// the caller builds every byte on its own thread, hands the files over as one save, and later
// collects which of them were written. Saves are written one after the other in the order given,
// each file through the atomic writer (a crash leaves the old file whole). A caller that writes
// the same files itself first waits until the queue is empty, so no older save can land after a
// newer one. The thread starts with the first save and is joined, after the last queued save, when
// the writer is destroyed.
class GrabadorEnSegundoPlano final
{
public:
    struct Resultado
    {
        int Numero = 0;             // as Encola returned it
        std::vector<bool> Grabados; // one per file, in the order given
    };

    GrabadorEnSegundoPlano() = default;
    ~GrabadorEnSegundoPlano();
    GrabadorEnSegundoPlano(const GrabadorEnSegundoPlano&) = delete;
    GrabadorEnSegundoPlano& operator=(const GrabadorEnSegundoPlano&) = delete;

    // Queues one save; returns its number (1, 2, ...).
    int Encola(std::vector<ArchivoPorGrabar> archivos);
    // The saves finished since the last call, in order; never waits.
    std::vector<Resultado> Recoge();
    // Waits until every queued save is written.
    void Espera();
    // Some save is queued or being written.
    bool Ocupado() const;

    // Writes one file here and now through the atomic writer; false when it cannot (an empty path
    // never can).
    static bool Graba(const ArchivoPorGrabar& archivo);

private:
    struct Trabajo
    {
        int Numero = 0;
        std::vector<ArchivoPorGrabar> Archivos;
    };

    void Trabaja();

    mutable std::mutex m_cerrojo;
    std::condition_variable m_hayTrabajo;
    std::condition_variable m_vacio;
    std::deque<Trabajo> m_cola;
    std::vector<Resultado> m_terminados;
    bool m_escribiendo = false;
    bool m_termina = false;
    int m_ultimo = 0;
    std::thread m_hilo;
};

} // namespace talvori
