#include "core/datafiles/ArchivoAtomico.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include <fcntl.h>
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

#ifndef _WIN32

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
    // Straight from the descriptor into a string of the file's size: bank and candidate files are
    // read whole at every lookup, and a stream would add a buffer and a copy.
    std::string contenido(S_ISREG(datos.st_mode) ? static_cast<std::size_t>(datos.st_size) : 0, '\0');
    const bool leido = LeeHastaElFinal(descriptor, contenido);
    ::close(descriptor);
    if (!leido) {
        throw ErrorTalvori(Utf8ACp1252("No se puede leer el archivo ") + RutaATexto(archivo));
    }
    return contenido;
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

#endif

#ifndef _WIN32

void GrabaArchivoAtomico(const std::filesystem::path& archivo, std::string_view contenido)
{
    const std::filesystem::path carpeta = archivo.parent_path();
    std::string plantilla = (carpeta / ("." + archivo.filename().string() + ".XXXXXX")).string();
    const int descriptor = ::mkstemp(plantilla.data());
    if (descriptor < 0) {
        FallaGrabacion(archivo, errno);
    }
    int causa = 0;
    const auto anota = [&causa](bool bien) {
        if (!bien && causa == 0) {
            causa = errno;
        }
        return bien;
    };
    const bool escrito = anota(::fchmod(descriptor, PermisosPara(archivo)) == 0) &&
                         anota(EscribeTodo(descriptor, contenido)) && anota(::fsync(descriptor) == 0);
    const bool cerrado = anota(::close(descriptor) == 0);
    if (!escrito || !cerrado || !anota(::rename(plantilla.c_str(), archivo.c_str()) == 0)) {
        ::unlink(plantilla.c_str());
        FallaGrabacion(archivo, causa);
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
