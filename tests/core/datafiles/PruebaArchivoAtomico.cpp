#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ErrorTalvori.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

std::size_t CuentaArchivos(const std::filesystem::path& carpeta)
{
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(carpeta), {}));
}

TEST(ArchivoAtomico, ReemplazaElContenidoCompleto)
{
    const pruebas::CarpetaTemporal carpeta;
    GrabaArchivoAtomico(carpeta / "f.txt", "un contenido largo");
    GrabaArchivoAtomico(carpeta / "f.txt", "corto");
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "f.txt"), "corto");
    EXPECT_EQ(CuentaArchivos(carpeta.ruta()), 1u);
}

TEST(ArchivoAtomico, LeeCadaByteSeaCualSeaElTamano)
{
    const pruebas::CarpetaTemporal carpeta;
    for (const std::size_t tamano : {0u, 1u, 4095u, 4096u, 4097u, 200003u}) {
        std::string contenido(tamano, '\0');
        for (std::size_t i = 0; i < tamano; ++i) {
            contenido[i] = static_cast<char>(i * 7 % 256);
        }
        GrabaArchivoAtomico(carpeta / "f.bin", contenido);
        EXPECT_EQ(LeeArchivoCompleto(carpeta / "f.bin"), contenido) << tamano << " bytes";
    }
}

TEST(ArchivoAtomico, LeeHastaElFinalUnArchivoSinTamanoDeclarado)
{
    // The kernel's files state a size of 0 and still hold text.
    const std::string estado = LeeArchivoCompleto("/proc/self/status");
    EXPECT_NE(estado.find("Name:"), std::string::npos);
}

TEST(ArchivoAtomico, FallaSinDejarMediosArchivosNiTemporales)
{
    const pruebas::CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "destino");
    GrabaArchivoAtomico(carpeta / "destino" / "dentro.txt", "intacto");
    // A folder in the target's place cannot be replaced by a file.
    EXPECT_THROW(GrabaArchivoAtomico(carpeta / "destino", "nuevo"), ErrorTalvori);
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "destino" / "dentro.txt"), "intacto");
    EXPECT_EQ(CuentaArchivos(carpeta.ruta()), 1u);
    EXPECT_THROW(GrabaArchivoAtomico(carpeta / "no-existe" / "f.txt", "x"), ErrorTalvori);
}

TEST(ArchivoAtomico, ElErrorNombraElArchivo)
{
    const pruebas::CarpetaTemporal carpeta;
    try {
        LeeArchivoCompleto(carpeta / "falta.exf");
        FAIL() << "debía fallar";
    } catch (const ErrorTalvori& e) {
        EXPECT_NE(std::string(e.what()).find("falta.exf"), std::string::npos);
    }
}

} // namespace
