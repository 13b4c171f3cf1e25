/*
 * Tests turning the text file that sits beside an image into one clean line, and finding that
 * file. The cleaner joins lines with single spaces, squeezes runs of whitespace, trims both ends
 * and drops control bytes. The lookup adds ".txt" to the image name and matches letter case
 * loosely, and it gives "" for a missing file, a folder or a name with path parts.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/DescripcionImagen.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;

namespace {

TEST(DescripcionImagen, UnaLineaLimpia)
{
    const struct
    {
        // NUL, ESC and DEL vanish without leaving a gap, and input that is only whitespace gives
        // an empty line.
        std::string contenido;
        std::string esperada;
    } casos[] = {
        {"Gr\xE1"
         "fica de barras.\r\nNataci\xF3n: 40.\r\n",
         "Gr\xE1"
         "fica de barras. Nataci\xF3n: 40."},
        {"  \t uno\t\tdos \n\n", "uno dos"},
        {std::string("a\0b\x1B\x7F"
                     "c",
                     6),
         "abc"},
        {"\r\n \t", ""},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LimpiaDescripcion(caso.contenido), caso.esperada) << caso.contenido;
    }
    // Cut at the limit, never leaving a space at the end.
    const std::string larga = LimpiaDescripcion(std::string(LargoMaximoDescripcion - 1, 'x') + " yy");
    // The first LargoMaximoDescripcion characters end with the space, which is dropped, so
    // LargoMaximoDescripcion - 1 characters remain.
    EXPECT_EQ(larga, std::string(LargoMaximoDescripcion - 1, 'x'));
}

TEST(DescripcionImagen, ArchivoJuntoALaImagenSinImportarMayusculas)
{
    const pruebas::CarpetaTemporal carpeta;
    std::ofstream(carpeta / "im3_jpg.TXT") << "Barras: nataci\xF3n 40.\r\n";
    std::ofstream(carpeta / "plano.jpg.txt") << "Plano de la casa.";

    EXPECT_EQ(LeeDescripcionImagen(carpeta.ruta(), "IM3_JPG"), "Barras: nataci\xF3n 40.");
    EXPECT_EQ(LeeDescripcionImagen(carpeta.ruta(), "PLANO.JPG"), "Plano de la casa.");
}

TEST(DescripcionImagen, SinArchivoONombreInseguroNoHayDescripcion)
{
    const pruebas::CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "tabla.bmp.txt"); // a folder, not a file
    std::ofstream(carpeta / "secreto.txt") << "no";
    // The empty name, the parent step and the absolute path all give "", just as a missing file
    // does.
    for (const char* imagen : {"IM9_JPG", "tabla.bmp", "", "../secreto", "/etc/passwd"}) {
        EXPECT_EQ(LeeDescripcionImagen(carpeta.ruta(), imagen), "") << imagen;
    }
}

} // namespace
