#include "platform/DecodificaImagen.h"

#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <turbojpeg.h>
#include <vector>

namespace talvori {

namespace {

// No picture of the program comes near this; the bound keeps a hostile header from asking for
// gigabytes.
constexpr std::int64_t MaximoLado = 16384;
constexpr std::int64_t MaximoPixeles = 40'000'000;

// Qt's RGB32 pixel in memory: blue, green, red, 255 on a little-endian machine, the reverse on a
// big-endian one.
constexpr TJPF FormatoRgb32 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRA : TJPF_ARGB;

[[noreturn]] void ImagenDaniada(const std::string& nombre, const char* formato)
{
    throw ErrorTalvori(Utf8ACp1252("La imagen ") + nombre + Utf8ACp1252(" está dañada o no es un archivo ") +
                       formato + Utf8ACp1252(" válido."));
}

[[noreturn]] void ImagenGrande(const std::string& nombre)
{
    throw ErrorTalvori(Utf8ACp1252("La imagen ") + nombre + Utf8ACp1252(" es demasiado grande."));
}

void CompruebaMedidas(std::int64_t ancho, std::int64_t alto, const std::string& nombre)
{
    if (ancho > MaximoLado || alto > MaximoLado || ancho * alto > MaximoPixeles) {
        ImagenGrande(nombre);
    }
}

struct CierraTurboJpeg
{
    void operator()(void* manejador) const { tjDestroy(manejador); }
};

// Whether the decoder's complaint leaves a whole picture: a warning such as stray bytes before a
// marker, which every picture viewer shows through. Data that ends early also gives only a warning
// ("Premature end of JPEG file", "premature end of data segment"), but its missing part would be
// filled with grey, so it counts as damage, as does every error.
bool SoloAdvertencia(void* manejador)
{
    if (tjGetErrorCode(manejador) != TJERR_WARNING) {
        return false;
    }
    std::string mensaje = tjGetErrorStr2(manejador);
    for (char& c : mensaje) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return mensaje.find("premature end") == std::string::npos;
}

std::uint32_t Lee32(std::string_view datos, std::size_t posicion)
{
    std::uint32_t valor = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        valor |= static_cast<std::uint32_t>(static_cast<unsigned char>(datos[posicion + k])) << (8 * k);
    }
    return valor;
}

std::uint16_t Lee16(std::string_view datos, std::size_t posicion)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(datos[posicion]) |
                                      (static_cast<unsigned char>(datos[posicion + 1]) << 8));
}

// Walks the codes of a run-length picture (4 or 8 bits a pixel) as Qt's reader will. That reader
// writes only the pixels the codes name and leaves the rest of its buffer as the memory was, so the
// codes must fill every row to its end and every row of the picture, within the data: a stream that
// ends early, jumps (delta code), ends a row or the picture short, or runs past a row's end is
// refused.
bool RleLlenaLaImagen(std::string_view datos, std::size_t inicio, std::int64_t ancho, std::int64_t alto,
                      bool cuatroBits)
{
    const auto byte = [&datos](std::size_t posicion) {
        return static_cast<unsigned char>(datos[posicion]);
    };
    std::size_t k = inicio;
    std::int64_t x = 0;
    std::int64_t y = 0;
    while (y < alto) {
        if (k > datos.size() || datos.size() - k < 2) {
            return false;
        }
        const unsigned cuenta = byte(k);
        const unsigned codigo = byte(k + 1);
        k += 2;
        if (cuenta > 0) { // a run of one value (two for 4 bits)
            x += cuenta;
        } else if (codigo == 0) { // end of row
            if (x != ancho) {
                return false;
            }
            x = 0;
            ++y;
            continue;
        } else if (codigo == 1) { // end of picture
            return y == alto - 1 && x == ancho;
        } else if (codigo == 2) { // jump
            return false;
        } else { // codigo pixels written out, padded to a 16-bit boundary
            std::size_t bytes = cuatroBits ? (codigo + 1) / 2 : codigo;
            bytes += bytes % 2;
            if (datos.size() - k < bytes) {
                return false;
            }
            k += bytes;
            x += codigo;
        }
        if (x > ancho) {
            return false;
        }
    }
    return true;
}

