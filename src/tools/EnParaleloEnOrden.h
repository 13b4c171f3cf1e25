#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace talvori {

// Threads that work beside the calling one: one per core, at least one, at most four (reading
// files gains nothing from more).
inline unsigned HilosDeTrabajo()
{
    return std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
}

// Runs produce(i) for every i from 0 to cantidad - 1 on `hilos` worker threads and hands each result to
// consume(i, result) on the calling thread, in order of i: consume sees what a plain loop would give
// it, so nothing it computes depends on the threads. Work is handed out in blocks of `bloque`
// consecutive i, so that threads meet once a block rather than once an item; worker w makes
// blocks w, w + hilos, ... The workers keep at most about `ventana` results ready ahead of
// consume, so that memory does not grow with cantidad, and a result is freed by the worker that
// made it, when it needs the place again: memory stays with the thread that took it. produce must
// be safe to run on several threads at once. An exception from produce is raised again when
// consume would have received that result; one from consume stops the workers and leaves.
template <typename Resultado, typename Produce, typename Consume>
void EnParaleloEnOrden(std::size_t cantidad, Produce&& produce, Consume&& consume,
                       unsigned hilos = HilosDeTrabajo(), std::size_t ventana = 128, std::size_t bloque = 16)
{
    struct Casilla
    {
        std::vector<Resultado> valores; // of the block's first items, up to a failure
        std::exception_ptr error;       // raised by the item after the last value
        bool lista = false;
    };
    hilos = std::max(hilos, 1U);
    bloque = std::max<std::size_t>(bloque, 1);
    const std::size_t bloques = (cantidad + bloque - 1) / bloque;
    // A multiple of the workers, so that each place is always filled by the same worker.
    const std::size_t lugares = std::max<std::size_t>((ventana / bloque + hilos - 1) / hilos, 1) * hilos;
    std::vector<Casilla> casillas(lugares);
    std::mutex cerrojo;
    std::condition_variable cambio;
    std::size_t consumidos = 0; // blocks handed to consume
    bool terminar = false;

    const auto trabaja = [&](std::size_t primero) {
        for (std::size_t b = primero; b < bloques; b += hilos) {
            {
                std::unique_lock<std::mutex> candado(cerrojo);
                cambio.wait(candado, [&] { return terminar || b < consumidos + lugares; });
                if (terminar) {
                    return;
                }
            }
            Casilla hecha;
            const std::size_t fin = std::min(cantidad, (b + 1) * bloque);
            hecha.valores.reserve(fin - b * bloque);
            try {
                for (std::size_t i = b * bloque; i < fin; ++i) {
                    hecha.valores.push_back(produce(i));
                }
            } catch (...) {
                hecha.error = std::current_exception();
            }
            hecha.lista = true;
            Casilla vieja;
            {
                const std::lock_guard<std::mutex> candado(cerrojo);
                std::swap(vieja, casillas[b % lugares]);
                casillas[b % lugares] = std::move(hecha);
            }
            cambio.notify_all();
        }
    };

    // Declared after the shared state and before the guard: leaving, the guard tells the workers
    // to stop first, then the threads are joined, and only then the state they use goes.
    std::vector<std::jthread> trabajadores;
    struct Fin
    {
        std::mutex& cerrojo;
        std::condition_variable& cambio;
        bool& terminar;
        ~Fin()
        {
            {
                const std::lock_guard<std::mutex> candado(cerrojo);
                terminar = true;
            }
            cambio.notify_all();
        }
    } fin{cerrojo, cambio, terminar};
    for (unsigned h = 0; h < hilos && h < bloques; ++h) {
        trabajadores.emplace_back(trabaja, h);
    }

    for (std::size_t b = 0; b < bloques; ++b) {
        Casilla& casilla = casillas[b % lugares];
        {
            std::unique_lock<std::mutex> candado(cerrojo);
            cambio.wait(candado, [&] { return casilla.lista; });
        }
        // The place stays as it is until consume is done with the block: its worker fills it
        // again only after the block is counted as consumed.
        for (std::size_t j = 0; j < casilla.valores.size(); ++j) {
            consume(b * bloque + j, casilla.valores[j]);
        }
        if (casilla.error) {
            std::rethrow_exception(casilla.error);
        }
        {
            const std::lock_guard<std::mutex> candado(cerrojo);
            casilla.lista = false;
            ++consumidos;
        }
        cambio.notify_all();
    }
}

} // namespace talvori
