// The exam screen: showing a position against six bare QTextBrowser given the same HTML, and the
// resident memory of the screen with a 999-item exam loaded against a bare window holding the same
// bank. Runs under Qt's offscreen platform.
#include "CarpetaBench.h"
#include "MedicionConPiso.h"
#include "core/datafiles/EncryptIt.h"
#include "core/exam/TPermuta.h"
#include "core/exam/TReactivo.h"
#include "core/startup/AjustaMalla.h"
#include "core/startup/DatosDelPrograma.h"
#include "platform/EscalaDePantalla.h"
#include "platform/TextoQt.h"
#include "ui/controls/TNmalla.h"
#include "ui/screens/TFExamen.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScreen>
#include <QTextBrowser>

#include <array>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace talvori;

namespace {

constexpr std::uint16_t Clave = 4321;
constexpr int Reactivos = 999;

// A bank of 999 items as the demo writes them: a three-line question and five one-line options.
void EscribeBanco(const std::filesystem::path& archivo)
{
    Lineas banco;
    for (int j = 1; j <= Reactivos; ++j) {
        banco.push_back(std::to_string(j) + ",1,0,0,");
        banco.push_back("<P><B>" + std::to_string(j) +
                        ".</B> Lea con cuidado el siguiente enunciado y elija la respuesta correcta.</P>");
        banco.emplace_back(
            "<P>Seleccione la opci&oacute;n que complete mejor la oraci&oacute;n propuesta.</P>");
        banco.emplace_back("<I>(una sola respuesta)</I>");
        banco.emplace_back("#####");
        for (int k = 1; k <= 5; ++k) {
            banco.push_back("Opci&oacute;n " + std::to_string(k) + " del reactivo " + std::to_string(j));
            banco.emplace_back("#####");
        }
    }
    GrabaEncriptado(archivo, Clave, banco);
}

// The program's data, the bank loaded and a sheet in bank order, as exam preparation leaves them.
struct ExamenCargado
{
    explicit ExamenCargado(const std::filesystem::path& datos)
    {
        Datos.Configuracion.Carpetas.CarpetaDatos = datos / "";
        Datos.Configuracion.ClaveDatos = Clave;
        Datos.Configuracion.MaxVisitas = 3;
        Datos.Configuracion.NoGrabaNada = true;
        Datos.Candidato.Ficha = "1234567";
    }

    static void Carga(TReactivo& banco, TPermuta& hoja, const std::filesystem::path& datos)
    {
        banco.setPathDeDatos(datos);
        banco.setClave(Clave);
        banco.PreparaReactivos(Reactivos);
        banco.CargaArchivo("banco.exf", Lineas(Reactivos, "1"), "1", 1, 1, Reactivos);
        hoja.setClave(Clave);
        hoja.setPermutaReactivos(false);
        hoja.setPermutaOpciones(false);
        hoja.setReactivos(Reactivos);
        hoja.GeneraPermutaciones();
    }

