#include "apoyo/CarpetaTemporal.h"
#include "apoyo/SonidoWav.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "platform/ReproductorWav.h"

#include <QElapsedTimer>
#include <QSignalSpy>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace talvori;
using pruebas::SonidoWav;

namespace {

std::string MensajeDe(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const ErrorTalvori& error) {
        return Cp1252AUtf8(error.what());
    }
    return "(sin error)";
}

class ReproductorWavPrueba : public testing::Test
{
protected:
    std::filesystem::path Archivo(const std::string& nombre, const std::string& contenido)
    {
        const std::filesystem::path ruta = m_carpeta / nombre;
        std::ofstream(ruta, std::ios::binary) << contenido;
        return ruta;
    }

    // Plays from where the player stands until Terminado comes: the milliseconds that took.
    static qint64 TocaHastaElFin(ReproductorWav& reproductor, QSignalSpy& avisos)
    {
        QElapsedTimer reloj;
        reloj.start();
        reproductor.Toca();
        EXPECT_TRUE(avisos.wait(5000));
        return reloj.elapsed();
    }

    static constexpr std::uint32_t MedioSegundo = 4000;
    // The silent device plays in real time, a buffer of 1024 samples (128 ms) at a time, and the
    // end is noticed when the last samples are handed over: a whole half-second sound takes at
    // least three buffers' time. A play that starts at the end ends at the first buffer.
    static constexpr qint64 MinimoDeMedioSegundoMs = 3 * 128 - 10;

    pruebas::CarpetaTemporal m_carpeta;
};

} // namespace

TEST_F(ReproductorWavPrueba, AbrirFallaConMensajeClaro)
{
    struct Caso
    {
        const char* nombre;
        std::string contenido;
        bool crear;
        const char* mensaje;
    };
    const std::string bueno = SonidoWav(400);
    const Caso casos[] = {
        {"falta.wav", "", false, "No se puede abrir el archivo de sonido falta.wav."},
        {"texto.wav", "esto no es un sonido, solo texto", true,
         "El archivo texto.wav no es un sonido WAV válido."},
        {"cortado.wav", bueno.substr(0, 30), true, "El archivo cortado.wav no es un sonido WAV válido."},
        {"vacio.wav", SonidoWav(0), true, "El archivo vacio.wav no contiene sonido."},
    };
    for (const Caso& caso : casos) {
        ReproductorWav reproductor;
        reproductor.PonArchivo(caso.crear ? Archivo(caso.nombre, caso.contenido) : m_carpeta / caso.nombre);
        EXPECT_EQ(MensajeDe([&] { reproductor.Abre(); }), caso.mensaje) << caso.nombre;
        EXPECT_FALSE(reproductor.Abierto()) << caso.nombre;
    }
}

TEST_F(ReproductorWavPrueba, TocarSinArchivoAbiertoEsError)
{
    ReproductorWav reproductor;
    EXPECT_EQ(MensajeDe([&] { reproductor.Toca(); }), "No hay un archivo de sonido abierto.");
    reproductor.PonArchivo(Archivo("texto.wav", "nada"));
    MensajeDe([&] { reproductor.Abre(); });
    EXPECT_EQ(MensajeDe([&] { reproductor.Toca(); }), "No hay un archivo de sonido abierto.");
}

TEST_F(ReproductorWavPrueba, TocaHastaElFinYAvisaSinBloquear)
{
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("sonido.wav", SonidoWav(MedioSegundo)));
    reproductor.Abre();
    ASSERT_TRUE(reproductor.Abierto());
    QSignalSpy avisos(&reproductor, &ReproductorWav::Terminado);
    EXPECT_GE(TocaHastaElFin(reproductor, avisos), MinimoDeMedioSegundoMs);
    EXPECT_EQ(avisos.count(), 1);
    EXPECT_FALSE(reproductor.Tocando());

    // Without automatic rewind a second play starts at the end: it ends at once.
    EXPECT_LT(TocaHastaElFin(reproductor, avisos), MinimoDeMedioSegundoMs);
    EXPECT_EQ(avisos.count(), 2);

    // Opening again starts at the beginning.
    reproductor.Abre();
    EXPECT_GE(TocaHastaElFin(reproductor, avisos), MinimoDeMedioSegundoMs);
}

