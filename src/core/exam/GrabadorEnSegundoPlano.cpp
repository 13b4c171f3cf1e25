/*
 * Runs one worker thread over a queue of saves guarded by a single mutex. Encola numbers each save
 * and starts the thread on first use; the worker writes with the lock released and files results
 * for Recoge. Espera blocks until the queue is empty and nothing is being written.
 */
#include "core/exam/GrabadorEnSegundoPlano.h"

#include "core/datafiles/ArchivoAtomico.h"

namespace talvori {

GrabadorEnSegundoPlano::~GrabadorEnSegundoPlano()
{
    {
        const std::lock_guard<std::mutex> cerrado(m_cerrojo);
        // Set under the lock so the worker cannot miss it between its check and its wait.
        m_termina = true;
    }
    m_hayTrabajo.notify_all();
    if (m_hilo.joinable()) {
        m_hilo.join();
    }
}

int GrabadorEnSegundoPlano::Encola(std::vector<ArchivoPorGrabar> archivos)
{
    int numero = 0;
    {
        const std::lock_guard<std::mutex> cerrado(m_cerrojo);
        numero = ++m_ultimo;
        m_cola.push_back({numero, std::move(archivos)});
        // Started lazily: a writer never given a save never creates a thread.
        if (!m_hilo.joinable()) {
            m_hilo = std::thread(&GrabadorEnSegundoPlano::Trabaja, this);
        }
    }
    m_hayTrabajo.notify_one();
    return numero;
}

std::vector<GrabadorEnSegundoPlano::Resultado> GrabadorEnSegundoPlano::Recoge()
{
    const std::lock_guard<std::mutex> cerrado(m_cerrojo);
    std::vector<Resultado> terminados;
    terminados.swap(m_terminados);
    return terminados;
}

void GrabadorEnSegundoPlano::Espera()
{
    std::unique_lock<std::mutex> cerrado(m_cerrojo);
    m_vacio.wait(cerrado, [this] { return m_cola.empty() && !m_escribiendo; });
}

bool GrabadorEnSegundoPlano::Ocupado() const
{
    const std::lock_guard<std::mutex> cerrado(m_cerrojo);
    return !m_cola.empty() || m_escribiendo;
}

bool GrabadorEnSegundoPlano::Graba(const ArchivoPorGrabar& archivo)
{
    if (archivo.Ruta.empty()) {
        return false;
    }
    try {
        GrabaArchivoAtomico(archivo.Ruta, archivo.Contenido);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void GrabadorEnSegundoPlano::Trabaja()
{
    std::unique_lock<std::mutex> cerrado(m_cerrojo);
    while (true) {
        m_hayTrabajo.wait(cerrado, [this] { return m_termina || !m_cola.empty(); });
        // Queued work is taken before the end request is honoured, so the queue drains before the
        // thread exits.
        if (m_cola.empty()) {
            return; // asked to end, with everything written
        }
        Trabajo trabajo = std::move(m_cola.front());
        m_cola.pop_front();
        // Marked before unlocking so Espera and Ocupado see the save as unfinished while its files
        // are written.
        m_escribiendo = true;
        cerrado.unlock();
        Resultado resultado{trabajo.Numero, {}};
        for (const ArchivoPorGrabar& archivo : trabajo.Archivos) {
            resultado.Grabados.push_back(Graba(archivo));
        }
        cerrado.lock();
        m_terminados.push_back(std::move(resultado));
        m_escribiendo = false;
        if (m_cola.empty()) {
            m_vacio.notify_all();
        }
    }
}

} // namespace talvori
