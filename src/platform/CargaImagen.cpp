/*
 * Checks a picture file's extension, reads the whole file and hands its bytes to the BMP or JPEG
 * decoder that extension names.
 */
#include "platform/CargaImagen.h"

#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "platform/DecodificaImagen.h"

namespace talvori {

void CargaImagen(QImage& imagen, const std::filesystem::path& archivo)
{
    const std::string nombre = RutaATexto(archivo.filename());
    const std::string extension = MayusculasCp1252(RutaATexto(archivo.extension()));
    // The extension is upper-cased first, so "foto.Jpg" passes as ".JPG"; a name with no extension
    // gives an empty string and is refused.
    if (extension != ".BMP" && extension != ".JPG" && extension != ".JPEG") {
        throw ErrorTalvori(Utf8ACp1252("El archivo ") + nombre +
                           Utf8ACp1252(" no es una imagen BMP ni JPEG."));
    }
    const std::string datos = LeeArchivoCompleto(archivo);
    // ".JPG" and ".JPEG" both reach the JPEG decoder. imagen is assigned only after decoding
    // returns, so a throw leaves it untouched.
    imagen = extension == ".BMP" ? DecodificaBmp(datos, nombre) : DecodificaJpeg(datos, nombre);
}

} // namespace talvori
