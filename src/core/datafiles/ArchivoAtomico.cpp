#include "core/datafiles/ArchivoAtomico.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvori {

namespace {

// A full disk is named, since the user can do something about it; `causa` is the errno of the
// step that failed, 0 when unknown.
[[noreturn]] void FallaGrabacion(const std::filesystem::path& archivo, int causa = 0)
{
    std::string texto = Utf8ACp1252("No se puede grabar el archivo ") + RutaATexto(archivo);
    bool sinEspacio = causa == ENOSPC || causa == EFBIG;
#ifdef EDQUOT
    sinEspacio = sinEspacio || causa == EDQUOT;
#endif
    if (sinEspacio) {
        texto += ": no hay espacio suficiente en el disco.";
    }
    throw ErrorTalvori(texto);
}

// Temporary files: "." + the target's name + MarcaTemporal + LargoSufijo letters or digits.
constexpr std::string_view MarcaTemporal = ".grabando-";
constexpr std::size_t LargoSufijo = 6;
// A writer holds its temporary file from right after creating it; this age also covers the instant
// in between, and a writer that closed its file and has yet to rename it.
constexpr std::chrono::seconds EdadDeHuerfano{10};

bool EsLetraODigito(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A name this writer makes: of the target `destino`, or of any target when `destino` is empty.
// Names are compared as the system holds them (wide characters on Windows).
template <class Caracter>
bool EsTemporal(std::basic_string_view<Caracter> nombre, std::basic_string_view<Caracter> destino)
{
    const std::size_t cola = MarcaTemporal.size() + LargoSufijo;
    if (nombre.size() < 2 + cola || nombre.front() != static_cast<Caracter>('.')) {
        return false;
    }
    const auto marca = nombre.substr(nombre.size() - cola, MarcaTemporal.size());
    const auto sufijo = nombre.substr(nombre.size() - LargoSufijo);
    const auto base = nombre.substr(1, nombre.size() - 1 - cola);
    const bool conMarca = std::equal(marca.begin(), marca.end(), MarcaTemporal.begin(),
                                     [](Caracter a, char b) { return a == static_cast<Caracter>(b); });
    const bool sufijoValido = std::all_of(sufijo.begin(), sufijo.end(), [](Caracter c) {
        return static_cast<unsigned long>(c) < 128 && EsLetraODigito(static_cast<char>(c));
    });
    return conMarca && sufijoValido && (destino.empty() || base == destino);
}

void QuitaSiHuerfano(const std::filesystem::path& temporal);

void QuitaHuerfanos(const std::filesystem::path& carpeta, const std::filesystem::path& destino)
{
    using Vista = std::basic_string_view<std::filesystem::path::value_type>;
    std::error_code error;
    std::filesystem::directory_iterator entrada(carpeta.empty() ? std::filesystem::path(".") : carpeta,
                                                error);
    std::vector<std::filesystem::path> huerfanos;
    for (; !error && entrada != std::filesystem::directory_iterator(); entrada.increment(error)) {
        const std::filesystem::path nombre = entrada->path().filename();
        if (EsTemporal(Vista(nombre.native()), Vista(destino.native()))) {
            huerfanos.push_back(entrada->path());
        }
    }
    for (const auto& temporal : huerfanos) {
        QuitaSiHuerfano(temporal);
    }
}

#ifndef _WIN32

// Removed only when no writer holds its lock, it is old enough, and the name still is that file.
void QuitaSiHuerfano(const std::filesystem::path& temporal)
{
    const int descriptor = ::open(temporal.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return;
    }
    struct stat abierto
    {};
    struct stat nombrado
    {};
    const bool quitar = ::fstat(descriptor, &abierto) == 0 && S_ISREG(abierto.st_mode) &&
                        std::time(nullptr) - abierto.st_mtime >= EdadDeHuerfano.count() &&
                        ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 &&
                        ::lstat(temporal.c_str(), &nombrado) == 0 && nombrado.st_dev == abierto.st_dev &&
                        nombrado.st_ino == abierto.st_ino;
    if (quitar) {
        ::unlink(temporal.c_str());
    }
    ::close(descriptor);
}

bool EscribeTodo(int descriptor, std::string_view contenido)
{
    while (!contenido.empty()) {
        const ssize_t escritos = ::write(descriptor, contenido.data(), contenido.size());
        if (escritos < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        contenido.remove_prefix(static_cast<std::size_t>(escritos));
    }
    return true;
}

// Fills the string, which holds the size the file had when opened, and goes on to the real end:
// a file may grow meanwhile, and a device states no size. The string ends at the bytes read.
bool LeeHastaElFinal(int descriptor, std::string& contenido)
{
    std::size_t leidos = 0;
    char resto[4096];
    while (true) {
        const bool lleno = leidos == contenido.size();
        const ssize_t n = lleno ? ::read(descriptor, resto, sizeof resto)
                                : ::read(descriptor, contenido.data() + leidos, contenido.size() - leidos);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            contenido.resize(leidos);
            return n == 0;
        }
        if (lleno) {
            contenido.append(resto, static_cast<std::size_t>(n));
        }
        leidos += static_cast<std::size_t>(n);
    }
}

// A new file gets the usual permissions; a replaced one keeps its own.
mode_t PermisosPara(const std::filesystem::path& archivo)
{
    struct stat datos
    {};
    if (::stat(archivo.c_str(), &datos) == 0) {
        return datos.st_mode & 07777;
    }
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

void SincronizaCarpeta(const std::filesystem::path& carpeta)
{
    const int descriptor = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

#endif

} // namespace

#ifndef _WIN32

namespace {

// Reads an open file to its end, `tamano` bytes expected, and closes it. Straight from the
// descriptor into a string of the file's size: bank and candidate files are read whole at every
// lookup, and a stream would add a buffer and a copy.
std::string LeeYCierra(int descriptor, std::size_t tamano, const std::filesystem::path& archivo)
{
    std::string contenido(tamano, '\0');
    const bool leido = LeeHastaElFinal(descriptor, contenido);
    ::close(descriptor);
    if (!leido) {
        throw ErrorTalvori(Utf8ACp1252("No se puede leer el archivo ") + RutaATexto(archivo));
    }
    return contenido;
}

} // namespace

std::string LeeArchivoCompleto(const std::filesystem::path& archivo)
{
    const int descriptor = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat datos
    {};
    if (descriptor < 0 || ::fstat(descriptor, &datos) != 0 || S_ISDIR(datos.st_mode)) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw ErrorTalvori(Utf8ACp1252("No se puede abrir el archivo ") + RutaATexto(archivo));
    }
    return LeeYCierra(descriptor, S_ISREG(datos.st_mode) ? static_cast<std::size_t>(datos.st_size) : 0,
                      archivo);
}

std::optional<std::string> LeeArchivoRegular(const std::filesystem::path& archivo)
{
    // Not blocking, so that opening a pipe returns at once: it is then found not to be a file.
    const int descriptor = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(archivo, error)) {
            return std::nullopt;
        }
        throw ErrorTalvori(Utf8ACp1252("No se puede abrir el archivo ") + RutaATexto(archivo));
    }
    struct stat datos
    {};
    if (::fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // One byte more than the file holds is asked for, so that one read both takes the file and
    // finds its end: a regular file's read comes back short only at its end.
    const auto tamano = static_cast<std::size_t>(datos.st_size);
    std::string contenido(tamano + 1, '\0');
    ssize_t leidos = 0;
    do {
        leidos = ::read(descriptor, contenido.data(), contenido.size());
    } while (leidos < 0 && errno == EINTR);
    if (leidos >= 0 && static_cast<std::size_t>(leidos) <= tamano) {
        ::close(descriptor);
        contenido.resize(static_cast<std::size_t>(leidos));
        return contenido;
    }
    if (leidos < 0) {
        ::close(descriptor);
        throw ErrorTalvori(Utf8ACp1252("No se puede leer el archivo ") + RutaATexto(archivo));
    }
    // The file grew since it was measured: the rest is read to its end.
    return contenido + LeeYCierra(descriptor, 0, archivo);
}

#else

std::string LeeArchivoCompleto(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    std::error_code error;
    if (!entrada || std::filesystem::is_directory(archivo, error)) {
        throw ErrorTalvori(Utf8ACp1252("No se puede abrir el archivo ") + RutaATexto(archivo));
    }
    std::string contenido((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) {
        throw ErrorTalvori(Utf8ACp1252("No se puede leer el archivo ") + RutaATexto(archivo));
    }
    return contenido;
}

std::optional<std::string> LeeArchivoRegular(const std::filesystem::path& archivo)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(archivo, error)) {
        return std::nullopt;
    }
    return LeeArchivoCompleto(archivo);
}

