#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "platform/ReproductorWav.h"

#include <QSignalSpy>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

void Agrega32(std::string& bytes, std::uint32_t valor)
{
    for (int k = 0; k < 4; ++k) {
        bytes += static_cast<char>((valor >> (8 * k)) & 0xFF);
    }
}

void Agrega16(std::string& bytes, std::uint16_t valor)
{
    bytes += static_cast<char>(valor & 0xFF);
    bytes += static_cast<char>(valor >> 8);
}

// An 8-bit mono PCM sound at 8000 samples per second.
std::string Wav(std::uint32_t muestras)
{
    std::string bytes = "RIFF";
    Agrega32(bytes, 36 + muestras);
    bytes += "WAVEfmt ";
    Agrega32(bytes, 16);
    Agrega16(bytes, 1); // PCM
    Agrega16(bytes, 1); // mono
    Agrega32(bytes, 8000);
    Agrega32(bytes, 8000);
    Agrega16(bytes, 1);
    Agrega16(bytes, 8);
    bytes += "data";
    Agrega32(bytes, muestras);
    for (std::uint32_t k = 0; k < muestras; ++k) {
        bytes += static_cast<char>(k % 32 < 16 ? 0x40 : 0xC0);
    }
    return bytes;
}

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
    const std::string bueno = Wav(400);
    const Caso casos[] = {
        {"falta.wav", "", false, "No se puede abrir el archivo de sonido falta.wav."},
        {"texto.wav", "esto no es un sonido, solo texto", true,
         "El archivo texto.wav no es un sonido WAV válido."},
        {"cortado.wav", bueno.substr(0, 30), true, "El archivo cortado.wav no es un sonido WAV válido."},
        {"vacio.wav", Wav(0), true, "El archivo vacio.wav no contiene sonido."},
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
    reproductor.PonArchivo(Archivo("sonido.wav", Wav(800))); // a tenth of a second
    reproductor.Abre();
    ASSERT_TRUE(reproductor.Abierto());
    QSignalSpy avisos(&reproductor, &ReproductorWav::Terminado);
    reproductor.Toca();
    EXPECT_TRUE(reproductor.Tocando()); // Toca returned while the sound plays
    ASSERT_TRUE(avisos.wait(5000));
    EXPECT_EQ(avisos.count(), 1);
    EXPECT_FALSE(reproductor.Tocando());

    // Without automatic rewind a second play starts at the end: it ends at once.
    reproductor.Toca();
    ASSERT_TRUE(avisos.wait(5000));
    EXPECT_EQ(avisos.count(), 2);

    // Opening again starts at the beginning.
    reproductor.Abre();
    reproductor.Toca();
    EXPECT_TRUE(reproductor.Tocando());
    ASSERT_TRUE(avisos.wait(5000));
}

TEST_F(ReproductorWavPrueba, AbreUnArchivoConAcentosEnSuNombre)
{
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("canción ñandú.wav", Wav(800)));
    EXPECT_EQ(MensajeDe([&] { reproductor.Abre(); }), "(sin error)");
    EXPECT_TRUE(reproductor.Abierto());
}

TEST_F(ReproductorWavPrueba, ConRebobinadoVuelveAlPrincipio)
{
    ReproductorWav reproductor;
    reproductor.PonRebobinaSolo(true);
    reproductor.PonArchivo(Archivo("sonido.wav", Wav(800)));
    reproductor.Abre();
    QSignalSpy avisos(&reproductor, &ReproductorWav::Terminado);
    reproductor.Toca();
    ASSERT_TRUE(avisos.wait(5000));
    reproductor.Toca();
    EXPECT_TRUE(reproductor.Tocando());
    ASSERT_TRUE(avisos.wait(5000));
}

TEST_F(ReproductorWavPrueba, DetenerNoAvisaYCerrarSueltaElArchivo)
{
    ReproductorWav reproductor;
    reproductor.PonArchivo(Archivo("largo.wav", Wav(16000))); // two seconds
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
    reproductor.PonArchivo(Archivo("sonido.wav", Wav(800)));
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
    const std::filesystem::path sonido = Archivo("sonido.wav", Wav(800));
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
