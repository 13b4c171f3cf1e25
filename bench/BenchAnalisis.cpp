#include "CarpetaBench.h"
#include "MedicionConPiso.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/EncryptIt.h"
#include "core/exam/ArchivoExamen.h"
#include "core/exam/GeneradorReloj.h"
#include "core/exam/TPermuta.h"
#include "tools/ComandoAnaliza.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace talvori;

namespace {

constexpr std::uint16_t Clave = 4321;
constexpr int Reactivos = 200;

// Resident memory figures of this process in kB ("VmRSS", "VmHWM"), 0 where /proc has none.
long long MemoriaKb(const std::string& campo)
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        if (linea.rfind(campo + ":", 0) == 0) {
            return std::stoll(linea.substr(campo.size() + 1));
        }
    }
    return 0;
}

// Starts a new peak of resident memory (Linux: writing 5 to clear_refs resets VmHWM).
void ReiniciaPico()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A program folder and `cantidad` exam files of 200 items in four sections, two exam types and two
// versions, as a lab would collect them: options shuffled, candidates of varied ability answering items of
// varied difficulty, some wrong answers, don't-knows and omissions, and one option of every tenth item that
// nobody chooses.
class DiaDeExamen final
{
public:
    explicit DiaDeExamen(int cantidad) : m_carpeta("analisis")
    {
        std::filesystem::create_directories(m_carpeta / "Datos");
        GrabaEncriptado(m_carpeta / "vardeks1.exf", ClaveConfiguracion,
                        {"[CONFIGURACION]", "INSTITUCION=BENCH", "[PROTECCION]",
                         "C_3=" + std::to_string(Clave), "[AUTENTIFICA]",
                         "SELLO=" + std::string(SelloVersion)});
        GrabaEncriptado(m_carpeta / "Datos" / "vardeks3.exf", Clave,
                        {"1,90,25,1,2,3,4,5", "2,95,22,1,2,3,4,5"});
        GrabaEncriptado(
            m_carpeta / "Datos" / "vardeks7.exf", Clave,
            {"s,50,LECTURA", "s,50,GRAMATICA", "h,0,SEGUNDA PARTE", "s,50,ARITMETICA", "s,50,ALGEBRA"});
        std::mt19937 azar(2024);
        std::normal_distribution<double> habilidad(0, 1);
        std::uniform_real_distribution<double> uniforme(0, 1);
        std::vector<double> dificultad(Reactivos);
        for (double& d : dificultad) {
            d = uniforme(azar) * 4 - 2;
        }
        for (int c = 0; c < cantidad; ++c) {
            TPermuta hoja(std::make_unique<GeneradorReloj>(static_cast<std::uint64_t>(c) + 1));
            hoja.setReactivos(Reactivos);
            hoja.setPermutaOpciones(true);
            hoja.setVersiones("1,2");
            hoja.SeleccionaVersion(c % 2 == 0 ? "1" : "2");
            hoja.GeneraPermutaciones();
            const double theta = habilidad(azar);
            for (int p = 1; p <= Reactivos; ++p) {
                const double acierto =
                    1 / (1 + std::exp(-1.7 * (theta - dificultad[static_cast<std::size_t>(p - 1)])));
                const double tirada = uniforme(azar);
                int codigo = 1;
                if (tirada >= acierto) {
                    const double resto = uniforme(azar);
                    const int errores = p % 10 == 0 ? 2 : 3;
                    codigo = resto < 0.1 ? 0 : (resto < 0.2 ? 5 : 2 + static_cast<int>(azar() % errores));
                }
                for (int k = 1; k <= 5 && codigo > 0; ++k) {
                    if (hoja.OpcionEn(p, k) + 1 == codigo) {
                        hoja.AsignaRespuesta(p, k);
                    }
                }
            }
            const std::string ficha = std::to_string(2024000000 + c);
            const Lineas lineas =
                ArchivoExamen::Arma(hoja, {ficha, c % 5 == 0 ? "2" : "1", "95", ficha + ",NOMBRE", true});
            m_examenes.push_back(m_carpeta / (ficha + ".dat"));
            std::ofstream(m_examenes.back(), std::ios::binary) << Encripta(UneLineas(lineas), Clave);
        }
    }

    const std::filesystem::path& Programa() const { return m_carpeta.ruta(); }
    const std::vector<std::filesystem::path>& Examenes() const { return m_examenes; }

private:
    CarpetaBench m_carpeta;
    std::vector<std::filesystem::path> m_examenes;
};

// analiza over the collected exam files, as an office runs it (every table, the summaries and the
// HTML report, with per-version rows and the Rasch analysis), against reading and unscrambling the same
// files. memoria_kb is the growth of resident memory while analysing: with 1,000 and with 5,000 files it
// should be about the same.
void AnalizaDiaDeExamen(benchmark::State& estado)
{
    const DiaDeExamen dia(static_cast<int>(estado.range(0)));
    // The exam files just written go to disk now: otherwise the first fsync of the command's own
    // output would wait for them, and the set-up's writing would be timed as the analysis.
    ::sync();
    std::vector<std::string> argumentos = {dia.Programa().string()};
    for (const auto& examen : dia.Examenes()) {
        argumentos.push_back(examen.string());
    }
    argumentos.emplace_back("--html");
    argumentos.push_back((dia.Programa() / "informe.html").string());
    argumentos.emplace_back("--opciones");
    argumentos.push_back((dia.Programa() / "opciones.csv").string());
    argumentos.emplace_back("--resumen");
    argumentos.push_back((dia.Programa() / "resumen.csv").string());

    long long memoria = 0;
    const auto piso = [&] {
        Lineas lineas;
        for (const auto& examen : dia.Examenes()) {
            LeeEncriptado(examen, Clave, lineas);
            benchmark::DoNotOptimize(lineas.data());
        }
    };
    const auto nuestro = [&] {
        std::ostringstream salida;
        std::ostringstream errores;
        ReiniciaPico();
        const long long antes = MemoriaKb("VmRSS");
        const int codigo = ComandoAnaliza(argumentos, salida, errores);
        memoria = std::max(memoria, MemoriaKb("VmHWM") - antes);
        if (codigo != 0) {
            estado.SkipWithError(errores.str().c_str());
        }
        benchmark::DoNotOptimize(salida.str().size());
    };
    bench::MideContraPiso(estado, nuestro, piso);
    estado.counters["memoria_kb"] = static_cast<double>(memoria);
}
BENCHMARK(AnalizaDiaDeExamen)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
