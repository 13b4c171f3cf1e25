#include "platform/CargaRecurso.h"

#include "core/datafiles/Cp1252.h"
#include "platform/DecodificaImagen.h"
#include "platform/InicializaRecursos.h"
#include "platform/TextoQt.h"

#include <QFile>
#include <QResource>

#include <exception>
#include <future>
#include <map>
#include <optional>
#include <utility>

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

bool CargaImagenAhora(QImage& imagen, const std::string& nombre)
{
    const bool jpeg = MayusculasCp1252(nombre).find("_JPG") != std::string::npos;
    return Decodifica(imagen, nombre, [&](std::string_view datos) {
        return jpeg ? DecodificaJpeg(datos, nombre) : DecodificaBmp(datos, nombre);
    });
}

bool CargaMascaraAhora(QImage& mascara, const std::string& nombre)
{
    return Decodifica(mascara, nombre,
                      [&](std::string_view datos) { return DecodificaMascaraBmp(datos, nombre); });
}

// What the worker made of one picture: the picture, or that there is none, or the error raised.
struct Adelantada
{
    QImage imagen;
    bool existe = false;
    std::exception_ptr error;
};
using Adelantadas = std::map<std::string, Adelantada>; // by ClaveAdelantada

std::string ClaveAdelantada(const std::string& nombre, bool mascara)
{
    return (mascara ? "mascara:" : "imagen:") + nombre;
}

struct Adelanto
{
    std::future<Adelantadas> trabajo;
    Adelantadas listas;
};

Adelanto& ElAdelanto()
{
    static Adelanto adelanto;
    return adelanto;
}

// Takes the picture decoded ahead under that name, if any: nothing when it was not asked for.
std::optional<bool> TomaAdelantada(QImage& imagen, const std::string& nombre, bool mascara)
{
    Adelanto& adelanto = ElAdelanto();
    if (adelanto.trabajo.valid()) {
        adelanto.listas.merge(adelanto.trabajo.get());
    }
    const auto lista = adelanto.listas.find(ClaveAdelantada(nombre, mascara));
    if (lista == adelanto.listas.end()) {
        return std::nullopt;
    }
    const Adelantada tomada = std::move(lista->second);
    adelanto.listas.erase(lista);
    if (tomada.error) {
        std::rethrow_exception(tomada.error);
    }
    if (tomada.existe) {
        imagen = tomada.imagen;
    }
    return tomada.existe;
}

Adelantada CargaParaDespues(const std::string& nombre, bool mascara)
{
    Adelantada adelantada;
    try {
        adelantada.existe = mascara ? CargaMascaraAhora(adelantada.imagen, nombre)
                                    : CargaImagenAhora(adelantada.imagen, nombre);
    } catch (...) {
        adelantada.error = std::current_exception();
    }
    return adelantada;
}

} // namespace

void AdelantaCarga(std::vector<std::string> imagenes, std::vector<std::string> mascaras)
{
    InicializaRecursos(); // registered by this thread, before the worker reads them
    Adelanto& adelanto = ElAdelanto();
    if (adelanto.trabajo.valid()) {
        adelanto.listas.merge(adelanto.trabajo.get());
    }
    adelanto.trabajo =
        std::async(std::launch::async, [imagenes = std::move(imagenes), mascaras = std::move(mascaras)] {
            Adelantadas hechas;
            for (const auto& nombre : imagenes) {
                hechas.insert_or_assign(ClaveAdelantada(nombre, false), CargaParaDespues(nombre, false));
            }
            for (const auto& nombre : mascaras) {
                hechas.insert_or_assign(ClaveAdelantada(nombre, true), CargaParaDespues(nombre, true));
            }
            return hechas;
        });
}

bool ExisteRecurso(const std::string& nombre)
{
    const auto ruta = RutaRecurso(nombre);
    return ruta && QFile::exists(*ruta);
}

bool CargaRecurso(QImage& imagen, const std::string& nombre)
{
    if (const auto adelantada = TomaAdelantada(imagen, nombre, false)) {
        return *adelantada;
    }
    return CargaImagenAhora(imagen, nombre);
}

bool CargaMascara(QImage& mascara, const std::string& nombre)
{
    if (const auto adelantada = TomaAdelantada(mascara, nombre, true)) {
        return *adelantada;
    }
    return CargaMascaraAhora(mascara, nombre);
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
