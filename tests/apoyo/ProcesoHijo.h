#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace talvori::pruebas {

// A piece of a test run in a child process (fork), so that the test can kill it at any moment or
// limit what it may write without touching its own process. The child reports what happened
// through a pipe and never runs an assertion itself; the parent judges. Every wait is bounded.
class ProcesoHijo final
{
public:
    // The work gets the write end of the pipe. The child ends with code 0 after it, 3 when it raised.
    explicit ProcesoHijo(const std::function<void(int salida)>& trabajo)
    {
        int extremos[2];
        if (::pipe(extremos) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(extremos[0]);
            try {
                trabajo(extremos[1]);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(extremos[1]);
        m_lectura = extremos[0];
    }
    ~ProcesoHijo()
    {
        Mata();
        if (m_lectura >= 0) {
            ::close(m_lectura);
        }
    }
    ProcesoHijo(const ProcesoHijo&) = delete;
    ProcesoHijo& operator=(const ProcesoHijo&) = delete;

    bool Inicio() const { return m_pid > 0; }

    // True once the child has written at least `bytes` bytes in all; false when it ended first or
    // the limit passed.
    bool EsperaSalida(std::size_t bytes, std::chrono::milliseconds limite)
    {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (m_salida.size() < bytes) {
            const auto falta =
                std::chrono::duration_cast<std::chrono::milliseconds>(fin - std::chrono::steady_clock::now());
            pollfd espera{m_lectura, POLLIN, 0};
            if (m_pid <= 0 || falta.count() <= 0 ||
                ::poll(&espera, 1, static_cast<int>(falta.count())) <= 0 || !Lee()) {
                return false;
            }
        }
        return true;
    }

    // Kills the child with SIGKILL, wherever it is, and reaps it.
    void Mata()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int estado = 0;
            ::waitpid(m_pid, &estado, 0);
            m_pid = -1;
        }
    }

    // The exit code of a child that ended by itself within the limit; otherwise it is killed and
    // the result is empty.
    std::optional<int> Espera(std::chrono::milliseconds limite)
    {
        const auto fin = std::chrono::steady_clock::now() + limite;
        while (m_pid > 0) {
            int estado = 0;
            const pid_t terminado = ::waitpid(m_pid, &estado, WNOHANG);
            if (terminado == m_pid) {
                m_pid = -1;
                while (Lee()) {
                }
                return WIFEXITED(estado) ? std::optional<int>(WEXITSTATUS(estado)) : std::nullopt;
            }
            if (terminado < 0 || std::chrono::steady_clock::now() >= fin) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Mata();
        return std::nullopt;
    }

    // What the child wrote, as far as it has been read.
    const std::string& Salida() const { return m_salida; }

    // For the child: one byte that marks a step, such as the start of the work or a save done.
    static void Senala(int salida) { Escribe(salida, "."); }
    // For the child: reports a text to the parent.
    static void Escribe(int salida, const std::string& texto)
    {
        std::size_t escrito = 0;
        while (escrito < texto.size()) {
            const ssize_t n = ::write(salida, texto.data() + escrito, texto.size() - escrito);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                return;
            }
            escrito += static_cast<std::size_t>(n);
        }
    }
    // For the child: no file it writes may grow beyond `bytes`, as on a full disk. The write that
    // would pass the limit fails with EFBIG instead of ending the process.
    static void LimitaTamanoDeArchivos(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }

private:
    // Reads what is there; false at the end of the pipe.
    bool Lee()
    {
        char bloque[4096];
        const ssize_t n = ::read(m_lectura, bloque, sizeof bloque);
        if (n > 0) {
            m_salida.append(bloque, static_cast<std::size_t>(n));
        }
        return n > 0;
    }

    pid_t m_pid = -1;
    int m_lectura = -1;
    std::string m_salida;
};

} // namespace talvori::pruebas
