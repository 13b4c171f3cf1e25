// Start-up: from process start to the entry screen shown, for the real program on the demo data,
// against a bare Qt program that shows one window and quits; both started as processes, side by
// side in every iteration. The program is told to quit at its entry screen by TALVORI_MIDE_ARRANQUE.
// Resident memory is the peak of each process, reached at its one window (the largest over the runs).
//
// Both processes mark their steps in the file named by TALVORI_PASOS_ARRANQUE (the monotonic clock
// that this process reads too), and the mean time of each step is reported as a counter:
//   carga          from fork to main: starting the process and loading its shared libraries
//   aplicacion     the Qt application object (platform plugin, screen)
//   ocupado        the busy screen shown and painted
//   controles      the entry screen's controls and pictures
//   configuracion  the settings file read and applied
//   carpetas       the working folders checked or made
//   pantallas      the exam, results and exit screens made
//   pintado        the entry screen shown, until its first paint is done
//   cierre         from leaving the event loop to the end of the process
// The bare window has carga, aplicacion, pintado (its window) and cierre, reported as piso_*.
//
// A second reference is run as many times after the measured runs: the least a screen
// like the entry screen needs in Qt (bench/PantallaMinima.cpp: a window over a picture of its size,
// a caption, a line edit, a drop-down list and a rich-text viewer). Against it, razon_minima and
// razon_memoria_minima tell how much of the distance to the bare window is the program's own.
#include "MedicionConPiso.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Pasos = std::map<std::string, long long>; // step name -> nanoseconds of the monotonic clock

long long Ahora()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs the executable with a private home and the offscreen platform; the peak resident memory in
// kilobytes, or -1 when it did not end well. pasos receives its marks, with "fork" and "salida"
// taken here.
long Ejecuta(const char* ejecutable, const std::filesystem::path& casa, Pasos& pasos)
{
    const std::filesystem::path archivoPasos = casa / "pasos.txt";
    std::filesystem::remove(archivoPasos);
    const long long fork = Ahora();
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("TALVORI_MIDE_ARRANQUE", "1", 1);
        setenv("TALVORI_PASOS_ARRANQUE", archivoPasos.c_str(), 1);
        setenv("HOME", casa.c_str(), 1);
        setenv("XDG_DATA_HOME", (casa / "datos").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", casa.c_str(), 1);
        execl(ejecutable, ejecutable, static_cast<char*>(nullptr));
        _exit(127);
    }
    int estado = 0;
    rusage uso{};
    const bool bien =
        hijo > 0 && wait4(hijo, &estado, 0, &uso) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    pasos = {{"fork", fork}, {"salida", Ahora()}};
    std::ifstream marcas(archivoPasos);
    std::string paso;
    long long momento = 0;
    while (marcas >> paso >> momento) {
        pasos.emplace(paso, momento);
    }
    return bien ? uso.ru_maxrss : -1;
}

// Adds each step's time, in microseconds, to suma: the time from the mark before it to its own.
// False when a mark is missing.
bool SumaPasos(const Pasos& pasos, const std::vector<std::string>& orden, std::map<std::string, double>& suma)
{
    for (std::size_t k = 1; k < orden.size(); ++k) {
        const auto antes = pasos.find(orden[k - 1]);
        const auto paso = pasos.find(orden[k]);
        if (antes == pasos.end() || paso == pasos.end()) {
            return false;
        }
        suma[orden[k]] += static_cast<double>(paso->second - antes->second) / 1000.0;
    }
    return true;
}

void BM_Arranque(benchmark::State& estado)
{
    const std::filesystem::path casa =
        std::filesystem::temp_directory_path() / ("talvori-bench-arranque-" + std::to_string(getpid()));
    std::filesystem::create_directories(casa);
    std::filesystem::permissions(casa, std::filesystem::perms::owner_all);
    // The name of each step is that of the mark that ends it.
    const std::vector<std::string> ordenNuestro = {"fork",      "inicio",        "aplicacion", "ocupado",
                                                   "controles", "configuracion", "carpetas",   "pantallas",
                                                   "fin",       "salida"};
    const std::vector<std::string> ordenPiso = {"fork", "inicio", "aplicacion", "fin", "salida"};
    long memoriaNuestra = 0;
    long memoriaPiso = 0;
    bool marcas = true;
    bool fallo = false;
    std::map<std::string, double> nuestros;
    std::map<std::string, double> piso;
    long memoriaMinima = 0;
    double segundosMinima = 0;
    Pasos pasos;
    talvori::bench::MideContraPiso(
        estado,
        [&] {
            const long memoria = Ejecuta(TALVORI_PROGRAMA, casa, pasos);
            fallo = fallo || memoria < 0;
            memoriaNuestra = std::max(memoriaNuestra, memoria);
            marcas = SumaPasos(pasos, ordenNuestro, nuestros) && marcas;
        },
        [&] {
            const long memoria = Ejecuta(TALVORI_VENTANA_SOLA, casa, pasos);
            fallo = fallo || memoria < 0;
            memoriaPiso = std::max(memoriaPiso, memoria);
            marcas = SumaPasos(pasos, ordenPiso, piso) && marcas;
        });
    for (auto vuelta = estado.iterations(); vuelta > 0; --vuelta) {
        const auto inicio = std::chrono::steady_clock::now();
        const long memoria = Ejecuta(TALVORI_PANTALLA_MINIMA, casa, pasos);
        segundosMinima += std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        fallo = fallo || memoria < 0;
        memoriaMinima = std::max(memoriaMinima, memoria);
    }
    if (fallo) {
        estado.SkipWithError("un programa no terminó bien");
    } else if (!marcas) {
        estado.SkipWithError("faltan marcas de pasos en TALVORI_PASOS_ARRANQUE");
    }
    estado.counters["memoria_kb"] = static_cast<double>(memoriaNuestra);
    estado.counters["memoria_piso_kb"] = static_cast<double>(memoriaPiso);
    estado.counters["razon_memoria"] =
        memoriaPiso > 0 ? static_cast<double>(memoriaNuestra) / static_cast<double>(memoriaPiso) : 0;
    const auto vueltas = static_cast<double>(estado.iterations());
    const double minimaUs = segundosMinima / vueltas * 1e6;
    estado.counters["minima_us"] = minimaUs;
    estado.counters["razon_minima"] = minimaUs > 0 ? estado.counters["nuestro_us"] / minimaUs : 0;
    estado.counters["memoria_minima_kb"] = static_cast<double>(memoriaMinima);
    estado.counters["razon_memoria_minima"] =
        memoriaMinima > 0 ? static_cast<double>(memoriaNuestra) / static_cast<double>(memoriaMinima) : 0;
    const std::map<std::string, std::string> nombres = {
        {"inicio", "carga"}, {"fin", "pintado"}, {"salida", "cierre"}};
    const auto nombre = [&](const std::string& marca) {
        const auto otro = nombres.find(marca);
        return otro == nombres.end() ? marca : otro->second;
    };
    for (const auto& [marca, suma] : nuestros) {
        estado.counters[nombre(marca) + "_us"] = suma / vueltas;
    }
    for (const auto& [marca, suma] : piso) {
        estado.counters["piso_" + nombre(marca) + "_us"] = suma / vueltas;
    }
    std::error_code ignorado;
    std::filesystem::remove_all(casa, ignorado);
}

BENCHMARK(BM_Arranque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

BENCHMARK_MAIN();