// An uncompressed picture of 1, 4, 8, 24 or 32 bits a pixel with a Windows header, read straight into
// RGB32 as Qt's reader would give it; anything else (and a pixel naming a colour the palette lacks)
// gives nothing and is left to Qt's reader. Asking Qt's reader first loads its picture-format
// plugins, which costs the program's start-up more than reading the pictures. The rows are known to
// lie within the data. With unBit, a picture of one bit a pixel and two colours stays at one bit.
std::optional<QImage> BmpSinCompresion(std::string_view datos, std::int64_t ancho, std::int64_t altoConSigno,
                                       std::uint32_t bitsPorPixel, bool unBit)
{
    const std::uint32_t cabeceraDib = Lee32(datos, 14);
    if (cabeceraDib < 40 || (bitsPorPixel != 1 && bitsPorPixel != 4 && bitsPorPixel != 8 &&
                             bitsPorPixel != 24 && bitsPorPixel != 32)) {
        return std::nullopt;
    }
    std::vector<QRgb> paleta;
    if (bitsPorPixel <= 8) {
        const std::uint32_t maximo = 1u << bitsPorPixel;
        const std::uint32_t usados = Lee32(datos, 46);
        const std::uint32_t colores = usados == 0 ? maximo : usados;
        const std::uint64_t inicioPaleta = 14 + std::uint64_t{cabeceraDib};
        if (colores > maximo || inicioPaleta + 4 * std::uint64_t{colores} > datos.size()) {
            return std::nullopt;
        }
        for (std::uint32_t k = 0; k < colores; ++k) {
            const std::size_t e = inicioPaleta + 4 * std::size_t{k};
            paleta.push_back(qRgb(static_cast<unsigned char>(datos[e + 2]),
                                  static_cast<unsigned char>(datos[e + 1]),
                                  static_cast<unsigned char>(datos[e])));
        }
    }
    const std::int64_t alto = std::llabs(altoConSigno);
    const auto* pixeles = reinterpret_cast<const unsigned char*>(datos.data()) + Lee32(datos, 10);
    const std::int64_t largoFila = (ancho * bitsPorPixel + 31) / 32 * 4;
    if (unBit && bitsPorPixel == 1 && paleta.size() == 2) {
        // A BMP's one-bit rows are Qt's Format_Mono rows: the first pixel in the highest bit.
        QImage bits(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_Mono);
        if (bits.isNull()) {
            return std::nullopt;
        }
        bits.setColorTable(QList<QRgb>(paleta.begin(), paleta.end()));
        for (std::int64_t y = 0; y < alto; ++y) {
            const unsigned char* fila = pixeles + largoFila * (altoConSigno > 0 ? alto - 1 - y : y);
            std::memcpy(bits.scanLine(static_cast<int>(y)), fila, static_cast<std::size_t>((ancho + 7) / 8));
        }
        return bits;
    }
    QImage imagen(static_cast<int>(ancho), static_cast<int>(alto), QImage::Format_RGB32);
    if (imagen.isNull()) {
        return std::nullopt;
    }
    for (std::int64_t y = 0; y < alto; ++y) {
        // Rows are stored bottom-up unless the height is negative.
        const unsigned char* fila = pixeles + largoFila * (altoConSigno > 0 ? alto - 1 - y : y);
        auto* destino = reinterpret_cast<QRgb*>(imagen.scanLine(static_cast<int>(y)));
        for (std::int64_t x = 0; x < ancho; ++x) {
            if (bitsPorPixel == 24) {
                destino[x] = qRgb(fila[3 * x + 2], fila[3 * x + 1], fila[3 * x]);
            } else if (bitsPorPixel == 32) {
                destino[x] = qRgb(fila[4 * x + 2], fila[4 * x + 1], fila[4 * x]);
            } else {
                const std::int64_t bit = x * bitsPorPixel;
                const unsigned byte = fila[bit / 8];
                const std::size_t indice =
                    (byte >> (8 - bitsPorPixel - bit % 8)) & ((1u << bitsPorPixel) - 1);
                if (indice >= paleta.size()) {
                    return std::nullopt;
                }
                destino[x] = paleta[indice];
            }
        }
    }
    return imagen;
}

} // namespace

