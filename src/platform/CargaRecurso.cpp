#include "platform/CargaRecurso.h"

#include "core/datafiles/Cp1252.h"
#include "platform/DecodificaImagen.h"
#include "platform/InicializaRecursos.h"
#include "platform/TextoQt.h"

#include <QFile>
#include <QResource>

#include <optional>

namespace talvori {

namespace {

// The resource's path, or nothing for a name that could reach outside the pictures' folder.
std::optional<QString> RutaRecurso(const std::string& nombre)
{
    if (nombre.empty() || nombre.find_first_of("/\\:") != std::string::npos || nombre == "." ||
        nombre == "..") {
        return std::nullopt;
    }
    InicializaRecursos();
    return QStringLiteral(":/recursos/") + Cp1252AQString(MayusculasCp1252(nombre));
}

// The resource's bytes, decoded by decodifica; false when there is no such resource.
template <class Decodificador>
bool Decodifica(QImage& imagen, const std::string& nombre, Decodificador decodifica)
{
    const auto ruta = RutaRecurso(nombre);
    if (!ruta) {
        return false;
    }
    // Read through QResource: a stored picture is used where it lies, a compressed one is unpacked
    // once, with no second copy made by reading it as a file.
    const QResource recurso(*ruta);
    if (!recurso.isValid()) {
        return false;
    }
    const QByteArray bytes = recurso.uncompressedData();
    imagen = decodifica(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

} // namespace

bool ExisteRecurso(const std::string& nombre)
{
    const auto ruta = RutaRecurso(nombre);
    return ruta && QFile::exists(*ruta);
}

bool CargaRecurso(QImage& imagen, const std::string& nombre)
{
    const bool jpeg = MayusculasCp1252(nombre).find("_JPG") != std::string::npos;
    return Decodifica(imagen, nombre, [&](std::string_view datos) {
        return jpeg ? DecodificaJpeg(datos, nombre) : DecodificaBmp(datos, nombre);
    });
}

bool CargaMascara(QImage& mascara, const std::string& nombre)
{
    return Decodifica(mascara, nombre,
                      [&](std::string_view datos) { return DecodificaMascaraBmp(datos, nombre); });
}

bool CargaRecurso(QPixmap& imagen, const std::string& nombre)
{
    QImage cargada;
    if (!CargaRecurso(cargada, nombre)) {
        return false;
    }
    imagen = QPixmap::fromImage(cargada);
    return true;
}

} // namespace talvori
