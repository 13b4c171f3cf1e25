#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

namespace talvori::bench {

// Runs the floor (the least work the task needs: reading and unscrambling the same files) and our
// code alternately in every iteration, so that both see the same machine state. The benchmark's
// time is ours; the counters show our time, the floor and their ratio.
template <class Nuestro, class Piso>
void MideContraPiso(benchmark::State& estado, Nuestro&& nuestro, Piso&& piso)
{
    using Reloj = std::chrono::steady_clock;
    double segundosNuestros = 0;
    double segundosPiso = 0;
    for (auto _ : estado) {
        const auto inicio = Reloj::now();
        piso();
        const auto medio = Reloj::now();
        nuestro();
        const auto fin = Reloj::now();
        const double nuestros = std::chrono::duration<double>(fin - medio).count();
        segundosPiso += std::chrono::duration<double>(medio - inicio).count();
        segundosNuestros += nuestros;
        estado.SetIterationTime(nuestros);
    }
    const double vueltas = static_cast<double>(estado.iterations());
    estado.counters["nuestro_us"] = segundosNuestros / vueltas * 1e6;
    estado.counters["piso_us"] = segundosPiso / vueltas * 1e6;
    estado.counters["razon"] = segundosPiso > 0 ? segundosNuestros / segundosPiso : 0;
}

} // namespace talvori::bench
