/*
 * Checks GrabaArchivoAtomico and LeeArchivoCompleto. Replacing a file leaves only the new content
 * and no extra entries. A failed write throws ErrorTalvori and leaves nothing behind. A read error
 * names the file.
 */
#include "apoyo/CarpetaTemporal.h"
#include "datafiles/ArchivoAtomico.h"
#include "datafiles/ErrorTalvori.h"

#include <gtest/gtest.h>

using namespace talvori;

namespace {

std::size_t CuentaArchivos(const std::filesystem::path& carpeta)
{
    // Counts only the direct entries of the folder, not its subfolders, so any leftover temporary
    // file beside the target is caught.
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

TEST(ArchivoAtomico, FallaSinDejarMediosArchivosNiTemporales)
{
    const pruebas::CarpetaTemporal carpeta;
    std::filesystem::create_directory(carpeta / "destino");
    GrabaArchivoAtomico(carpeta / "destino" / "dentro.txt", "intacto");
    // A folder in the target's place cannot be replaced by a file.
    EXPECT_THROW(GrabaArchivoAtomico(carpeta / "destino", "nuevo"), ErrorTalvori);
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "destino" / "dentro.txt"), "intacto");
    // One entry means only the "destino" folder remains, with no half-written or temporary file
    // next to it.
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