#endif

#ifndef _WIN32

void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido)
{
    const std::filesystem::path carpeta = archivo.parent_path();
    QuitaHuerfanos(carpeta, archivo.filename());
    std::string plantilla =
        (carpeta / ("." + archivo.filename().string() + std::string(MarcaTemporal) + "XXXXXX")).string();
    const int descriptor = ::mkstemp(plantilla.data());
    if (descriptor < 0) {
        FallaGrabacion(archivo, errno);
    }
    // Held until the file is closed, after the rename: while it is held nobody takes the file for
    // one that a killed save left.
    ::flock(descriptor, LOCK_EX | LOCK_NB);
    int causa = 0;
    const auto anota = [&causa](bool bien) {
        if (!bien && causa == 0) {
            causa = errno;
        }
        return bien;
    };
    const bool escrito = anota(::fchmod(descriptor, PermisosPara(archivo)) == 0) &&
                         anota(EscribeTodo(descriptor, contenido)) && anota(::fsync(descriptor) == 0);
    if (!escrito || !anota(::rename(plantilla.c_str(), archivo.c_str()) == 0)) {
        ::close(descriptor);
        ::unlink(plantilla.c_str());
        FallaGrabacion(archivo, causa);
    }
    // The bytes reached the disk (fsync) before the rename; closing can no longer lose them.
    ::close(descriptor);
    SincronizaCarpeta(carpeta);
}

