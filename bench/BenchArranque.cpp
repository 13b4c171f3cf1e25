// Start-up: from process start to the entry screen shown, for the real program on the demo data,
// against a bare Qt program that shows one window and quits; both started as processes, side by
// side in every iteration. The program is told to quit at its entry screen by TALVORI_MIDE_ARRANQUE.
// Resident memory is the peak of each process, reached at its one window.
#include "MedicionConPiso.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs the executable with a private home and the offscreen platform; the peak resident memory in
// kilobytes, or -1 when it did not end well.
long Ejecuta(const char* ejecutable, const std::filesystem::path& casa)
{
    const pid_t hijo = fork();
    if (hijo == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("TALVORI_MIDE_ARRANQUE", "1", 1);
        setenv("HOME", casa.c_str(), 1);
        setenv("XDG_DATA_HOME", (casa / "datos").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", casa.c_str(), 1);
        execl(ejecutable, ejecutable, static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    if (hijo < 0 || wait4(hijo, &estado, 0, &uso) != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        return -1;
    }
    return uso.ru_maxrss;
}

void BM_Arranque(benchmark::State& estado)
{
    const std::filesystem::path casa =
        std::filesystem::temp_directory_path() / ("talvori-bench-arranque-" + std::to_string(getpid()));
    std::filesystem::create_directories(casa);
    std::filesystem::permissions(casa, std::filesystem::perms::owner_all);
    long memoriaNuestra = 0;
    long memoriaPiso = 0;
    talvori::bench::MideContraPiso(
        estado, [&] { memoriaNuestra = Ejecuta(TALVORI_PROGRAMA, casa); },
        [&] { memoriaPiso = Ejecuta(TALVORI_VENTANA_SOLA, casa); });
    if (memoriaNuestra < 0 || memoriaPiso < 0) {
        estado.SkipWithError("un programa no terminó bien");
    }
    estado.counters["memoria_kb"] = static_cast<double>(memoriaNuestra);
    estado.counters["memoria_piso_kb"] = static_cast<double>(memoriaPiso);
    std::error_code ignorado;
    std::filesystem::remove_all(casa, ignorado);
}

BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
