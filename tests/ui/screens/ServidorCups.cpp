/*
 * Runs a private cupsd as a child process out of a temporary folder, prepared as root: lp-owned
 * spool, cache and state, links to the installed CUPS programs, and a shell backend that writes
 * each job to a file. Arranca must come first: it writes the configuration, points CUPS_SERVER
 * (the process environment and libcups) at the private socket, forks cupsd and polls until it
 * answers IPP. Queue commands go through the shell and inherit that environment; EsperaTrabajo
 * polls for the backend's file, while CuentaTrabajos asks the server through libcups. Detiene, run
 * by the destructor, ends the child and restores the previous CUPS_SERVER.
 */
#include "ServidorCups.h"

#include "apoyo/EjecutaComando.h"

#include <csignal>
#include <cstdlib>
#include <cups/cups.h>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace talvori::pruebas {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* Cupsd = "/usr/sbin/cupsd";
constexpr const char* ProgramasCups = "/usr/lib/cups";
// Arranca polls every 50 ms for up to this long; its failure text quotes 15 s, so that text
// follows this value.
constexpr auto EsperaArranque = 15s;
// How long Detiene waits after SIGTERM before it sends SIGKILL.
constexpr auto EsperaParada = 5s;

// With no arguments a backend names the device it offers; otherwise it copies the job (file $6, or
// standard input) to the path of its device URI. The file appears whole, by a rename.
constexpr const char* BackendCaptura = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct captura "Unknown" "Captura de trabajos"'; exit 0; fi
destino="${DEVICE_URI#captura:}"
if [ $# -ge 6 ]; then cat "$6" > "$destino.parcial" || exit 1; else cat > "$destino.parcial" || exit 1; fi
mv "$destino.parcial" "$destino"
)";

void Escribe(const fs::path& archivo, const std::string& texto)
{
    // Replaces the whole file; binary mode keeps the "\n" line ends of the configuration and the
    // script exactly as written.
    std::ofstream(archivo, std::ios::binary) << texto;
}

// cupsd runs its helpers as lp and refuses to run as root itself: its spool, cache and state
// belong to root:lp (0770); its temporary folder is open to all.
bool PreparaCarpetaDeLp(const fs::path& carpeta, gid_t grupoLp)
{
    fs::create_directories(carpeta);
    // Owner 0 is root; a failed create_directories throws instead of reaching this return.
    return ::chown(carpeta.c_str(), 0, grupoLp) == 0 && ::chmod(carpeta.c_str(), 0770) == 0;
}

} // namespace

ServidorCups::~ServidorCups()
{
    Detiene();
}

