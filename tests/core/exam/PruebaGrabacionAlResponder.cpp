/*
 * Tests the save-on-answer scheduling in GrabacionAlResponder and the background file writer
 * GrabadorEnSegundoPlano. A recorder is switched on with PonActiva. Cambio(t) arms a save due two
 * seconds after the first unsaved answer, and Toca(t) reports that save exactly once when it falls
 * due. Cubierta and PonActiva(false) drop a pending save. Resultado and ResultadoAjeno share one
 * failure streak, so each run of failures is warned about only once. The writer numbers each
 * queued batch, writes it off the caller's thread and hands back per-file outcomes through Recoge.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/exam/GrabacionAlResponder.h"
#include "core/exam/GrabadorEnSegundoPlano.h"
#include "core/settings/TConfiguracion.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

// A default-constructed recorder is off and never asks to save, so every test that expects saves
// starts from this helper.
GrabacionAlResponder Activa()
{
    GrabacionAlResponder grabacion;
    grabacion.PonActiva(true);
    return grabacion;
}

// Procede needs all three settings at once: the on-answer setting on, a positive Grabar period and
// NoGrabaNada off. A zero or negative period counts as no periodic saving.
TEST(GrabacionAlResponder, ProcedeSoloConGrabacionPeriodica)
{
    struct Caso
    {
        const char* nombre;
        bool grabaAlResponder;
        int grabar;
        bool noGrabaNada;
        bool procede;
    };
    const Caso casos[] = {
        {"todo encendido", true, 5, false, true},
        {"ajuste apagado", false, 5, false, false},
        {"sin grabación periódica", true, 0, false, false},
        {"GRABAR negativo", true, -1, false, false},
        {"nada se graba", true, 5, true, false},
    };
    for (const Caso& caso : casos) {
        TConfiguracion configuracion;
        configuracion.GrabaAlResponder = caso.grabaAlResponder;
        configuracion.Grabar = caso.grabar;
        configuracion.NoGrabaNada = caso.noGrabaNada;
        EXPECT_EQ(GrabacionAlResponder::Procede(configuracion), caso.procede) << caso.nombre;
    }
}

// While inactive, Cambio never arms a save and Toca stays false at every time checked, up to 10 s.
TEST(GrabacionAlResponder, ApagadaNuncaPideGrabar)
{
    GrabacionAlResponder grabacion;
    EXPECT_FALSE(grabacion.Cambio(0));
    for (long long t = 0; t <= 10000; t += 100) {
        EXPECT_FALSE(grabacion.Toca(t));
    }
}

// Cambio at 1000 ms arms a deadline of 1000 + 2000 = 3000. Toca is false at 2999, fires at exactly
// 3000 and clears the pending save, so a later Toca at 3500 stays false.
TEST(GrabacionAlResponder, UnaRespuestaSeGrabaALosDosSegundosYUnaSolaVez)
{
    GrabacionAlResponder grabacion = Activa();
    EXPECT_TRUE(grabacion.Cambio(1000));
    EXPECT_EQ(grabacion.Vence(), 3000);
    EXPECT_FALSE(grabacion.Toca(2999));
    EXPECT_TRUE(grabacion.Toca(3000));
    EXPECT_FALSE(grabacion.Pendiente());
    EXPECT_FALSE(grabacion.Toca(3500));
}

// Only the answer that arms a save returns true. The answers at 500 and 1999 do not push the 2000
// ms deadline back, so a steady stream of answers cannot postpone the save forever.
TEST(GrabacionAlResponder, VariasRespuestasDentroDelPlazoDanUnaGrabacion)
{
    GrabacionAlResponder grabacion = Activa();
    EXPECT_TRUE(grabacion.Cambio(0));
    EXPECT_FALSE(grabacion.Cambio(500));
    EXPECT_FALSE(grabacion.Cambio(1999));
    EXPECT_TRUE(grabacion.Toca(2000));
    // The next answer arms a save of its own.
    EXPECT_TRUE(grabacion.Cambio(2001));
    EXPECT_EQ(grabacion.Vence(), 4001);
}

// A candidate answering as fast as a key repeats (every 33 ms) for 100 positions: every answer
// reaches the file at most two seconds after it was given, with one save per two seconds.
TEST(GrabacionAlResponder, RespuestasSeguidasQuedanGrabadasANoMasDeDosSegundos)
{
    // Answers arrive at 0, 33, …, 3267 ms. The save armed at 0 fires at 2000. The answer at 2013
    // arms a new save that fires at 4013, so it waits exactly PlazoMs.
    GrabacionAlResponder grabacion = Activa();
    std::vector<long long> respuestas;
    std::vector<long long> grabaciones;
    long long siguiente = 0;
    for (long long t = 0; t <= 10000; ++t) {
        // Toca is checked before Cambio within the same millisecond, so an answer given at a
        // save's exact instant is left for the next save.
        if (grabacion.Toca(t)) {
            grabaciones.push_back(t);
        }
        if (respuestas.size() < 100 && t == siguiente) {
            grabacion.Cambio(t);
            respuestas.push_back(t);
            siguiente += 33;
        }
    }
    // The two saves are at 2000 and 4013 ms.
    EXPECT_EQ(grabaciones.size(), 2u);
    for (const long long respuesta : respuestas) {
        // Each answer is matched with the first save at or after its time; that save is the one
        // that carries it to the file.
        const auto grabada =
            std::find_if(grabaciones.begin(), grabaciones.end(), [&](long long g) { return g >= respuesta; });
        ASSERT_NE(grabada, grabaciones.end()) << "la respuesta de " << respuesta << " ms no se grabó";
        EXPECT_LE(*grabada - respuesta, GrabacionAlResponder::PlazoMs);
    }
}

// Cubierta treats the pending save as already done by another save, so Toca at 5000 stays false.
// Switching off forgets the save armed at 6000, and while off Cambio arms nothing.
TEST(GrabacionAlResponder, OtraGrabacionCubreLaPendienteYApagarLaOlvida)
{
    GrabacionAlResponder grabacion = Activa();
    grabacion.Cambio(0);
    grabacion.Cubierta();
    EXPECT_FALSE(grabacion.Toca(5000));
    grabacion.Cambio(6000);
    grabacion.PonActiva(false);
    EXPECT_FALSE(grabacion.Toca(9000));
    EXPECT_FALSE(grabacion.Cambio(9000));
}

// Resultado takes the main save's success and whether the backup failed. It warns about the main
// file only on the first failure of a streak, and a success ends that streak. The backup has its
// own streak. In the last step the main streak starts again and is warned, while the backup is
// still inside its streak and stays silent.
TEST(GrabacionAlResponder, UnFalloSeAvisaUnaVezPorRacha)
{
    GrabacionAlResponder grabacion = Activa();
    struct Paso
    {
        const char* que;
        bool principal;
        bool respaldoFallido;
        bool avisaPrincipal;
        bool avisaRespaldo;
    };
    const Paso pasos[] = {
        {"primer fallo", false, false, true, false},
        {"sigue fallando", false, false, false, false},
        {"vuelve a grabar", true, false, false, false},
        {"falla de nuevo: racha nueva", false, false, true, false},
        {"falla el respaldo", true, true, false, true},
        {"el respaldo sigue fallando", true, true, false, false},
        {"ambos fallan", false, true, true, false},
    };
    for (const Paso& paso : pasos) {
        const GrabacionAlResponder::Avisos avisos = grabacion.Resultado(paso.principal, paso.respaldoFallido);
        EXPECT_EQ(avisos.Principal, paso.avisaPrincipal) << paso.que;
        EXPECT_EQ(avisos.Respaldo, paso.avisaRespaldo) << paso.que;
    }
}

// ResultadoAjeno feeds the periodic save's outcome into the same streaks. A failure there makes
// the next on-answer failure silent, and a success re-arms the warning.
TEST(GrabacionAlResponder, UnFalloYaAvisadoPorLaGrabacionPeriodicaNoSeRepite)
{
    GrabacionAlResponder grabacion = Activa();
    grabacion.ResultadoAjeno(false, false);
    EXPECT_FALSE(grabacion.Resultado(false, false).Principal);
    grabacion.ResultadoAjeno(true, false);
    EXPECT_TRUE(grabacion.Resultado(false, false).Principal);
}

// Encola returns consecutive batch numbers 1 to 50, then 51. Each result lists one flag per file
// in queue order: a missing directory and an empty path both give false. Espera blocks until the
// queue is drained, and Recoge empties the result list.
TEST(GrabadorEnSegundoPlano, EscribeEnOrdenYDiceQueSeGrabo)
{
    pruebas::CarpetaTemporal carpeta;
    const std::filesystem::path archivo = carpeta / "0000000042.dat";
    const std::filesystem::path sinCarpeta = carpeta / "no-existe" / "x.dat";
    GrabadorEnSegundoPlano grabador;
    EXPECT_FALSE(grabador.Ocupado());
    for (int n = 1; n <= 50; ++n) {
        EXPECT_EQ(grabador.Encola({{archivo, "version " + std::to_string(n)}}), n);
    }
    const int ultimo = grabador.Encola({{archivo, "final"}, {sinCarpeta, "x"}, {{}, "sin ruta"}});
    grabador.Espera();
    EXPECT_FALSE(grabador.Ocupado());
    EXPECT_EQ(LeeArchivoCompleto(archivo), "final");
    const std::vector<GrabadorEnSegundoPlano::Resultado> resultados = grabador.Recoge();
    ASSERT_EQ(resultados.size(), 51u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(resultados[i].Numero, static_cast<int>(i) + 1);
        EXPECT_EQ(resultados[i].Grabados, std::vector<bool>{true});
    }
    EXPECT_EQ(resultados.back().Numero, ultimo);
    EXPECT_EQ(resultados.back().Grabados, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(grabador.Recoge().empty());
    // Nothing half-written or temporary is left beside the file.
    int archivos = 0;
    for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(carpeta.ruta())) {
        ++archivos;
    }
    EXPECT_EQ(archivos, 1);
}

// Leaving the block destroys the writer with 20 batches queued. The file ends with the twentieth
// batch's bytes, so the destructor completes every queued write, in order, before returning.
TEST(GrabadorEnSegundoPlano, AlDestruirseTerminaLoEncolado)
{
    pruebas::CarpetaTemporal carpeta;
    {
        GrabadorEnSegundoPlano grabador;
        for (int n = 1; n <= 20; ++n) {
            grabador.Encola({{carpeta / "a.dat", std::string(10000, static_cast<char>('a' + n))}});
        }
    }
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "a.dat"), std::string(10000, static_cast<char>('a' + 20)));
}

} // namespace