TEST_F(ReproductorWavPrueba, AbreUnArchivoConAcentosEnSuNombre)
{
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("canción ñandú.wav", SonidoWav(800)));
    EXPECT_EQ(MensajeDe([&] { reproductor.Abre(); }), "(sin error)");
    EXPECT_TRUE(reproductor.Abierto());
}

TEST_F(ReproductorWavPrueba, ConRebobinadoVuelveAlPrincipio)
{
    ReproductorWav reproductor;
    reproductor.PonRebobinaSolo(true);
    reproductor.PonArchivo(Archivo("sonido.wav", SonidoWav(MedioSegundo)));
    reproductor.Abre();
    QSignalSpy avisos(&reproductor, &ReproductorWav::Terminado);
    TocaHastaElFin(reproductor, avisos);
    EXPECT_GE(TocaHastaElFin(reproductor, avisos), MinimoDeMedioSegundoMs);
    EXPECT_EQ(avisos.count(), 2);
}

TEST_F(ReproductorWavPrueba, DetenerNoAvisaYCerrarSueltaElArchivo)
{
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("largo.wav", SonidoWav(16000))); // two seconds
    reproductor.Abre();
    QSignalSpy avisos(&reproductor, &ReproductorWav::Terminado);
    reproductor.Toca();
    reproductor.Detiene();
    EXPECT_FALSE(reproductor.Tocando());
    EXPECT_FALSE(avisos.wait(300));
    reproductor.Cierra();
    EXPECT_FALSE(reproductor.Abierto());
    EXPECT_EQ(MensajeDe([&] { reproductor.Toca(); }), "No hay un archivo de sonido abierto.");
}

TEST_F(ReproductorWavPrueba, SinDispositivoDeSonidoAbrirEsErrorYNoSeCuelga)
{
    const QByteArray anterior = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "ninguno");
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("sonido.wav", SonidoWav(800)));
    const std::string mensaje = MensajeDe([&] { reproductor.Abre(); });
    qputenv("SDL_AUDIODRIVER", anterior);
    EXPECT_EQ(mensaje.rfind("No hay un dispositivo de sonido disponible", 0), 0u) << mensaje;
    EXPECT_FALSE(reproductor.Abierto());
    EXPECT_EQ(MensajeDe([&] { reproductor.Toca(); }), "No hay un archivo de sonido abierto.");
}

// SDL is loaded with the first sound. A library that cannot be loaded (missing, or not SDL) makes
// opening fail with the no-device message and the loader's reason; once the real library is named
// again, sounds play.
TEST_F(ReproductorWavPrueba, SinLaBibliotecaDeSonidoAbrirEsErrorConElMotivo)
{
    struct Caso
    {
        const char* biblioteca;
        const char* enElMotivo;
    };
    const Caso casos[] = {
        {"libSDL2-que-no-existe.so.0", "libSDL2-que-no-existe.so.0"},
        {"libc.so.6", "SDL_RWFromFile"}, // opens, but has none of SDL's functions
    };
    const std::filesystem::path sonido = Archivo("sonido.wav", SonidoWav(800));
    for (const Caso& caso : casos) {
        qputenv("TALVORI_BIBLIOTECA_SDL2", caso.biblioteca);
        ReproductorWav reproductor;
        reproductor.PonArchivo(sonido);
        const std::string mensaje = MensajeDe([&] { reproductor.Abre(); });
        qunsetenv("TALVORI_BIBLIOTECA_SDL2");
        EXPECT_EQ(mensaje.rfind("No hay un dispositivo de sonido disponible: no se puede cargar ", 0), 0u)
            << mensaje;
        EXPECT_NE(mensaje.find(caso.enElMotivo), std::string::npos) << mensaje;
        EXPECT_FALSE(reproductor.Abierto()) << caso.biblioteca;
        EXPECT_EQ(MensajeDe([&] { reproductor.Toca(); }), "No hay un archivo de sonido abierto.");
    }
    ReproductorWav reproductor;
    reproductor.PonArchivo(sonido);
    EXPECT_EQ(MensajeDe([&] { reproductor.Abre(); }), "(sin error)");
    EXPECT_TRUE(reproductor.Abierto());
}
