/*
 * Tests PreparaCarpetas, which works out the program, data, working, ficha and results folders
 * from a program folder, an application-data folder and the institution name. It creates those
 * folders and returns either an empty string or the AvisoCarpetaTrabajo warning. The fixture calls
 * it on folders under a temporary directory and checks the returned text. Other tests cover which
 * names NombreCarpetaInstitucion accepts, the removal of leftovers from interrupted saves, and,
 * off Windows, how DatosAplicacionDelUsuario picks a folder from XDG_DATA_HOME and HOME. Two
 * helper classes change the working directory and environment variables and restore them when
 * destroyed.
 */
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/settings/TConfiguracion.h"
#include "core/startup/PreparaCarpetas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace talvori;

namespace {

// Every folder under a root, to show that a refused start-up creates nothing.
std::vector<std::filesystem::path> Contenido(const std::filesystem::path& raiz)
{
    // The iterator visits every entry, files included. Sorting makes two listings comparable with
    // == whatever the iteration order.
    std::vector<std::filesystem::path> rutas;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz)) {
        rutas.push_back(entrada.path());
    }
    std::ranges::sort(rutas);
    return rutas;
}

class PreparaCarpetasPrueba : public testing::Test
{
protected:
    // Each call uses a fresh TConfiguracion with only Institucion set, and the test fails unless
    // the return equals avisoEsperado, which is empty by default.
    TConfiguracion Prepara(const std::string& institucion, const std::string& avisoEsperado = "")
    {
        TConfiguracion c;
        c.Institucion = institucion;
        EXPECT_EQ(PreparaCarpetas(m_carpeta / "programa", m_carpeta / "datos", c), avisoEsperado);
        return c;
    }

    pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(PreparaCarpetasPrueba, CalculaYCreaLasCarpetasDeTrabajo)
{
    std::filesystem::create_directories(m_carpeta / "programa" / "DATOS");
    const TCarpetas c = Prepara("KWO").Carpetas;
    // The working folder is the application-data folder, two fixed levels, then the institution
    // name. Fichas share it, and results, backup and copy all point to its Resultados subfolder.
    const auto trabajo = m_carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "KWO" / "";
    EXPECT_EQ(c.CarpetaPrograma, m_carpeta / "programa" / "");
    EXPECT_EQ(c.CarpetaDatos, m_carpeta / "programa" / "DATOS" / ""); // found whatever its letter case
    EXPECT_EQ(c.CarpetaTrabajo, trabajo);
    EXPECT_EQ(c.CarpetaFichas, trabajo);
    EXPECT_EQ(c.CarpetaResultados, trabajo / "Resultados" / "");
    EXPECT_EQ(c.CarpetaRespaldo, c.CarpetaResultados);
    EXPECT_EQ(c.CarpetaCopia, c.CarpetaResultados);
    EXPECT_TRUE(std::filesystem::is_directory(c.CarpetaResultados));
}

TEST_F(PreparaCarpetasPrueba, AlArrancarQuitaLosTemporalesDeGrabacionesInterrumpidas)
{
    const TCarpetas c = Prepara("KWO").Carpetas;
    // Each file is dated an hour back before the second start-up runs.
    const auto viejo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // Leftovers are hidden files named after their target with a .grabando- suffix, in the working
    // folder and in the results folder. 0042.dat carries a target's name without the suffix and
    // must survive.
    const std::filesystem::path huerfanos[] = {c.CarpetaTrabajo / ".vardeks2.exf.grabando-a1B2c3",
                                               c.CarpetaResultados / ".0042.dat.grabando-Zz9Yy8"};
    const auto ajeno = c.CarpetaResultados / "0042.dat";
    for (const auto& ruta : {huerfanos[0], huerfanos[1], ajeno}) {
        std::ofstream(ruta) << "medio";
        std::filesystem::last_write_time(ruta, viejo);
    }
    // A second start-up in the same folders does the clean-up.
    Prepara("KWO");
    EXPECT_FALSE(std::filesystem::exists(huerfanos[0]));
    EXPECT_FALSE(std::filesystem::exists(huerfanos[1]));
    EXPECT_TRUE(std::filesystem::exists(ajeno));
}

// Two institutions get sibling working folders under the same parent. Removing Resultados and
// starting again recreates it without touching files already in the working folder.
TEST_F(PreparaCarpetasPrueba, OtraInstitucionEsHermanaYResultadosSeRehace)
{
    const TCarpetas kwo = Prepara("KWO").Carpetas;
    const TCarpetas otra = Prepara("UNIV").Carpetas;
    EXPECT_EQ(kwo.CarpetaTrabajo.parent_path().parent_path(),
              otra.CarpetaTrabajo.parent_path().parent_path());
    EXPECT_NE(kwo.CarpetaTrabajo, otra.CarpetaTrabajo);

    std::ofstream(kwo.CarpetaFichas / "vardeks2.exf") << "x";
    std::filesystem::remove_all(kwo.CarpetaResultados);
    Prepara("KWO");
    EXPECT_TRUE(std::filesystem::is_directory(kwo.CarpetaResultados));
    EXPECT_TRUE(std::filesystem::exists(kwo.CarpetaFichas / "vardeks2.exf"));
}

TEST_F(PreparaCarpetasPrueba, BlancosAlrededorNoFormanParteDelNombre)
{
    // Blanks and tabs around the name are trimmed before it becomes a folder.
    const TCarpetas c = Prepara(" \tUNIV ").Carpetas;
    EXPECT_EQ(c.CarpetaTrabajo, m_carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "UNIV" / "");
}

TEST_F(PreparaCarpetasPrueba, CarpetaImposibleDaElAvisoUnaVezSinMostrarlo)
{
    // Every level fails here; the entry screen shows the one warning returned.
    std::ofstream(m_carpeta / "datos") << "un archivo donde debía haber una carpeta";
    // CapturaMensajes records any message shown while it lives, and it must stay empty here.
    pruebas::CapturaMensajes captura;
    Prepara("KWO", std::string(AvisoCarpetaTrabajo));
    EXPECT_TRUE(captura.mensajes().empty());
}

TEST_F(PreparaCarpetasPrueba, ResultadosImposibleDaElAviso)
{
    const TCarpetas c = Prepara("KWO").Carpetas;
    std::filesystem::remove_all(c.CarpetaResultados);
    // A file named Resultados blocks only the results folder, and this gives the same warning.
    std::ofstream(m_carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "KWO" / "Resultados") << "x";
    Prepara("KWO", std::string(AvisoCarpetaTrabajo));
}

// An institution that is not one plain name: refused before anything is created, wherever the
// name would lead.
struct CasoInstitucion
{
    const char* nombre;
    const char* institucion; // "@" stands for the test's own folder
};

class InstitucionNoEsNombre : public PreparaCarpetasPrueba,
                              public testing::WithParamInterface<CasoInstitucion>
{};

TEST_P(InstitucionNoEsNombre, NoCreaNadaYDaElAviso)
{
    // The @ is replaced with the temporary folder's path, building an absolute name at run time.
    std::string institucion = GetParam().institucion;
    if (const auto arroba = institucion.find('@'); arroba != std::string::npos) {
        institucion.replace(arroba, 1, m_carpeta.ruta().string());
    }
    // The datos folder is made before the snapshot, so any folder created under it would show up
    // in the comparison.
    std::filesystem::create_directories(m_carpeta / "datos");
    const auto antes = Contenido(m_carpeta.ruta());

    const TConfiguracion c = Prepara(institucion, std::string(AvisoCarpetaTrabajo));
    EXPECT_EQ(Contenido(m_carpeta.ruta()), antes);
    EXPECT_TRUE(c.Carpetas.CarpetaTrabajo.empty());
    EXPECT_TRUE(c.Carpetas.CarpetaResultados.empty());
    EXPECT_TRUE(c.Carpetas.CarpetaFichas.empty());
    EXPECT_FALSE(NombreCarpetaInstitucion(institucion).has_value());
}

// Rejected names: an absolute path, climbs with .. or backslashes, "." and "...", a nested name, a
// drive-relative name, a control character, and .. with blanks around it, which shows the trimmed
// name is checked.
INSTANTIATE_TEST_SUITE_P(
    Casos, InstitucionNoEsNombre,
    testing::Values(CasoInstitucion{"Absoluta", "@/fuera"},
                    CasoInstitucion{"SubeTresNiveles", "../../../escapa"},
                    CasoInstitucion{"SubeUnNivel", ".."}, CasoInstitucion{"Punto", "."},
                    CasoInstitucion{"SoloPuntos", "..."}, CasoInstitucion{"DosNiveles", "KWO/OTRA"},
                    CasoInstitucion{"BarraInvertida", "..\\..\\escapa"},
                    CasoInstitucion{"Unidad", "C:escapa"}, CasoInstitucion{"Control", "KWO\x01"},
                    CasoInstitucion{"SubeConBlancos", " .. "}),
    [](const testing::TestParamInfo<CasoInstitucion>& info) { return std::string(info.param.nombre); });

// Without a settings file the institution keeps its empty value: the working folder is the program's
// own folder under QUENDAL, as it always was, and start-up goes on.
TEST_F(PreparaCarpetasPrueba, InstitucionEnBlancoTrabajaEnLaCarpetaDelPrograma)
{
    // An empty name and an all-blank name both use the working folder with no institution level,
    // and Resultados is still created.
    for (const char* institucion : {"", " \t "}) {
        const TConfiguracion c = Prepara(institucion);
        const auto trabajo = m_carpeta / "datos" / "QUENDAL" / "DEMO_TALVORI" / "";
        EXPECT_EQ(c.Carpetas.CarpetaTrabajo, trabajo) << '"' << institucion << '"';
        EXPECT_EQ(c.Carpetas.CarpetaFichas, trabajo);
        EXPECT_TRUE(std::filesystem::is_directory(trabajo / "Resultados"));
    }
}

// Dots inside a name, spaces, Windows-1252 letters and a leading .. followed by letters all count
// as plain names and come back unchanged.
TEST(NombreCarpetaInstitucion, NombresPlanosSeAceptan)
{
    EXPECT_EQ(NombreCarpetaInstitucion("KWO"), "KWO");
    EXPECT_EQ(NombreCarpetaInstitucion("Univ. Norte 2026"), "Univ. Norte 2026");
    EXPECT_EQ(NombreCarpetaInstitucion("Educaci\xF3n"), "Educaci\xF3n"); // Windows-1252 letters
    EXPECT_EQ(NombreCarpetaInstitucion("..KWO"), "..KWO");
}

// The folder's own working directory, so that a relative path would show up there.
class DirectorioActual
{
public:
    // Saves the current directory before switching to the new one, and the destructor switches
    // back. Copying is deleted so the restore runs only once.
    explicit DirectorioActual(const std::filesystem::path& nuevo)
        : m_anterior(std::filesystem::current_path())
    {
        std::filesystem::current_path(nuevo);
    }
    ~DirectorioActual() { std::filesystem::current_path(m_anterior); }
    DirectorioActual(const DirectorioActual&) = delete;
    DirectorioActual& operator=(const DirectorioActual&) = delete;

private:
    std::filesystem::path m_anterior;
};

TEST_F(PreparaCarpetasPrueba, DatosDeAplicacionVaciosORelativosNoCreanNada)
{
    // With the current directory set to the temporary folder, folders made from an empty or
    // relative path would appear there. Both are refused with the warning, and the listing stays
    // empty.
    const DirectorioActual aqui(m_carpeta.ruta());
    for (const std::filesystem::path& datos : {std::filesystem::path(), std::filesystem::path("relativa")}) {
        TConfiguracion c;
        c.Institucion = "KWO";
        EXPECT_EQ(PreparaCarpetas(m_carpeta / "programa", datos, c), AvisoCarpetaTrabajo) << datos;
        EXPECT_TRUE(c.Carpetas.CarpetaTrabajo.empty()) << datos;
        EXPECT_TRUE(Contenido(m_carpeta.ruta()).empty()) << datos;
    }
}

#ifndef _WIN32
// Sets an environment variable for as long as it lives.
class Entorno
{
public:
    // Saves any previous value, then sets the variable, or unsets it when valor is null. The
    // destructor restores the old value or removes the variable. Only the pointer to nombre is
    // kept, so the string must outlive the object, as string literals do.
    Entorno(const char* nombre, const char* valor) : m_nombre(nombre)
    {
        if (const char* antes = std::getenv(nombre)) {
            m_anterior = antes;
        }
        if (valor) {
            setenv(nombre, valor, 1);
        } else {
            unsetenv(nombre);
        }
    }
    ~Entorno()
    {
        if (m_anterior) {
            setenv(m_nombre, m_anterior->c_str(), 1);
        } else {
            unsetenv(m_nombre);
        }
    }
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

private:
    const char* m_nombre;
    std::optional<std::string> m_anterior;
};

// An absolute XDG_DATA_HOME is used as it stands. A relative one is ignored in favour of HOME plus
// .local/share. With XDG_DATA_HOME unset and HOME empty, the result is an empty path, which
// PreparaCarpetas refuses.
TEST(DatosAplicacionDelUsuario, SoloRutasAbsolutas)
{
    {
        const Entorno xdg("XDG_DATA_HOME", "/srv/datos");
        EXPECT_EQ(DatosAplicacionDelUsuario(), "/srv/datos");
    }
    {
        const Entorno xdg("XDG_DATA_HOME", "relativa");
        const Entorno home("HOME", "/home/ana");
        EXPECT_EQ(DatosAplicacionDelUsuario(), std::filesystem::path("/home/ana/.local/share"));
    }
    {
        const Entorno xdg("XDG_DATA_HOME", nullptr);
        const Entorno home("HOME", "");
        EXPECT_TRUE(DatosAplicacionDelUsuario().empty());
    }
}
#endif

} // namespace
