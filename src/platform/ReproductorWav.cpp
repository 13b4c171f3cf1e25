#include "platform/ReproductorWav.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "platform/FuncionesSdl.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>
#include <string>

namespace talvori {

namespace {

[[noreturn]] void FallaSonido(const std::string& mensaje)
{
    throw ErrorTalvori(Utf8ACp1252(mensaje));
}

// SDL takes file names in UTF-8 on every system; path::c_str() is wchar_t* on Windows.
std::string RutaUtf8(const std::filesystem::path& ruta)
{
    const std::u8string texto = ruta.u8string();
    return {texto.begin(), texto.end()};
}

} // namespace

ReproductorWav::ReproductorWav(QObject* padre) : QObject(padre)
{}

ReproductorWav::~ReproductorWav()
{
    Cierra();
}

void ReproductorWav::Abre()
{
    Cierra();
    // SDL is loaded with the first sound; without it no sound can be played at all.
    std::string motivo;
    const FuncionesSdl* const sdl = FuncionesSdl::Carga(motivo);
    if (sdl == nullptr) {
        FallaSonido("No hay un dispositivo de sonido disponible: " + Cp1252AUtf8(motivo));
    }
    const std::string nombre = Cp1252AUtf8(RutaATexto(m_archivo.filename()));
    SDL_RWops* flujo = sdl->RWFromFile(RutaUtf8(m_archivo).c_str(), "rb");
    if (flujo == nullptr) {
        FallaSonido("No se puede abrir el archivo de sonido " + nombre + ".");
    }
    SDL_AudioSpec formato{};
    Uint8* sonido = nullptr;
    Uint32 largo = 0;
    // SDL closes the stream in every case.
    if (sdl->LoadWAV_RW(flujo, 1, &formato, &sonido, &largo) == nullptr) {
        FallaSonido("El archivo " + nombre + " no es un sonido WAV válido.");
    }
    if (largo == 0) {
        sdl->FreeWAV(sonido);
        FallaSonido("El archivo " + nombre + " no contiene sonido.");
    }
    // The audio system starts only when a sound is first needed, and stops with the last player.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sdl->FreeWAV(sonido);
        FallaSonido(std::string("No hay un dispositivo de sonido disponible: ") + sdl->GetError());
    }
    // Short buffers, so that the end of a sound is noticed within a few hundredths of a second.
    formato.samples = 1024;
    formato.callback = &ReproductorWav::LlenaBufer;
    formato.userdata = this;
    // With no changes allowed, SDL converts the sound to whatever the device wants.
    const SDL_AudioDeviceID dispositivo = sdl->OpenAudioDevice(nullptr, 0, &formato, nullptr, 0);
    if (dispositivo == 0) {
        const std::string error = sdl->GetError();
        sdl->FreeWAV(sonido);
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        FallaSonido("No se puede usar el dispositivo de sonido: " + error);
    }
    m_sdl = sdl;
    m_audioIniciado = true;
    m_dispositivo = dispositivo;
    m_sonido = sonido;
    m_largo = largo;
    m_silencio = formato.silence;
    m_posicion = 0;
    m_tocando = false;
    ++m_generacion;
}

void ReproductorWav::Toca()
{
    if (!Abierto()) {
        FallaSonido("No hay un archivo de sonido abierto.");
    }
    m_sdl->LockAudioDevice(m_dispositivo);
    if (m_rebobinaSolo && m_posicion >= m_largo) {
        m_posicion = 0;
    }
    m_tocando = true;
    m_sdl->UnlockAudioDevice(m_dispositivo);
    m_sdl->PauseAudioDevice(m_dispositivo, 0);
}

void ReproductorWav::Detiene()
{
    if (!Abierto()) {
        return;
    }
    m_sdl->LockAudioDevice(m_dispositivo);
    m_tocando = false;
    ++m_generacion;
    m_sdl->UnlockAudioDevice(m_dispositivo);
    m_sdl->PauseAudioDevice(m_dispositivo, 1);
}

void ReproductorWav::Cierra()
{
    if (m_dispositivo != 0) {
        // Closing waits for the audio thread, so no callback runs after this.
        m_sdl->CloseAudioDevice(m_dispositivo);
        m_dispositivo = 0;
    }
    if (m_sonido != nullptr) {
        m_sdl->FreeWAV(m_sonido);
        m_sonido = nullptr;
    }
    if (m_audioIniciado) {
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        m_audioIniciado = false;
    }
    m_largo = 0;
    m_posicion = 0;
    m_tocando = false;
    ++m_generacion;
}

bool ReproductorWav::Tocando() const
{
    if (!Abierto()) {
        return false;
    }
    m_sdl->LockAudioDevice(m_dispositivo);
    const bool tocando = m_tocando;
    m_sdl->UnlockAudioDevice(m_dispositivo);
    return tocando;
}

// Runs on SDL's audio thread with the device locked.
void ReproductorWav::LlenaBufer(void* datos, std::uint8_t* salida, int largo)
{
    auto* yo = static_cast<ReproductorWav*>(datos);
    auto pedidos = static_cast<std::uint32_t>(std::max(largo, 0));
    std::uint32_t copiados = 0;
    if (yo->m_tocando) {
        copiados = std::min(pedidos, yo->m_largo - std::min(yo->m_posicion, yo->m_largo));
        std::memcpy(salida, yo->m_sonido + yo->m_posicion, copiados);
        yo->m_posicion += copiados;
        if (yo->m_posicion >= yo->m_largo) {
            yo->m_tocando = false;
            const unsigned generacion = yo->m_generacion;
            QMetaObject::invokeMethod(
                yo, [yo, generacion] { yo->AlTerminar(generacion); }, Qt::QueuedConnection);
        }
    }
    std::memset(salida + copiados, yo->m_silencio, pedidos - copiados);
}

void ReproductorWav::AlTerminar(unsigned generacion)
{
    if (!Abierto()) {
        return;
    }
    m_sdl->LockAudioDevice(m_dispositivo);
    const bool vigente = generacion == m_generacion;
    const bool tocando = m_tocando;
    m_sdl->UnlockAudioDevice(m_dispositivo);
    if (!vigente) {
        return;
    }
    if (!tocando) {
        m_sdl->PauseAudioDevice(m_dispositivo, 1);
    }
    emit Terminado();
}

} // namespace talvori
