/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new,
 * never a half-written file: the new content goes to a temporary file beside the target, is
 * flushed to disk, and is renamed over the target. On POSIX the temporary takes the target's
 * permissions and the folder is synced after the rename; any failure removes the temporary and
 * throws an ErrorTalvori naming the file.
 */
#include "datafiles/ArchivoAtomico.h"

#include "datafiles/Cp1252.h"
#include "datafiles/ErrorTalvori.h"
#include "datafiles/ResuelveArchivo.h"

#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace talvori {

namespace {

[[noreturn]] void FallaGrabacion(const std::filesystem::path& archivo)
{
    throw ErrorTalvori(Utf8ACp1252("No se puede grabar el archivo ") + RutaATexto(archivo));
}

#ifndef _WIN32

bool EscribeTodo(int descriptor, std::string_view contenido)
{
    while (!contenido.empty()) {
        // write may store fewer bytes than asked; the loop goes on from where it stopped and
        // retries when a signal interrupts it.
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

// A new file gets the usual permissions; a replaced one keeps its own.
mode_t PermisosPara(const std::filesystem::path& archivo)
{
    struct stat datos
    {};
    if (::stat(archivo.c_str(), &datos) == 0) {
        return datos.st_mode & 07777;
    }
    // The mask can only be read by setting it, so it is put back at once; example: a mask of 022
    // gives 0644.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    return 0666 & ~mascara;
}

void SincronizaCarpeta(const std::filesystem::path& carpeta)
{
    // An empty parent path means the current folder; a folder that cannot be opened is simply not
    // synced.
    const int descriptor = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

#endif

} // namespace

std::string LeeArchivoCompleto(const std::filesystem::path& archivo)
{
    std::ifstream entrada(archivo, std::ios::binary);
    std::error_code error;
    // A folder can open as a stream, so it is refused here.
    if (!entrada || std::filesystem::is_directory(archivo, error)) {
        throw ErrorTalvori(Utf8ACp1252("No se puede abrir el archivo ") + RutaATexto(archivo));
    }
    std::string contenido((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    if (entrada.bad()) {
        throw ErrorTalvori(Utf8ACp1252("No se puede leer el archivo ") + RutaATexto(archivo));
    }
    return contenido;
}

#ifndef _WIN32

void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido)
{
    const std::filesystem::path carpeta = archivo.parent_path();
    // The temporary sits in the target's own folder, so the rename stays within one file system
    // and replaces the target in one step.
    std::string plantilla = (carpeta / ("." + archivo.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(plantilla.data());
    if (descriptor < 0) {
        FallaGrabacion(archivo);
    }
    const bool escrito = ::fchmod(descriptor, PermisosPara(archivo)) == 0 &&
                         EscribeTodo(descriptor, contenido) && ::fsync(descriptor) == 0;
    const bool cerrado = ::close(descriptor) == 0;
    // The descriptor is closed whatever the write's outcome, before the rename is tried.
    if (!escrito || !cerrado || ::rename(plantilla.c_str(), archivo.c_str()) != 0) {
        ::unlink(plantilla.c_str());
        FallaGrabacion(archivo);
    }
    SincronizaCarpeta(carpeta);
}

#else

void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido)
{
    std::filesystem::path temporal = archivo;
    temporal += ".tmp";
    {
        std::ofstream salida(temporal, std::ios::binary | std::ios::trunc);
        salida.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
        salida.flush();
        if (!salida) {
            std::error_code ignorado;
            std::filesystem::remove(temporal, ignorado);
            FallaGrabacion(archivo);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporal, archivo, error);
    if (error) {
        std::filesystem::remove(temporal, error);
        FallaGrabacion(archivo);
    }
}

#endif

} // namespace talvori
