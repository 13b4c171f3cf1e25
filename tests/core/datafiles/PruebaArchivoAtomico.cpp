#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ErrorTalvori.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A file as a save killed half-way leaves it, last written an hour ago unless told.
std::filesystem::path Deja(const std::filesystem::path& ruta, bool viejo = true)
{
    std::ofstream(ruta, std::ios::binary) << "medio archivo";
    if (viejo) {
        std::filesystem::last_write_time(ruta, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::hours(1));
    }
    return ruta;
}

// The temporaries of a save killed half-way go at the next save of that file, and only those: names
// the writer makes for that target, that no writer holds and that are not being written right now.
TEST(ArchivoAtomico, LaSiguienteGrabacionQuitaLosTemporalesHuerfanosDeSuArchivo)
{
    const pruebas::CarpetaTemporal carpeta;
    GrabaArchivoAtomico(carpeta / "f.txt", "viejo");
    const auto huerfano = Deja(carpeta / ".f.txt.grabando-Ab12Cd");
    const auto otroHuerfano = Deja(carpeta / ".f.txt.grabando-zzzzzz");
    const auto recien = Deja(carpeta / ".f.txt.grabando-Recien", false); // a writer may be at it
    const std::filesystem::path quedan[] = {
        Deja(carpeta / ".g.txt.grabando-Ab12Cd"), // another file's: its own save removes it
        Deja(carpeta / ".f.txt.grabando-Ab1"),    // not names the writer makes
        Deja(carpeta / ".f.txt.grabando-Ab12C."), Deja(carpeta / ".f.txt.respaldo"),
        Deja(carpeta / "f.txt.grabando-Ab12Cd"),
    };
    std::filesystem::create_directory(carpeta / ".f.txt.grabando-Carpet");
    std::filesystem::last_write_time(carpeta / ".f.txt.grabando-Carpet",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // A writer still at work holds its file however old it looks.
    const auto sostenido = Deja(carpeta / ".f.txt.grabando-Tomado");
    const int descriptor = ::open(sostenido.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    ASSERT_EQ(::flock(descriptor, LOCK_EX | LOCK_NB), 0);

    GrabaArchivoAtomico(carpeta / "f.txt", "nuevo");
    EXPECT_EQ(LeeArchivoCompleto(carpeta / "f.txt"), "nuevo");
    EXPECT_FALSE(std::filesystem::exists(huerfano));
    EXPECT_FALSE(std::filesystem::exists(otroHuerfano));
    EXPECT_TRUE(std::filesystem::exists(recien));
    EXPECT_TRUE(std::filesystem::exists(sostenido));
    EXPECT_TRUE(std::filesystem::is_directory(carpeta / ".f.txt.grabando-Carpet"));
    for (const auto& ruta : quedan) {
        EXPECT_TRUE(std::filesystem::exists(ruta)) << ruta;
    }

    // Once its writer lets it go, the next save removes it.
    ::close(descriptor);
    GrabaArchivoAtomico(carpeta / "f.txt", "otra vez");
    EXPECT_FALSE(std::filesystem::exists(sostenido));
}

TEST(ArchivoAtomico, LaCarpetaSeLimpiaDeLosTemporalesHuerfanosDeCualquierArchivo)
{
    const pruebas::CarpetaTemporal carpeta;
    const auto examen = Deja(carpeta / ".0042.dat.grabando-x1Y2z3");
    const auto fichas = Deja(carpeta / ".vardeks2.exf.grabando-QWERTY");
    const auto ajeno = Deja(carpeta / ".vardeks2.exf.bak");
    const auto reciente = Deja(carpeta / ".0043.dat.grabando-x1Y2z3", false);
    QuitaTemporalesHuerfanos(carpeta.ruta());
    EXPECT_FALSE(std::filesystem::exists(examen));
    EXPECT_FALSE(std::filesystem::exists(fichas));
    EXPECT_TRUE(std::filesystem::exists(ajeno));
    EXPECT_TRUE(std::filesystem::exists(reciente));
    QuitaTemporalesHuerfanos(carpeta / "no-existe"); // nothing to do, and no failure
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

// Only a regular file is read: a name that holds none gives nothing, and a pipe with no writer is
// not waited on.
TEST(ArchivoAtomico, LeeArchivoRegularSoloLeeArchivos)
{
    const pruebas::CarpetaTemporal carpeta;
    GrabaArchivoAtomico(carpeta / "examen.dat", std::string("uno\0dos", 7));
    std::filesystem::create_directory(carpeta / "carpeta.dat");
    ASSERT_EQ(::mkfifo((carpeta / "tubo.dat").c_str(), 0600), 0);
    std::filesystem::create_symlink(carpeta / "examen.dat", carpeta / "enlace.dat");

    EXPECT_EQ(LeeArchivoRegular(carpeta / "examen.dat"), std::string("uno\0dos", 7));
    EXPECT_EQ(LeeArchivoRegular(carpeta / "enlace.dat"), std::string("uno\0dos", 7));
    for (const char* nombre : {"falta.dat", "carpeta.dat", "tubo.dat"}) {
        EXPECT_EQ(LeeArchivoRegular(carpeta / nombre), std::nullopt) << nombre;
    }
    // Every byte of a large file, and of one that holds more than its size said when it was
    // opened (the kernel's status files say 0).
    std::string grande(300000, 'x');
    grande[299999] = 'z';
    GrabaArchivoAtomico(carpeta / "grande.dat", grande);
    EXPECT_EQ(LeeArchivoRegular(carpeta / "grande.dat"), grande);
    const auto estado = LeeArchivoRegular("/proc/self/status");
    ASSERT_TRUE(estado.has_value());
    EXPECT_EQ(estado->rfind("Name:", 0), 0U);
    EXPECT_NE(estado->find("VmRSS:"), std::string::npos);
}

} // namespace