QImage DecodificaJpeg(std::string_view datos, const std::string& nombre)
{
    const std::unique_ptr<void, CierraTurboJpeg> manejador(tjInitDecompress());
    if (!manejador) {
        throw ErrorTalvori(Utf8ACp1252("No se puede preparar el lector de imágenes JPEG."));
    }
    // The API of libjpeg-turbo 2.x takes a non-const buffer and never writes to it.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(datos.data()));
    const auto largo = static_cast<unsigned long>(datos.size());
    int ancho = 0;
    int alto = 0;
    int submuestreo = 0;
    int espacioColor = 0;
    if (datos.empty() ||
        (tjDecompressHeader3(manejador.get(), bytes, largo, &ancho, &alto, &submuestreo, &espacioColor) !=
             0 &&
         !SoloAdvertencia(manejador.get())) ||
        ancho <= 0 || alto <= 0) {
        ImagenDaniada(nombre, "JPEG");
    }
    CompruebaMedidas(ancho, alto, nombre);
    // Decoded straight into the 32-bit layout the screens paint from, without a 24-bit copy first:
    // each pixel is one native-order word 0xffRRGGBB, the fourth byte written as 255.
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    if (imagen.isNull()) {
        ImagenGrande(nombre); // the memory for it could not be had
    }
    if (tjDecompress2(manejador.get(), bytes, largo, imagen.bits(), ancho,
                      static_cast<int>(imagen.bytesPerLine()), alto, FormatoRgb32, TJFLAG_ACCURATEDCT) != 0 &&
        !SoloAdvertencia(manejador.get())) {
        ImagenDaniada(nombre, "JPEG");
    }
    return imagen;
}

namespace {

QImage DecodificaBmpComo(std::string_view datos, const std::string& nombre, bool unBit)
{
    constexpr std::size_t CabeceraArchivo = 14;
    if (datos.size() < CabeceraArchivo + 12 || datos.size() > std::size_t{INT32_MAX} ||
        datos.substr(0, 2) != "BM") {
        ImagenDaniada(nombre, "BMP");
    }
    const std::uint32_t inicioPixeles = Lee32(datos, 10);
    const std::uint32_t cabeceraDib = Lee32(datos, 14);
    std::int64_t ancho = 0;
    std::int64_t alto = 0;
    std::uint32_t bitsPorPixel = 0;
    std::uint32_t compresion = 0;
    if (cabeceraDib == 12) {
        ancho = Lee16(datos, 18);
        alto = Lee16(datos, 20);
        bitsPorPixel = Lee16(datos, 24);
    } else if (cabeceraDib >= 40 && datos.size() >= CabeceraArchivo + 40) {
        ancho = static_cast<std::int32_t>(Lee32(datos, 18));
        alto = static_cast<std::int32_t>(Lee32(datos, 22));
        bitsPorPixel = Lee16(datos, 28);
        compresion = Lee32(datos, 30);
    } else {
        ImagenDaniada(nombre, "BMP");
    }
    const std::int64_t altoConSigno = alto;
    alto = std::llabs(alto);
    if (ancho <= 0 || alto <= 0 || bitsPorPixel == 0 || bitsPorPixel > 32) {
        ImagenDaniada(nombre, "BMP");
    }
    CompruebaMedidas(ancho, alto, nombre);
    // Uncompressed rows (plain or with bit-field masks) are padded to four bytes; all of them must
    // be in the file. Run-length codes must draw every pixel.
    constexpr std::uint32_t SinCompresion = 0;
    constexpr std::uint32_t Rle8 = 1;
    constexpr std::uint32_t Rle4 = 2;
    constexpr std::uint32_t CamposDeBits = 3;
    constexpr std::uint32_t CamposDeBitsAlfa = 6;
    if (compresion == SinCompresion || compresion == CamposDeBits || compresion == CamposDeBitsAlfa) {
        const std::int64_t fila = (ancho * bitsPorPixel + 31) / 32 * 4;
        if (static_cast<std::int64_t>(inicioPixeles) + fila * alto >
            static_cast<std::int64_t>(datos.size())) {
            ImagenDaniada(nombre, "BMP");
        }
        if (compresion == SinCompresion) {
            if (std::optional<QImage> directa =
                    BmpSinCompresion(datos, ancho, altoConSigno, bitsPorPixel, unBit)) {
                return *directa;
            }
        }
    } else if (compresion == Rle8 || compresion == Rle4) {
        const bool cuatroBits = compresion == Rle4;
        if (bitsPorPixel != (cuatroBits ? 4u : 8u) ||
            !RleLlenaLaImagen(datos, inicioPixeles, ancho, alto, cuatroBits)) {
            ImagenDaniada(nombre, "BMP");
        }
    }
    QImage imagen;
    if (!imagen.loadFromData(reinterpret_cast<const uchar*>(datos.data()), static_cast<int>(datos.size()),
                             "BMP")) {
        ImagenDaniada(nombre, "BMP");
    }
    return imagen.convertToFormat(QImage::Format_RGB32);
}

} // namespace

QImage DecodificaBmp(std::string_view datos, const std::string& nombre)
{
    return DecodificaBmpComo(datos, nombre, false);
}

QImage DecodificaMascaraBmp(std::string_view datos, const std::string& nombre)
{
    return DecodificaBmpComo(datos, nombre, true);
}

} // namespace talvori
