/*
 * Tests the program's picture loading: CargaImagen reads a JPEG or BMP file, choosing the decoder
 * by extension; DecodificaJpeg, DecodificaBmp and DecodificaMascaraBmp work on bytes plus a name
 * used in messages; CargaRecurso, CargaMascara and ExisteRecurso find compiled-in pictures by
 * name. Test pictures are built in memory: DosColores is the reference, JpegDe encodes it with
 * libjpeg-turbo, BmpDe with Qt, and BmpCrudo and BmpRle write BMPs byte by byte. Failures are read
 * through MensajeDe as UTF-8 text, and the destination starts as Marca, so each test can see that
 * a failed load left it unchanged.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ErrorTalvori.h"
#include "platform/CargaImagen.h"
#include "platform/CargaRecurso.h"
#include "platform/DecodificaImagen.h"

#include <QBuffer>
#include <QImage>
#include <QPixmap>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <turbojpeg.h>

using namespace talvori;

namespace {

// Left half red, right half blue: a picture whose colours say whether it came out right.
QImage DosColores(int ancho = 20, int alto = 10)
{
    // Filled red first, then the right half from x = ancho / 2 is painted blue; for 20 wide,
    // columns 10 to 19 are blue.
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    for (int y = 0; y < alto; ++y) {
        for (int x = ancho / 2; x < ancho; ++x) {
            imagen.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return imagen;
}

std::string JpegDe(const QImage& imagen)
{
    // Converted to packed 3-byte RGB so the buffer matches TJPF_RGB.
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
    tjhandle compresor = tjInitCompress();
    unsigned char* salida = nullptr;
    unsigned long largo = 0;
    // 4:4:4 keeps the colour at full resolution and quality is 95, so each half keeps its colour.
    const int resultado =
        tjCompress2(compresor, rgb.constBits(), rgb.width(), static_cast<int>(rgb.bytesPerLine()),
                    rgb.height(), TJPF_RGB, &salida, &largo, TJSAMP_444, 95, 0);
    std::string bytes;
    // A failed compression leaves the string empty.
    if (resultado == 0) {
        bytes.assign(reinterpret_cast<const char*>(salida), largo);
    }
    tjFree(salida);
    tjDestroy(compresor);
    return bytes;
}

std::string BmpDe(const QImage& imagen)
{
    QByteArray bytes;
    QBuffer bufer(&bytes);
    bufer.open(QIODevice::WriteOnly);
    // Written through a QBuffer so the BMP never touches the disk.
    imagen.save(&bufer, "BMP");
    return bytes.toStdString();
}

void Escribe(const std::filesystem::path& archivo, const std::string& bytes)
{
    // Binary mode so the bytes are written exactly as given.
    std::ofstream(archivo, std::ios::binary) << bytes;
}

bool Parecido(QRgb a, QRgb b)
{
    // Each channel may differ by up to 29, to allow for JPEG's loss.
    return std::abs(qRed(a) - qRed(b)) < 30 && std::abs(qGreen(a) - qGreen(b)) < 30 &&
           std::abs(qBlue(a) - qBlue(b)) < 30;
}

void EsperaDosColores(const QImage& imagen)
{
    // ASSERT in a void helper ends only this helper, not the whole test.
    ASSERT_EQ(imagen.size(), QSize(20, 10));
    // Samples x = 2 and x = 17, well away from the edge at x = 10, where JPEG blurs the colours.
    EXPECT_TRUE(Parecido(imagen.pixel(2, 5), qRgb(255, 0, 0))) << std::hex << imagen.pixel(2, 5);
    EXPECT_TRUE(Parecido(imagen.pixel(17, 5), qRgb(0, 0, 255))) << std::hex << imagen.pixel(17, 5);
}

// Qt paints an RGB32 picture as it is only when every pixel's fourth byte is 255; the decoder writes
// that byte itself.
void EsperaOpaca(const QImage& imagen)
{
    // Also rejects any other format, since the alpha check below reads each pixel as a 32-bit
    // QRgb.
    ASSERT_EQ(imagen.format(), QImage::Format_RGB32);
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            ASSERT_EQ(qAlpha(fila[x]), 255) << x << "," << y;
        }
    }
}

// A picture that stands for "left unchanged".
QImage Marca()
{
    QImage marca(3, 3, QImage::Format_RGB32);
    marca.fill(Qt::green);
    return marca;
}

// Catches only ErrorTalvori; any other exception still fails the test. The message is converted
// from CP1252 so it can be compared with the UTF-8 literals, which contain accents.
std::string MensajeDe(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const ErrorTalvori& error) {
        return Cp1252AUtf8(error.what());
    }
    // This text stands for success; the tests compare with it directly.
    return "(sin error)";
}

// The JPEG with its frame header claiming 60000 by 60000 pixels.
std::string JpegGigante()
{
    // Finds the first baseline frame header; if it is missing, the bytes are returned unchanged.
    std::string bytes = JpegDe(DosColores());
    const std::size_t marcador = bytes.find("\xFF\xC0");
    if (marcador != std::string::npos) {
        // After the 2-byte marker come a 2-byte length and a 1-byte precision, so offsets 5–6 and
        // 7–8 are the big-endian height and width.
        for (std::size_t k : {5, 6, 7, 8}) {
            bytes[marcador + k] = static_cast<char>(k % 2 == 1 ? 0xEA : 0x60);
        }
    }
    return bytes;
}

} // namespace

TEST(CargaImagen, JpegYBmpDeArchivoPorSuExtension)
{
    // The folder is removed when it goes out of scope, with the files written in it.
    const pruebas::CarpetaTemporal carpeta;
    Escribe(carpeta / "foto.jpg", JpegDe(DosColores()));
    Escribe(carpeta / "FOTO2.JPG", JpegDe(DosColores()));
    Escribe(carpeta / "dibujo.Bmp", BmpDe(DosColores()));
    // The upper-case name shows the extension is matched without regard to case.
    for (const char* nombre : {"foto.jpg", "FOTO2.JPG"}) {
        QImage imagen;
        CargaImagen(imagen, carpeta / nombre);
        EsperaDosColores(imagen);
        EsperaOpaca(imagen);
    }
    QImage bmp;
    CargaImagen(bmp, carpeta / "dibujo.Bmp");
    // Exact equality, which the lossy JPEG cases cannot promise.
    EXPECT_EQ(bmp, DosColores()); // BMP is lossless
}

TEST(CargaImagen, BmpDeOchoBitsConPaleta)
{
    const pruebas::CarpetaTemporal carpeta;
    // An 8-bit palette picture must still come back as RGB32 with the same colours.
    Escribe(carpeta / "paleta.bmp", BmpDe(DosColores().convertToFormat(QImage::Format_Indexed8)));
    QImage imagen;
    CargaImagen(imagen, carpeta / "paleta.bmp");
    EXPECT_EQ(imagen.format(), QImage::Format_RGB32);
    EXPECT_EQ(imagen, DosColores());
}

// Uncompressed BMPs of every depth the program reads itself, written byte by byte: each must come
// out exactly as Qt's own reader gives it, bottom-up or top-down, with a short palette or a full one.
struct CasoBmpSencillo
{
    const char* nombre;
    int bits;
    // Smaller than 1 << bits makes a short palette; equal to it makes a full one.
    int colores; // palette entries written; 0 for none
    // True writes a negative height, which BMP reads as rows stored from the top down.
    bool deArribaAbajo;
};

class BmpSencillo : public testing::TestWithParam<CasoBmpSencillo>
{};

std::string BmpCrudo(const CasoBmpSencillo& caso, int ancho, int alto)
{
    const auto pon32 = [](std::string& b, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            b.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
        }
    };
    const auto pon16 = [](std::string& b, std::uint16_t v) {
        b.push_back(static_cast<char>(v & 0xff));
        b.push_back(static_cast<char>(v >> 8));
    };
    // Rows are padded to 4 bytes: 13 pixels at 1 bit give 4 bytes, at 4 bits 8, at 8 bits 16, at
    // 24 bits 40 (39 rounded up), at 32 bits 52.
    const int largoFila = (ancho * caso.bits + 31) / 32 * 4;
    // 14-byte file header plus 40-byte info header, then 4 bytes for each palette entry.
    const std::uint32_t inicio = 54 + 4 * static_cast<std::uint32_t>(caso.colores);
    std::string b = "BM";
    // File size: header, palette and every padded row.
    pon32(b, inicio + static_cast<std::uint32_t>(largoFila * alto));
    pon32(b, 0);
    pon32(b, inicio);
    pon32(b, 40);
    pon32(b, static_cast<std::uint32_t>(ancho));
    // A negative height marks the rows as stored top-down.
    pon32(b, static_cast<std::uint32_t>(caso.deArribaAbajo ? -alto : alto));
    pon16(b, 1);
    pon16(b, static_cast<std::uint16_t>(caso.bits));
    pon32(b, 0); // no compression
    pon32(b, 0);
    // Horizontal and vertical resolution fields; the pixels do not depend on them.
    pon32(b, 2835);
    pon32(b, 2835);
    // A full palette is written as 0 colours; only depths up to 8 bits have one.
    const bool paletaCompleta = caso.bits <= 8 && caso.colores == (1 << caso.bits);
    // A palette count of 0 means a full one: 2, 16 or 256 entries for 1, 4 or 8 bits.
    pon32(b, static_cast<std::uint32_t>(paletaCompleta ? 0 : caso.colores));
    pon32(b, 0);
    for (int k = 0; k < caso.colores; ++k) {
        // Each entry is blue, green, red, then a zero byte, with colours that differ from one
        // index to the next.
        b += {static_cast<char>(40 * k % 256), static_cast<char>(90 + 7 * k), static_cast<char>(255 - 3 * k),
              0};
    }
    for (int y = 0; y < alto; ++y) {
        std::string fila(static_cast<std::size_t>(largoFila), '\0');
        for (int x = 0; x < ancho; ++x) {
            const int valor = x * 37 + y * 101;
            // At 24 bits the bytes of each pixel are written; at 32 bits the fourth byte stays 0.
            if (caso.bits >= 24) {
                const auto byte = static_cast<std::size_t>(x * caso.bits / 8);
                fila[byte] = static_cast<char>(valor % 251);
                fila[byte + 1] = static_cast<char>(valor % 241);
                fila[byte + 2] = static_cast<char>(valor % 239);
            } else {
                // Always below colores, so a short palette is never indexed past its end; at 24
                // and 32 bits, where colores is 0, this branch does not run.
                const int indice = (x + 3 * y) % caso.colores;
                const int bit = x * caso.bits;
                // Pixels are packed from the high bits down: at 4 bits, x = 1 gives bit 4 and
                // shift 8 − 4 − 4 = 0, the low nibble.
                fila[static_cast<std::size_t>(bit / 8)] |=
                    static_cast<char>(indice << (8 - caso.bits - bit % 8));
            }
        }
        b += fila;
    }
    return b;
}

TEST_P(BmpSencillo, SaleComoLoLeeQt)
{
    const std::string bytes = BmpCrudo(GetParam(), 13, 5);
    QImage deQt;
    // Qt's own reader sets the expected pixels.
    ASSERT_TRUE(deQt.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                  static_cast<int>(bytes.size()), "BMP"));
    // The name is only used in error messages.
    const QImage propia = DecodificaBmp(bytes, "prueba.bmp");
    EXPECT_EQ(propia.format(), QImage::Format_RGB32);
    EXPECT_EQ(propia, deQt.convertToFormat(QImage::Format_RGB32));
}

// A window's mask keeps a one-bit, two-colour picture at one bit; any picture gives the same pixels
// as the 32-bit decoder.
TEST_P(BmpSencillo, ComoMascaraDaLosMismosPixeles)
{
    const std::string bytes = BmpCrudo(GetParam(), 13, 5);
    const QImage mascara = DecodificaMascaraBmp(bytes, "mascara.bmp");
    // Only a 1-bit, two-colour picture is kept at one bit; every other case is expected in RGB32.
    const bool unBit = GetParam().bits == 1 && GetParam().colores == 2;
    EXPECT_EQ(mascara.format(), unBit ? QImage::Format_Mono : QImage::Format_RGB32);
    EXPECT_EQ(mascara.convertToFormat(QImage::Format_RGB32), DecodificaBmp(bytes, "mascara.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Profundidades, BmpSencillo,
                         testing::Values(CasoBmpSencillo{"UnBit", 1, 2, false},
                                         CasoBmpSencillo{"UnBitDeArribaAbajo", 1, 2, true},
                                         CasoBmpSencillo{"CuatroBits", 4, 16, false},
                                         CasoBmpSencillo{"CuatroBitsPaletaCorta", 4, 5, false},
                                         CasoBmpSencillo{"OchoBits", 8, 256, false},
                                         CasoBmpSencillo{"OchoBitsPaletaCorta", 8, 9, true},
                                         CasoBmpSencillo{"VeinticuatroBits", 24, 0, false},
                                         CasoBmpSencillo{"VeinticuatroBitsDeArribaAbajo", 24, 0, true},
                                         CasoBmpSencillo{"TreintaYDosBits", 32, 0, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(CargaImagen, ArchivosMalosDanMensajeYDejanLaImagen)
{
    // 64 by 48 leaves enough bytes that the cut-off versions below end inside the picture data.
    const std::string jpeg = JpegDe(DosColores(64, 48));
    const std::string bmp = BmpDe(DosColores(64, 48));
    std::string bmpGigante = bmp;
    // Offsets 18 and 22 are the width and height in the BMP info header; both are made huge while
    // the data stays the same.
    for (std::size_t k : {18, 22}) {
        bmpGigante.replace(k, 4, std::string("\x60\xEA\x00\x00", 4));
    }
    struct Caso
    {
        const char* nombre;
        std::string contenido;
        const char* mensaje;
    };
    // The last case shows that the extension decides the decoder: JPEG bytes in a .png file are
    // refused.
    const Caso casos[] = {
        {"texto.jpg", "esto no es una imagen",
         "La imagen texto.jpg está dañada o no es un archivo JPEG válido."},
        {"vacia.jpg", "", "La imagen vacia.jpg está dañada"},
        {"media.jpg", jpeg.substr(0, jpeg.size() / 2), "La imagen media.jpg está dañada"},
        {"sin_fin.jpg", jpeg.substr(0, jpeg.size() - 2), "La imagen sin_fin.jpg está dañada"},
        {"cabecera.jpg", jpeg.substr(0, 20), "La imagen cabecera.jpg está dañada"},
        {"gigante.jpg", JpegGigante(), "La imagen gigante.jpg es demasiado grande."},
        {"texto.bmp", "BM y nada mas que texto en este archivo",
         "La imagen texto.bmp está dañada o no es un archivo BMP válido."},
        {"media.bmp", bmp.substr(0, bmp.size() / 2), "La imagen media.bmp está dañada"},
        {"sin_un_byte.bmp", bmp.substr(0, bmp.size() - 1), "La imagen sin_un_byte.bmp está dañada"},
        {"cabecera.bmp", bmp.substr(0, 30), "La imagen cabecera.bmp está dañada"},
        {"gigante.bmp", bmpGigante, "La imagen gigante.bmp es demasiado grande."},
        {"foto.png", jpeg, "El archivo foto.png no es una imagen BMP ni JPEG."},
    };
    const pruebas::CarpetaTemporal carpeta;
    for (const Caso& caso : casos) {
        Escribe(carpeta / caso.nombre, caso.contenido);
        QImage imagen = Marca();
        const std::string mensaje = MensajeDe([&] { CargaImagen(imagen, carpeta / caso.nombre); });
        // rfind at position 0 is a starts-with test.
        EXPECT_EQ(mensaje.rfind(caso.mensaje, 0), 0u) << caso.nombre << ": " << mensaje;
        // A failed load must not touch the destination picture.
        EXPECT_EQ(imagen, Marca()) << caso.nombre;
    }
}

// A picture the decoder only warns about is whole: every picture viewer shows it.
TEST(CargaImagen, JpegConBytesSueltosAntesDeUnMarcadorSeMuestra)
{
    const std::string jpeg = JpegDe(DosColores());
    struct Caso
    {
        const char* nombre;
        std::size_t antesDe;
    };
    // Three bytes are inserted just before the end marker, or just before the start of the scan.
    const Caso casos[] = {
        {"before the end marker", jpeg.rfind("\xFF\xD9")},
        {"before the scan", jpeg.find("\xFF\xDA")},
    };
    for (const Caso& caso : casos) {
        ASSERT_NE(caso.antesDe, std::string::npos) << caso.nombre;
        std::string conBasura = jpeg;
        // libjpeg-turbo only warns about stray bytes before a marker, and the decoder must not
        // treat that warning as an error.
        conBasura.insert(caso.antesDe, "\x12\x34\x56");
        QImage imagen;
        const std::string mensaje = MensajeDe([&] { imagen = DecodificaJpeg(conBasura, "basura.jpg"); });
        EXPECT_EQ(mensaje, "(sin error)") << caso.nombre;
        EsperaDosColores(imagen);
    }
}

namespace {

// Little-endian, as every BMP field is.
void Agrega32(std::string& bytes, std::uint32_t valor)
{
    for (int k = 0; k < 4; ++k) {
        bytes += static_cast<char>((valor >> (8 * k)) & 0xFF);
    }
}

void Agrega16(std::string& bytes, std::uint16_t valor)
{
    bytes += static_cast<char>(valor & 0xFF);
    bytes += static_cast<char>(valor >> 8);
}

// A run-length BMP of 4 by 2 pixels, palette 0 blue and 1 red, with the given codes.
std::string BmpRle(int bits, const std::string& codigos)
{
    // File header, info header, and a palette of two 4-byte entries.
    constexpr std::uint32_t Cabeceras = 14 + 40 + 8;
    std::string bytes = "BM";
    Agrega32(bytes, Cabeceras + static_cast<std::uint32_t>(codigos.size()));
    Agrega32(bytes, 0);
    Agrega32(bytes, Cabeceras);
    Agrega32(bytes, 40);
    Agrega32(bytes, 4);
    Agrega32(bytes, 2);
    Agrega16(bytes, 1);
    Agrega16(bytes, static_cast<std::uint16_t>(bits));
    // The BMP compression codes for 8-bit and 4-bit run-length data.
    Agrega32(bytes, bits == 8 ? 1 : 2);
    Agrega32(bytes, static_cast<std::uint32_t>(codigos.size()));
    Agrega32(bytes, 2835);
    Agrega32(bytes, 2835);
    // Two palette entries used and two important.
    Agrega32(bytes, 2);
    Agrega32(bytes, 2);
    bytes += std::string("\xFF\x00\x00\x00\x00\x00\xFF\x00", 8);
    return bytes + codigos;
}

std::string Bytes(std::initializer_list<int> valores)
{
    std::string bytes;
    for (int valor : valores) {
        bytes += static_cast<char>(valor);
    }
    return bytes;
}

} // namespace

TEST(CargaImagen, BmpConCompresionQueCubreTodoSeMuestra)
{
    // Bottom row: four red pixels in one run; top row written out: blue, red, blue, red.
    const std::string ocho = Bytes({4, 1, 0, 0, 0, 4, 0, 1, 0, 1, 0, 0, 0, 1});
    // 4 bits: the run byte 0x11 alternates nibbles 1 and 1, all red; the absolute run packs 0, 1,
    // 0, 1 into two bytes.
    const std::string cuatro = Bytes({4, 0x11, 0, 0, 0, 4, 0x01, 0x01, 0, 0, 0, 1});
    for (const auto& [bits, codigos] : {std::pair{8, ocho}, std::pair{4, cuatro}}) {
        QImage imagen;
        const std::string mensaje =
            MensajeDe([&] { imagen = DecodificaBmp(BmpRle(bits, codigos), "rle.bmp"); });
        ASSERT_EQ(mensaje, "(sin error)") << bits;
        ASSERT_EQ(imagen.size(), QSize(4, 2)) << bits;
        for (int x = 0; x < 4; ++x) {
            // y = 1 is the bottom row, the one written first.
            EXPECT_EQ(imagen.pixel(x, 1), qRgb(255, 0, 0)) << bits << " bottom " << x;
            EXPECT_EQ(imagen.pixel(x, 0), x % 2 == 0 ? qRgb(0, 0, 255) : qRgb(255, 0, 0))
                << bits << " top " << x;
        }
    }
}

// Codes that leave pixels unwritten would show whatever memory the reader found there.
TEST(CargaImagen, BmpConCompresionIncompletaSeRechaza)
{
    struct Caso
    {
        const char* nombre;
        int bits;
        std::string codigos;
    };
    // Each case leaves at least one pixel unwritten or writes past a row, so each must be refused
    // with the same message.
    const Caso casos[] = {
        {"ends inside the second row", 8, Bytes({4, 1, 0, 0, 0, 4, 0, 1})},
        {"ends after the first row", 8, Bytes({4, 1, 0, 0})},
        {"ends inside a code", 8, Bytes({4, 1, 0, 0, 4})},
        {"no codes at all", 8, ""},
        {"picture ends after one row", 8, Bytes({4, 1, 0, 0, 0, 1})},
        {"row ends short", 8, Bytes({2, 1, 0, 0, 4, 1, 0, 0, 0, 1})},
        {"jump over pixels", 8, Bytes({0, 2, 4, 1, 4, 1, 0, 0, 0, 1})},
        {"run past the row's end", 8, Bytes({6, 1, 0, 0, 4, 1, 0, 0, 0, 1})},
        {"4 bits ends inside the second row", 4, Bytes({4, 0x11, 0, 0, 0, 4, 0x01})},
        {"4 bits picture ends after one row", 4, Bytes({4, 0x11, 0, 0, 0, 1})},
    };
    for (const Caso& caso : casos) {
        const std::string mensaje =
            MensajeDe([&] { DecodificaBmp(BmpRle(caso.bits, caso.codigos), "rle.bmp"); });
        // The whole message is compared, not just its start.
        EXPECT_EQ(mensaje, "La imagen rle.bmp está dañada o no es un archivo BMP válido.") << caso.nombre;
    }
}

TEST(CargaImagen, ArchivoQueNoExisteDaMensajeConSuNombre)
{
    const pruebas::CarpetaTemporal carpeta;
    QImage imagen = Marca();
    const std::string mensaje = MensajeDe([&] { CargaImagen(imagen, carpeta / "falta.jpg"); });
    // The file's name must appear somewhere in the message.
    EXPECT_NE(mensaje.find("falta.jpg"), std::string::npos) << mensaje;
    EXPECT_EQ(imagen, Marca());
}

// The test program carries its own small resources (tests/data/platform/prueba.qrc).
TEST(CargaRecurso, JpegYBmpDelProgramaPorNombre)
{
    QImage jpeg;
    // Returns true when the resource is found and decoded.
    ASSERT_TRUE(CargaRecurso(jpeg, "PRUEBA_CUADROS_JPG"));
    EsperaDosColores(jpeg);
    QImage bmp;
    ASSERT_TRUE(CargaRecurso(bmp, "PRUEBA_CUADROS"));
    EXPECT_EQ(bmp, DosColores());
    QPixmap mapa;
    // The same name also loads into a QPixmap.
    ASSERT_TRUE(CargaRecurso(mapa, "PRUEBA_CUADROS_JPG"));
    EXPECT_EQ(mapa.size(), QSize(20, 10));
}

TEST(CargaRecurso, ElNombreNoDistingueMayusculas)
{
    QImage imagen;
    ASSERT_TRUE(CargaRecurso(imagen, "prueba_cuadros_jpg"));
    EsperaDosColores(imagen);
}

TEST(CargaRecurso, RecursoQueFaltaDejaLaImagenComoEstaba)
{
    // Empty names, names with path parts and names with the resource prefix are all refused.
    for (const char* nombre : {"NO_EXISTE_JPG", "NO_EXISTE", "", "../PRUEBA_CUADROS", "x/PRUEBA_CUADROS",
                               "..", ":/recursos/PRUEBA_CUADROS"}) {
        QImage imagen = Marca();
        EXPECT_FALSE(CargaRecurso(imagen, nombre)) << nombre;
        EXPECT_EQ(imagen, Marca()) << nombre;
        QPixmap mapa = QPixmap::fromImage(Marca());
        EXPECT_FALSE(CargaRecurso(mapa, nombre)) << nombre;
        // A refused load leaves the pixmap at 3 by 3.
        EXPECT_EQ(mapa.size(), QSize(3, 3)) << nombre;
    }
}

TEST(CargaRecurso, RecursoDanadoDaMensaje)
{
    QImage imagen = Marca();
    // The resource's name stands in for the file name in the message.
    const std::string mensaje = MensajeDe([&] { CargaRecurso(imagen, "PRUEBA_TRUNCADA_JPG"); });
    EXPECT_EQ(mensaje, "La imagen PRUEBA_TRUNCADA_JPG está dañada o no es un archivo JPEG válido.");
    EXPECT_EQ(imagen, Marca());
}

// The pictures of the screens and the items, when the program carries them: each must decode and
// have the size the screens are laid out for.
struct RecursoDelPrograma
{
    const char* nombre;
    int ancho;
    int alto;
};

class RecursosDelPrograma : public testing::TestWithParam<RecursoDelPrograma>
{};

TEST_P(RecursosDelPrograma, DecodificaConSuMedida)
{
    const RecursoDelPrograma& recurso = GetParam();
    // Each resource is optional in the build; when it is absent the case is skipped, not failed.
    if (!ExisteRecurso(recurso.nombre)) {
        GTEST_SKIP() << recurso.nombre << " is not compiled in";
    }
    QImage imagen;
    ASSERT_TRUE(CargaRecurso(imagen, recurso.nombre));
    // A zero width would only check that the picture decodes.
    if (recurso.ancho > 0) {
        EXPECT_EQ(imagen.size(), QSize(recurso.ancho, recurso.alto));
    } else {
        EXPECT_FALSE(imagen.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pantallas, RecursosDelPrograma,
    testing::Values(RecursoDelPrograma{"BOTONES_CIRCULARES", 210, 42},
                    RecursoDelPrograma{"BOTONES_CHICOS", 80, 16}, RecursoDelPrograma{"MALLA_CELDAS", 125, 20},
                    RecursoDelPrograma{"INTERFAZ_CLASICA_JPG", 640, 480},
                    RecursoDelPrograma{"INTERFAZ_ANCHA_JPG", 640, 480},
                    RecursoDelPrograma{"FONDO_ENTRADA_JPG", 637, 479},
                    RecursoDelPrograma{"FONDO_ENTRADA_MASCARA", 637, 479},
                    RecursoDelPrograma{"FONDO_RESULTADOS_JPG", 540, 460},
                    RecursoDelPrograma{"AVISO_SALIR_JPG", 279, 92}, RecursoDelPrograma{"IM19_JPG", 286, 251}),
    [](const testing::TestParamInfo<RecursoDelPrograma>& info) { return std::string(info.param.nombre); });

// The entry window's mask is read at one bit a pixel (38 KB instead of 1.2 MB at start-up), with the
// same pixels.
TEST(RecursosDelPrograma, LaMascaraDeEntradaSeLeeEnUnBit)
{
    if (!ExisteRecurso("FONDO_ENTRADA_MASCARA")) {
        GTEST_SKIP() << "FONDO_ENTRADA_MASCARA is not compiled in";
    }
    QImage mascara;
    // CargaMascara gives a 1-bit picture; converted to 32 bits, it must equal the same resource
    // loaded in colour.
    ASSERT_TRUE(CargaMascara(mascara, "FONDO_ENTRADA_MASCARA"));
    EXPECT_EQ(mascara.format(), QImage::Format_Mono);
    QImage enColor;
    ASSERT_TRUE(CargaRecurso(enColor, "FONDO_ENTRADA_MASCARA"));
    EXPECT_EQ(mascara.convertToFormat(QImage::Format_RGB32), enColor);
    QImage ninguna;
    // A missing mask returns false and leaves the destination null.
    EXPECT_FALSE(CargaMascara(ninguna, "NO_EXISTE_MASCARA"));
    EXPECT_TRUE(ninguna.isNull());
}

TEST(RecursosDelPrograma, LasImagenesDeLosReactivosCabenEnElMarco)
{
    int encontradas = 0;
    // Looks for the item pictures IM1_JPG to IM29_JPG, skipping any that are absent.
    for (int k = 1; k <= 29; ++k) {
        const std::string nombre = "IM" + std::to_string(k) + "_JPG";
        if (!ExisteRecurso(nombre)) {
            continue;
        }
        ++encontradas;
        QImage imagen;
        ASSERT_TRUE(CargaRecurso(imagen, nombre)) << nombre;
        // Each must fit the frame: width from 62 to 300, height from 51 to 395.
        EXPECT_TRUE(imagen.width() >= 62 && imagen.width() <= 300) << nombre << " " << imagen.width();
        EXPECT_TRUE(imagen.height() >= 51 && imagen.height() <= 395) << nombre << " " << imagen.height();
    }
    // The skip comes only after the loop, so it applies only when none were found.
    if (encontradas == 0) {
        GTEST_SKIP() << "the item pictures are not compiled in";
    }
}