    DatosDelPrograma Datos;
};

std::string Unidas(const Lineas& lineas)
{
    std::string texto;
    for (std::size_t k = 0; k < lineas.size(); ++k) {
        texto += (k > 0 ? "\r\n" : "") + lineas[k];
    }
    return texto;
}

void Maqueta(QTextBrowser& visor)
{
    benchmark::DoNotOptimize(visor.document()->documentLayout()->documentSize());
}

// From the grid's cell event to the question, its five options and the aid buttons laid out.
void MuestraPosicion(benchmark::State& estado)
{
    const CarpetaBench carpeta("pantalla");
    EscribeBanco(carpeta.ruta() / "banco.exf");
    ExamenCargado examen(carpeta.ruta());
    TFExamen pantalla(examen.Datos);
    ExamenCargado::Carga(pantalla.Reactivo1(), pantalla.Permuta1(), carpeta.ruta());
    const CeldasMalla celdas = AjustaMalla(Reactivos, pantalla.Nmalla1().Columnas());
    pantalla.Nmalla1().setNoBotones(celdas.NoBotones);
    pantalla.Nmalla1().setHabilitados(celdas.Habilitados);
    pantalla.AbreExamen();
    QApplication::processEvents();
    const std::array<const char*, 6> nombres = {"Visor", "VOpc1", "VOpc2", "VOpc3", "VOpc4", "VOpc5"};
    std::array<QTextBrowser*, 6> propios{};
    for (std::size_t k = 0; k < nombres.size(); ++k) {
        propios[k] = pantalla.findChild<QTextBrowser*>(QLatin1String(nombres[k]));
    }

    // The floor: six bare browsers of the same sizes given the same HTML.
    QWidget ventana;
    std::array<QTextBrowser*, 6> desnudos{};
    for (std::size_t k = 0; k < desnudos.size(); ++k) {
        desnudos[k] = new QTextBrowser(&ventana);
        desnudos[k]->setGeometry(propios[k]->geometry());
    }
    ventana.show();
    std::vector<std::array<QString, 6>> html(Reactivos + 1);
    for (int p = 1; p <= Reactivos; ++p) {
        Lineas lineas;
        pantalla.Reactivo1().Pregunta(p, lineas);
        html[static_cast<std::size_t>(p)][0] = Cp1252AQString(Unidas(lineas));
        for (int k = 1; k <= 5; ++k) {
            pantalla.Reactivo1().Opcion(p, k, lineas);
            html[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = Cp1252AQString(Unidas(lineas));
        }
    }

    int posicion = 0;
    const auto piso = [&] {
        const auto& textos = html[static_cast<std::size_t>(posicion % Reactivos + 1)];
        for (std::size_t k = 0; k < desnudos.size(); ++k) {
            desnudos[k]->setHtml(textos[k]);
            Maqueta(*desnudos[k]);
        }
    };
    const auto nuestro = [&] {
        pantalla.Nmalla1SelCelda(posicion % Reactivos + 1, 0);
        for (QTextBrowser* visor : propios) {
            Maqueta(*visor);
        }
        ++posicion;
    };
    bench::MideContraPiso(estado, nuestro, piso);
}
BENCHMARK(MuestraPosicion)->UseManualTime()->Unit(benchmark::kMicrosecond);

// --- Resident memory, each side measured in a process of its own ---

long MemoriaResidenteKb()
{
    std::ifstream estado("/proc/self/status");
    std::string linea;
    while (std::getline(estado, linea)) {
        if (linea.rfind("VmRSS:", 0) == 0) {
            return std::stol(linea.substr(6));
        }
    }
    return 0;
}

long MideEnHijo(bool programa, const std::filesystem::path& datos, int argc, char** argv)
{
    int tubo[2];
    if (pipe(tubo) != 0) {
        return 0;
    }
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        long kb = 0;
        {
            QApplication aplicacion(argc, argv);
            ExamenCargado examen(datos);
            if (programa) {
                TFExamen pantalla(examen.Datos);
                ExamenCargado::Carga(pantalla.Reactivo1(), pantalla.Permuta1(), datos);
                const CeldasMalla celdas = AjustaMalla(Reactivos, pantalla.Nmalla1().Columnas());
                pantalla.Nmalla1().setNoBotones(celdas.NoBotones);
                pantalla.Nmalla1().setHabilitados(celdas.Habilitados);
                pantalla.AbreExamen();
                pantalla.Nmalla1SelCelda(1, 0);
                QApplication::processEvents();
                kb = MemoriaResidenteKb();
            } else {
                TReactivo banco;
                TPermuta hoja;
                ExamenCargado::Carga(banco, hoja, datos);
                // A bare window as large as the screen, like the exam's.
                QWidget ventana(nullptr, Qt::Window | Qt::FramelessWindowHint);
                ventana.setGeometry(QGuiApplication::primaryScreen()->geometry());
                ventana.show();
                QApplication::processEvents();
                kb = MemoriaResidenteKb();
            }
        }
        const ssize_t escritos = write(tubo[1], &kb, sizeof kb);
        _exit(escritos == sizeof kb ? 0 : 1);
    }
    close(tubo[1]);
    long kb = 0;
    if (read(tubo[0], &kb, sizeof kb) != sizeof kb) {
        kb = 0;
    }
    close(tubo[0]);
    waitpid(hijo, nullptr, 0);
    return kb;
}

long g_memoriaPrograma = 0;
long g_memoriaPiso = 0;

void MemoriaConExamenDe999(benchmark::State& estado)
{
    for (auto _ : estado) {
        benchmark::DoNotOptimize(g_memoriaPrograma);
    }
    estado.counters["programa_kb"] = static_cast<double>(g_memoriaPrograma);
    estado.counters["piso_kb"] = static_cast<double>(g_memoriaPiso);
    estado.counters["razon"] =
        g_memoriaPiso > 0 ? static_cast<double>(g_memoriaPrograma) / static_cast<double>(g_memoriaPiso) : 0;
}
BENCHMARK(MemoriaConExamenDe999)->Iterations(1);

// The same position on windows scaled 1.75 times (ESCALA on a 2560 x 1440 screen), floor included.
// The scale is fixed before the application object exists, so it runs in a process of its own,
// started before this one builds anything of Qt; it reports as MuestraPosicion/escala:1.75.
void MuestraPosicionEscalada(int argc, char** argv)
{
    std::fflush(stdout);
    const pid_t hijo = fork();
    if (hijo != 0) {
        if (hijo > 0) {
            waitpid(hijo, nullptr, 0);
        }
        return;
    }
    PreparaEscala("1.75");
    std::vector<char*> argumentos(argv, argv + argc);
    std::string filtro = "--benchmark_filter=escala";
    argumentos.push_back(filtro.data());
    int cuantos = static_cast<int>(argumentos.size());
    QApplication aplicacion(cuantos, argumentos.data());
    benchmark::RegisterBenchmark("MuestraPosicion/escala:1.75", MuestraPosicion)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&cuantos, argumentos.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fflush(stdout);
    _exit(0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    {
        // Measured before this process builds anything of Qt, so that each side starts alike.
        const CarpetaBench carpeta("pantalla");
        EscribeBanco(carpeta.ruta() / "banco.exf");
        g_memoriaPiso = MideEnHijo(false, carpeta.ruta(), argc, argv);
        g_memoriaPrograma = MideEnHijo(true, carpeta.ruta(), argc, argv);
    }
    MuestraPosicionEscalada(argc, argv);
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