std::string ServidorCups::Arranca()
{
    // Checked first because chown to root:lp and a root-run backend both need it.
    if (::geteuid() != 0) {
        return "cupsd must be started as root to run its capturing backend; this test runs as uid " +
               std::to_string(::geteuid());
    }
    if (::access(Cupsd, X_OK) != 0 || !fs::is_directory(ProgramasCups)) {
        return std::string("cupsd is not installed (") + Cupsd + "); install cups-daemon and cups-client";
    }
    const group* lp = ::getgrnam("lp");
    if (lp == nullptr || ::getpwnam("lp") == nullptr) {
        return "there is no user and group lp for cupsd to run its helpers as";
    }
    const fs::path raiz = m_carpeta.ruta();
    for (const char* carpeta : {"spool", "cache", "state"}) {
        if (!PreparaCarpetaDeLp(raiz / carpeta, lp->gr_gid)) {
            return std::string("cannot give the folder ") + carpeta + " to the group lp";
        }
    }
    fs::create_directories(raiz / "tmp");
    fs::permissions(raiz / "tmp", fs::perms::all);
    fs::create_directories(raiz / "conf");
    fs::create_directories(raiz / "log");
    fs::create_directories(raiz / "trabajos");
    fs::create_directories(raiz / "bin" / "backend");
    // ServerBin is raiz/bin, so the system's helper folders are linked in beside the private
    // backend folder; create_symlink throws when a link already exists, so each object starts its
    // server once.
    for (const char* programas : {"filter", "cgi-bin", "daemon", "monitor", "notifier", "driver"}) {
        fs::create_symlink(fs::path(ProgramasCups) / programas, raiz / "bin" / programas);
    }
    const fs::path backend = raiz / "bin" / "backend" / "captura";
    Escribe(backend, BackendCaptura);
    // Owned by root and closed to others, so that cupsd runs it as root.
    fs::permissions(backend, fs::perms::owner_all, fs::perm_options::replace);
    // Written before the fork, since cupsd reads both files as it starts.
    EscribeConfiguracion();

    // The tests' process and every command it starts talk to this server only.
    if (const char* anterior = std::getenv("CUPS_SERVER")) {
        m_servidorAnterior = anterior;
    }
    // Set before the environment changes, so Detiene restores CUPS_SERVER even when the start
    // fails later.
    m_entornoCambiado = true;
    ::setenv("CUPS_SERVER", (raiz / "cups.sock").c_str(), 1);
    ::unsetenv("LPDEST");
    ::unsetenv("PRINTER");
    cupsSetServer(nullptr); // forget a server libcups may have remembered

    const std::string conf = (raiz / "conf" / "cupsd.conf").string();
    const std::string archivos = (raiz / "conf" / "cups-files.conf").string();
    const std::string salida = (raiz / "log" / "cupsd.out").string();
    // Taken before fork: the child compares it with getppid to catch a parent that died before
    // PR_SET_PDEATHSIG took effect.
    const pid_t padre = ::getpid();
    m_proceso = ::fork();
    if (m_proceso == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != padre) {
            ::_exit(127);
        }
        // cupsd's own output goes to log/cupsd.out, which the message for an early exit quotes.
        const int registro = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (registro >= 0) {
            ::dup2(registro, STDOUT_FILENO);
            ::dup2(registro, STDERR_FILENO);
        }
        ::execl(Cupsd, Cupsd, "-f", "-c", conf.c_str(), "-s", archivos.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (m_proceso < 0) {
        return "fork failed";
    }
    const auto limite = std::chrono::steady_clock::now() + EsperaArranque;
    while (std::chrono::steady_clock::now() < limite) {
        int estado = 0;
        // The child already exited and is reaped here; -1 keeps Detiene from signalling a pid that
        // may be reused.
        if (::waitpid(m_proceso, &estado, WNOHANG) == m_proceso) {
            m_proceso = -1;
            return "cupsd stopped at once: " + LeeTodo(raiz / "log" / "cupsd.out") + FinDelRegistro();
        }
        // A live server that answers ends the wait at once, often long before the limit.
        if (Responde()) {
            return {};
        }
        std::this_thread::sleep_for(50ms);
    }
    return "cupsd did not answer within 15 s: " + FinDelRegistro();
}

void ServidorCups::EscribeConfiguracion() const
{
    const fs::path raiz = m_carpeta.ruta();
    // Joins a name under the root, e.g. en("log/access_log") gives raiz/log/access_log.
    const auto en = [&](const char* nombre) {
        return (raiz / nombre).string();
    };
    Escribe(raiz / "conf" / "cups-files.conf",
            "User lp\nGroup lp\nSystemGroup lpadmin\n"
            "ServerRoot " +
                en("conf") + "\nServerBin " + en("bin") + "\nRequestRoot " + en("spool") + "\nCacheDir " +
                en("cache") + "\nStateDir " + en("state") + "\nTempDir " + en("tmp") + "\nAccessLog " +
                en("log/access_log") + "\nErrorLog " + en("log/error_log") + "\nPageLog " +
                en("log/page_log") + "\n");
    // Nothing to authenticate: only this process can reach the socket, in its private folder.
    Escribe(raiz / "conf" / "cupsd.conf",
            "Listen " + en("cups.sock") +
                "\nLogLevel warn\nBrowsing Off\nWebInterface No\nDefaultAuthType None\n"
                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                "<Policy default>\n  JobPrivateAccess all\n  JobPrivateValues none\n"
                "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
                "  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
}

bool ServidorCups::Responde() const
{
    // An IPP answer, not only an open socket: lpstat -r says "not running" with exit status 0.
    const std::string socket = (m_carpeta.ruta() / "cups.sock").string();
    http_t* conexion =
        httpConnect2(socket.c_str(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
    if (conexion == nullptr) {
        return false;
    }
    // With no default queue the server answers IPP_STATUS_ERROR_NOT_FOUND, which still proves it
    // is serving requests.
    ipp_t* respuesta = cupsDoRequest(conexion, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const ipp_status_t estado = cupsLastError();
    ippDelete(respuesta);
    httpClose(conexion);
    // The status is read before the connection closes, and both a reply and an accepted status are
    // needed.
    return respuesta != nullptr && (estado == IPP_STATUS_OK || estado == IPP_STATUS_ERROR_NOT_FOUND);
}

bool ServidorCups::Ejecuta(const std::string& orden) const
{
    // CUPS_SERVER is already this server's socket in the environment the command inherits; a
    // server that stops answering must not hold the test.
    const std::string completa =
        "timeout 30 " + orden + " >>" + Citado((m_carpeta.ruta() / "log" / "ordenes").string()) + " 2>&1";
    const int estado = std::system(completa.c_str());
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

bool ServidorCups::AgregaCola(const std::string& nombre, bool predeterminada)
{
    // The backend strips the "captura:" prefix from DEVICE_URI to get this file path.
    const std::string uri = "captura:" + ArchivoTrabajo(nombre).string();
    // -E enables the queue and lets it accept jobs; the default is set only after the queue
    // exists.
    return Ejecuta("lpadmin -p " + Citado(nombre) + " -E -v " + Citado(uri)) &&
           (!predeterminada || Ejecuta("lpadmin -d " + Citado(nombre)));
}

bool ServidorCups::RechazaTrabajos(const std::string& nombre)
{
    return Ejecuta("cupsreject " + Citado(nombre));
}

fs::path ServidorCups::ArchivoTrabajo(const std::string& nombre) const
{
    return m_carpeta / ("trabajos/" + nombre + ".prn");
}

std::optional<std::string> ServidorCups::EsperaTrabajo(const std::string& nombre,
                                                       std::chrono::milliseconds limite) const
{
    const auto fin = std::chrono::steady_clock::now() + limite;
    const fs::path archivo = ArchivoTrabajo(nombre);
    // The backend renames its finished .parcial file into place, so once the name exists the
    // content is complete.
    while (std::chrono::steady_clock::now() < fin) {
        if (fs::exists(archivo)) {
            return LeeTodo(archivo);
        }
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

int ServidorCups::CuentaTrabajos(const std::string& nombre) const
{
    cups_job_t* trabajos = nullptr;
    // CUPS_HTTP_DEFAULT connects through CUPS_SERVER, which Arranca pointed at this server.
    const int cuantos = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabajos, nombre.c_str(), 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(cuantos, trabajos);
    return cuantos;
}

std::string ServidorCups::FinDelRegistro() const
{
    const std::string registro = LeeTodo(m_carpeta / "log/error_log");
    // Keeps only the tail: a 5000-byte log gives its last 2000 bytes, from offset 3000.
    return registro.size() > 2000 ? registro.substr(registro.size() - 2000) : registro;
}

void ServidorCups::Detiene()
{
    // Only a started child that Arranca did not already reap is signalled.
    if (m_proceso > 0) {
        ::kill(m_proceso, SIGTERM);
        const auto limite = std::chrono::steady_clock::now() + EsperaParada;
        int estado = 0;
        // Polls instead of blocking, so a cupsd that ignores SIGTERM is killed and reaped once
        // EsperaParada passes.
        while (::waitpid(m_proceso, &estado, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= limite) {
                ::kill(m_proceso, SIGKILL);
                ::waitpid(m_proceso, &estado, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        m_proceso = -1;
    }
    // Without a changed environment there is nothing to restore, so a failed early start or a
    // second call returns here.
    if (!m_entornoCambiado) {
        return;
    }
    m_entornoCambiado = false;
    if (m_servidorAnterior) {
        ::setenv("CUPS_SERVER", m_servidorAnterior->c_str(), 1);
    } else {
        ::unsetenv("CUPS_SERVER");
    }
    // libcups may keep the server it resolved earlier; clearing it makes the restored variable
    // take effect.
    cupsSetServer(nullptr);
}

} // namespace talvori::pruebas
