#pragma once

#include "apoyo/CarpetaTemporal.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace talvori::pruebas {

// A private CUPS server for one test: its own configuration, socket, spool and logs under a
// temporary folder, and a backend "captura" that writes every job it receives, byte for byte, to
// a file. While it runs, this process and the commands it starts talk to it instead of the
// system's server. It is stopped when the object ends, whatever the test did, and it dies with
// this process if the test crashes.
class ServidorCups final
{
public:
    ServidorCups() = default;
    ~ServidorCups();
    ServidorCups(const ServidorCups&) = delete;
    ServidorCups& operator=(const ServidorCups&) = delete;

    // Starts cupsd and waits, for a bounded time, until it answers. Returns empty text when it
    // runs, else why it could not start (for the test's skip message).
    std::string Arranca();

    // A queue whose jobs go to the capturing backend; made the default when asked. False when
    // lpadmin refuses.
    bool AgregaCola(const std::string& nombre, bool predeterminada);
    // The queue stops taking jobs (cupsreject).
    bool RechazaTrabajos(const std::string& nombre);

    // The job the queue received, once its whole file is there; nothing when none arrives in time.
    std::optional<std::string> EsperaTrabajo(const std::string& nombre,
                                             std::chrono::milliseconds limite) const;
    std::filesystem::path ArchivoTrabajo(const std::string& nombre) const;
    // Every job the queue was given, finished, refused or cancelled ones too; -1 when the server
    // does not answer.
    int CuentaTrabajos(const std::string& nombre) const;

    // The end of the server's error log, to explain a failure.
    std::string FinDelRegistro() const;

private:
    void EscribeConfiguracion() const;
    bool Responde() const;
    bool Ejecuta(const std::string& orden) const;
    void Detiene();

    CarpetaTemporal m_carpeta;
    pid_t m_proceso = -1;
    std::optional<std::string> m_servidorAnterior;
    bool m_entornoCambiado = false;
};

} // namespace talvori::pruebas