#else

namespace {

// The errno of a full disk for FallaGrabacion, 0 for any other cause.
int CausaWindows(DWORD error)
{
    return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? ENOSPC : 0;
}

// A new temporary file beside the target, opened for writing and shared with nobody, so that no
// cleaner can delete it while it is written. INVALID_HANDLE_VALUE, with `causa` set, when none
// could be made.
HANDLE CreaTemporal(const std::filesystem::path& archivo, std::filesystem::path& temporal, DWORD& causa)
{
    static constexpr char Letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device semilla;
    std::mt19937 azar(semilla());
    std::uniform_int_distribution<std::size_t> letra(0, sizeof Letras - 2);
    causa = ERROR_FILE_EXISTS;
    for (int intento = 0; intento < 100 && causa == ERROR_FILE_EXISTS; ++intento) {
        std::wstring nombre =
            L"." + archivo.filename().wstring() + std::wstring(MarcaTemporal.begin(), MarcaTemporal.end());
        for (std::size_t k = 0; k < LargoSufijo; ++k) {
            nombre += static_cast<wchar_t>(Letras[letra(azar)]);
        }
        temporal = archivo.parent_path() / nombre;
        const HANDLE manejador = ::CreateFileW(temporal.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (manejador != INVALID_HANDLE_VALUE) {
            return manejador;
        }
        causa = ::GetLastError();
    }
    return INVALID_HANDLE_VALUE;
}

bool EscribeTodo(HANDLE manejador, std::string_view contenido)
{
    while (!contenido.empty()) {
        const DWORD parte = static_cast<DWORD>(std::min<std::size_t>(contenido.size(), 1u << 30));
        DWORD escritos = 0;
        if (!::WriteFile(manejador, contenido.data(), parte, &escritos, nullptr) || escritos == 0) {
            return false;
        }
        contenido.remove_prefix(escritos);
    }
    return true;
}

// A file that a writer holds open cannot be deleted (it shares nothing), so deleting is the test.
void QuitaSiHuerfano(const std::filesystem::path& temporal)
{
    std::error_code error;
    const auto escrito = std::filesystem::last_write_time(temporal, error);
    if (error || std::filesystem::file_time_type::clock::now() - escrito < EdadDeHuerfano ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(temporal, error))) {
        return;
    }
    ::DeleteFileW(temporal.c_str());
}

} // namespace

void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido)
{
    QuitaHuerfanos(archivo.parent_path(), archivo.filename());
    std::filesystem::path temporal;
    DWORD causa = 0;
    const HANDLE manejador = CreaTemporal(archivo, temporal, causa);
    if (manejador == INVALID_HANDLE_VALUE) {
        FallaGrabacion(archivo, CausaWindows(causa));
    }
    bool escrito = EscribeTodo(manejador, contenido) && ::FlushFileBuffers(manejador);
    if (!escrito) {
        causa = ::GetLastError();
    }
    if (!::CloseHandle(manejador) && escrito) {
        escrito = false;
        causa = ::GetLastError();
    }
    // Write-through: the rename itself is on the disk when the call returns.
    if (!escrito || !::MoveFileExW(temporal.c_str(), archivo.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        if (escrito) {
            causa = ::GetLastError();
        }
        ::DeleteFileW(temporal.c_str());
        FallaGrabacion(archivo, CausaWindows(causa));
    }
}

#endif

void QuitaTemporalesHuerfanos(const std::filesystem::path& carpeta)
{
    QuitaHuerfanos(carpeta, std::filesystem::path());
}

} // namespace talvori
