/*
 * Finds and tidies a picture's text alternative. LeeDescripcionImagen resolves the companion name
 * from NombreDescripcion inside the data folder, reads the file whole and passes the bytes through
 * LimpiaDescripcion. Any failure along the way becomes an empty string.
 */
#include "core/datafiles/DescripcionImagen.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"

#include <system_error>

namespace talvori {

std::string NombreDescripcion(std::string_view imagen)
{
    return std::string(imagen) + ".txt";
}

std::string LimpiaDescripcion(std::string_view contenido)
{
    std::string limpia;
    bool espacioPendiente = false;
    for (const char c : contenido) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n') {
            // Whitespace only marks a space as owed, and only after some text has been kept, so
            // leading and trailing runs never appear.
            espacioPendiente = !limpia.empty();
            continue;
        }
        if (byte < 0x20 || byte == 0x7F) {
            continue;
        }
        // The owed space counts toward the limit: with 1999 bytes kept and a space owed, 2001
        // passes 2000, so the text stops without a trailing space.
        const std::size_t falta = espacioPendiente ? 2 : 1;
        if (limpia.size() + falta > LargoMaximoDescripcion) {
            break;
        }
        if (espacioPendiente) {
            limpia += ' ';
            espacioPendiente = false;
        }
        limpia += c;
    }
    return limpia;
}

std::string LeeDescripcionImagen(const std::filesystem::path& carpetaDatos, std::string_view imagen)
{
    if (imagen.empty() || !NombreDeDatosSeguro(imagen)) {
        return {};
    }
    try {
        const std::filesystem::path archivo = ResuelveArchivo(carpetaDatos, NombreDescripcion(imagen));
        std::error_code error;
        if (!std::filesystem::is_regular_file(archivo, error)) {
            return {};
        }
        return LimpiaDescripcion(LeeArchivoCompleto(archivo));
    } catch (const ErrorTalvori&) {
        return {};
    }
}

} // namespace talvori
