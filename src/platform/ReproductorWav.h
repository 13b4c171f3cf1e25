#pragma once

#include <QObject>

#include <cstdint>
#include <filesystem>

namespace talvori {

struct FuncionesSdl;

// The invisible sound player of the exam screen. It opens one ".WAV" file at its start and plays it
// from where it stands, without blocking the window; when a play reaches the end of the sound,
// Terminado is emitted on the thread that owns the player. Failures raise an ErrorTalvori with a
// Spanish message; with no sound device, or without the SDL library, opening fails with one instead
// of hanging.
class ReproductorWav final : public QObject
{
    Q_OBJECT

public:
    explicit ReproductorWav(QObject* padre = nullptr);
    ~ReproductorWav() override;
    ReproductorWav(const ReproductorWav&) = delete;
    ReproductorWav& operator=(const ReproductorWav&) = delete;

    const std::filesystem::path& Archivo() const { return m_archivo; }
    void PonArchivo(const std::filesystem::path& archivo) { m_archivo = archivo; }

    // With automatic rewind, a play that starts at the end of the sound starts again at its start.
    bool RebobinaSolo() const { return m_rebobinaSolo; }
    void PonRebobinaSolo(bool rebobina) { m_rebobinaSolo = rebobina; }

    // Opens Archivo at its start, closing what was open. Raises an error when the file cannot be
    // read, is not a WAV sound, holds no sound, or no sound device can be used.
    void Abre();
    // Plays from the current place. Raises an error when nothing is open.
    void Toca();
    void Detiene();
    void Cierra();

    bool Abierto() const { return m_dispositivo != 0; }
    bool Tocando() const;

signals:
    void Terminado();

private:
    static void LlenaBufer(void* datos, std::uint8_t* salida, int largo);
    void AlTerminar(unsigned generacion);

    std::filesystem::path m_archivo;
    bool m_rebobinaSolo = false;
    const FuncionesSdl* m_sdl = nullptr; // set by the first Abre that reaches the library
    bool m_audioIniciado = false;
    std::uint32_t m_dispositivo = 0;
    std::uint8_t* m_sonido = nullptr;
    std::uint32_t m_largo = 0;
    std::uint8_t m_silencio = 0;
    // Shared with the audio thread; SDL's device lock guards them.
    std::uint32_t m_posicion = 0;
    bool m_tocando = false;
    unsigned m_generacion = 0;
};

} // namespace talvori
