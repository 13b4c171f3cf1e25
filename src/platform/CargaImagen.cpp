#include "platform/CargaImagen.h"

#include "datafiles/ArchivoAtomico.h"
#include "datafiles/Cp1252.h"
#include "datafiles/ErrorTalvori.h"
#include "datafiles/ResuelveArchivo.h"
#include "platform/DecodificaImagen.h"

namespace talvori {

void CargaImagen(QImage& imagen, const std::filesystem::path& archivo)
{
    const std::string nombre = RutaATexto(archivo.filename());
    const std::string extension = MayusculasCp1252(RutaATexto(archivo.extension()));
    if (extension != ".BMP" && extension != ".JPG" && extension != ".JPEG") {
        throw ErrorTalvori(Utf8ACp1252("El archivo ") + nombre +
                           Utf8ACp1252(" no es una imagen BMP ni JPEG."));
    }
    const std::string datos = LeeArchivoCompleto(archivo);
    imagen = extension == ".BMP" ? DecodificaBmp(datos, nombre) : DecodificaJpeg(datos, nombre);
}

} // namespace talvori
