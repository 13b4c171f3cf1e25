/*
 * Runs the talvori-datos checker's "revisa" command as a child process against the built demo and
 * against broken copies of it, and checks its exit code and printed findings. Ejecuta starts the
 * executable through a pipe and collects its combined output, and Revisa builds the command for a
 * folder. DemoCopiada copies the demo's settings file and Datos/ into a temporary folder and
 * rewrites its scrambled files, using ClaveConfiguracion for vardeks1.exf and the key read from
 * the settings for everything in Datos/. Each parameterized case breaks the copy in one way, then
 * expects exit code 1 and a finding line that starts with a given location and contains a given
 * word.
 */
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/Lineas.h"
#include "core/settings/SoloLeeIni.h"
#include "core/settings/TConfiguracion.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace talvori {
namespace {

namespace fs = std::filesystem;

// Folder of the built demo, taken from a build-time macro; the first case checks it unmodified,
// and DemoCopiada copies from it.
const fs::path Demo = TALVORI_DEMO_BIN;

struct Resultado
{
    // Stays -1 when the pipe cannot be opened, so any expectation of 0, 1 or 2 fails.
    int codigo = -1;
    std::string salida;
};

// Runs talvori-datos with its arguments and gathers what it writes, errors included.
Resultado Ejecuta(const std::string& argumentos)
{
    // The executable path is quoted so that a path with spaces stays one argument, and 2>&1 sends
    // error output into the same pipe so findings on either stream reach salida.
    const std::string orden = std::string("\"") + TALVORI_DATOS_EXE + "\" " + argumentos + " 2>&1";
    Resultado resultado;
#ifdef _WIN32
    FILE* tubo = _popen(orden.c_str(), "r");
#else
    FILE* tubo = popen(orden.c_str(), "r");
#endif
    if (tubo == nullptr) {
        return resultado;
    }
    char bufer[4096];
    std::size_t leidos = 0;
    // fread returns 0 at end of output, which ends the loop; append by count keeps any bytes
    // exactly as read.
    while ((leidos = std::fread(bufer, 1, sizeof bufer, tubo)) > 0) {
        resultado.salida.append(bufer, leidos);
    }
#ifdef _WIN32
    // _pclose's return value is used as the code as it is, without the WIFEXITED decoding that the
    // POSIX branch needs.
    resultado.codigo = _pclose(tubo);
#else
    const int estado = pclose(tubo);
    resultado.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1; // -1: ended by a signal
#endif
    return resultado;
}

// Builds the arguments with the folder quoted, for example: revisa "/tmp/x/demo".
std::string Revisa(const fs::path& carpeta)
{
    return "revisa \"" + carpeta.string() + "\"";
}

// A copy of the built demo (settings and Datos/, not the executables) that a case may break.
class DemoCopiada
{
public:
    // Copies only the settings file and Datos/, then reads the copied settings; SoloLeeIni returns
    // an empty message on success, and the key it yields scrambles every file in Datos/.
    DemoCopiada()
    {
        fs::copy_file(Demo / "vardeks1.exf", m_carpeta / "vardeks1.exf");
        fs::copy(Demo / "Datos", m_carpeta / "Datos", fs::copy_options::recursive);
        TConfiguracion configuracion;
        const std::string mensaje = SoloLeeIni(m_carpeta.ruta(), configuracion);
        EXPECT_EQ(mensaje, "");
        m_clave = configuracion.Clave();
    }

    const fs::path& ruta() const { return m_carpeta.ruta(); }
    std::uint16_t Clave() const { return m_clave; }
    fs::path Datos(const std::string& nombre) const { return m_carpeta.ruta() / "Datos" / nombre; }

    // Rewrites a scrambled file of Datos/ (or vardeks1.exf, with the settings key) through f.
    void Cambia(const std::string& nombre, const std::function<void(Lineas&)>& f) const
    {
        // The settings file is scrambled with the fixed ClaveConfiguracion, and files in Datos/
        // use the key taken from those settings.
        const bool esConfiguracion = nombre == "vardeks1.exf";
        const fs::path archivo = esConfiguracion ? m_carpeta.ruta() / nombre : Datos(nombre);
        const std::uint16_t clave = esConfiguracion ? ClaveConfiguracion : m_clave;
        Lineas lineas;
        LeeEncriptado(archivo, clave, lineas);
        f(lineas);
        GrabaEncriptado(archivo, clave, lineas);
    }

    // Changes only the first line that contains antes, and only its first occurrence there; later
    // matching lines are left as they are.
    void Reemplaza(const std::string& nombre, const std::string& antes, const std::string& despues) const
    {
        Cambia(nombre, [&](Lineas& lineas) {
            bool cambiada = false;
            for (auto& linea : lineas) {
                const std::size_t donde = linea.find(antes);
                if (!cambiada && donde != std::string::npos) {
                    linea.replace(donde, antes.size(), despues);
                    cambiada = true;
                }
            }
            // ASSERT leaves only the lambda, so Cambia still writes the file back unchanged; the
            // recorded fatal failure is what the parameterized test checks before it runs the
            // checker.
            ASSERT_TRUE(cambiada) << antes << " no está en " << nombre;
        });
    }

    // fs::remove returns false when the file is absent, so a misspelled name fails the case
    // instead of quietly testing nothing.
    void Borra(const std::string& nombre) const { ASSERT_TRUE(fs::remove(Datos(nombre))) << nombre; }

private:
    pruebas::CarpetaTemporal m_carpeta;
    std::uint16_t m_clave = 0;
};

// The unmodified demo must give code 0 and exactly this single line, with no warnings.
TEST(RevisaDemo, ElDemoConstruidoNoTieneProblemas)
{
    const Resultado r = Ejecuta(Revisa(Demo));
    EXPECT_EQ(r.codigo, 0) << r.salida;
    EXPECT_EQ(r.salida, "sin problemas\n");
}

// A picture without its description is told, once per picture, but the data set still passes.
TEST(RevisaDemo, ImagenSinDescripcionEsAvisoNoProblema)
{
    // Removing two description files must give two warnings and still exit 0; the messages name
    // the pictures in upper case, IM3_JPG and PLANO.JPG.
    const DemoCopiada copia;
    copia.Borra("IM3_JPG.txt");
    copia.Borra("plano.jpg.txt");
    const Resultado r = Ejecuta(Revisa(copia.ruta()));
    EXPECT_EQ(r.codigo, 0) << r.salida;
    EXPECT_NE(
        r.salida.find(": aviso: la imagen «IM3_JPG» no tiene descripción para quien no la ve (IM3_JPG.txt en "
                      "Datos)\n"),
        std::string::npos)
        << r.salida;
    EXPECT_NE(r.salida.find("aviso: la imagen «PLANO.JPG»"), std::string::npos) << r.salida;
    EXPECT_TRUE(r.salida.ends_with("\nsin problemas (2 avisos)\n")) << r.salida;
}

// A missing folder, an extra argument and an unknown option each give exit code 2; only the last
// run's text is checked for the usage line.
TEST(RevisaDemo, UsoIncorrectoSaleCon2)
{
    EXPECT_EQ(Ejecuta("revisa").codigo, 2);
    EXPECT_EQ(Ejecuta("revisa \"" + Demo.string() + "\" otra").codigo, 2);
    const Resultado r = Ejecuta("revisa --clave 5");
    EXPECT_EQ(r.codigo, 2);
    EXPECT_NE(r.salida.find("uso: talvori-datos revisa CARPETA_PROGRAMA"), std::string::npos) << r.salida;
}

// A folder with no settings file is reported as a finding, with code 1, not as a usage error.
TEST(RevisaDemo, CarpetaSinConfiguracionEsUnHallazgo)
{
    pruebas::CarpetaTemporal vacia;
    const Resultado r = Ejecuta(Revisa(vacia.ruta()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.salida.find("vardeks1.exf: no existe el archivo de configuración"), std::string::npos)
        << r.salida;
}

// One fault per case: how to break the copy, and what the finding must say (its "file:line"
// beginning, and a word that names what is wrong).
struct CasoFalla
{
    // Test name, made into a parameter name at instantiation, so it must be a valid, unique
    // identifier.
    const char* nombre;
    std::function<void(const DemoCopiada&)> rompe;
    // Must match at the very start of a finding line, for example "Datos/carreras.exf:3:".
    const char* ubicacion;
    // May appear anywhere in the same line that starts with ubicacion.
    const char* detalle;
};

// Lets gtest print a case by its name rather than as raw bytes.
void PrintTo(const CasoFalla& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

class RevisaCopiaRota : public ::testing::TestWithParam<CasoFalla>
{};

TEST_P(RevisaCopiaRota, EncuentraLaFallaYNombraElArchivo)
{
    const DemoCopiada demo;
    GetParam().rompe(demo);
    // A fatal failure in rompe, such as a text Reemplaza did not find, leaves the copy unbroken,
    // so running the checker would prove nothing.
    if (HasFatalFailure()) {
        return;
    }
    const Resultado r = Ejecuta(Revisa(demo.ruta()));
    EXPECT_EQ(r.codigo, 1) << r.salida;
    // With a fault present, the "sin problemas" summary must not appear anywhere in the output.
    EXPECT_EQ(r.salida.find("sin problemas"), std::string::npos);
    bool encontrado = false;
    std::istringstream lineas(r.salida);
    for (std::string hallazgo; std::getline(lineas, hallazgo);) {
        // rfind at position 0 tests only for a prefix; both conditions must hold on the same line,
        // so a location and a word on different lines do not count.
        encontrado = encontrado || (hallazgo.rfind(GetParam().ubicacion, 0) == 0 &&
                                    hallazgo.find(GetParam().detalle) != std::string::npos);
    }
    EXPECT_TRUE(encontrado) << "falta un hallazgo en " << GetParam().ubicacion << " que diga «"
                            << GetParam().detalle << "»:\n"
                            << r.salida;
}

// The same copy breaks differently in each case, so no case depends on another.
const CasoFalla Casos[] = {
    {"FaltaLaListaDeCarreras", [](const DemoCopiada& d) { d.Borra("carreras.exf"); },
     "vardeks1.exf:", "carreras.exf"},
    {"TipoDeExamenSinLineaEnVardeks5",
     [](const DemoCopiada& d) { d.Reemplaza("carreras.exf", "Empresas,2", "Empresas,3"); },
     "Datos/carreras.exf:3:", "vardeks5.exf"},
    {"BloquesQueNoSumanLosReactivos",
     [](const DemoCopiada& d) { d.Cambia("BLOQUES1.EXF", [](Lineas& l) { l.back() = "12"; }); },
     "Datos/BLOQUES1.EXF:", "suman 45"},
    {"FaltaElBancoDeLaVersion2", [](const DemoCopiada& d) { d.Borra("MAT2.EXF"); },
     "Datos/vardeks5.exf:1:", "MAT2.EXF"},
    {"ReactivoSinUnBloqueDeOpcion",
     [](const DemoCopiada& d) {
         // Item 2 loses its option 2 and the delimiter that closes it (lines 19 and 20).
         d.Cambia("CIE1.EXF", [](Lineas& l) { l.erase(l.begin() + 18, l.begin() + 20); });
     },
     "Datos/CIE1.EXF:", "bloque"},
    {"FaltaUnTextoDeLectura", [](const DemoCopiada& d) { d.Borra("LEC1_A.TXX"); },
     "Datos/LEC1.EXF:1:", "LEC1_A.TXX"},
    {"ImagenDelProgramaDesconocida",
     [](const DemoCopiada& d) { d.Reemplaza("ING1.EXF", "IM29_JPG", "IM30_JPG"); },
     "Datos/ING1.EXF:", "IM30_JPG"},
    {"TablaDeTiposConFila99", [](const DemoCopiada& d) { d.Reemplaza("vardeks3.exf", ",5,6", ",5,99"); },
     "Datos/vardeks3.exf:1:", "99"},
    {"SeccionesQueNoCubrenElExamen",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks7.exf", "6,13,", "6,12,"); },
     "Datos/vardeks3.exf:1:", "secciones suman 45"},
    {"SelloDeOtraVersion", [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "SELLO=", "SELLO=X"); },
     "vardeks1.exf:", "no pertenece a esta versi"},
    {"EncabezadoTrasMarcaDeOrden",
     [](const DemoCopiada& d) {
         d.Reemplaza("vardeks1.exf", "[CONFIGURACION]", "\xEF\xBB\xBF[CONFIGURACION]");
     },
     "vardeks1.exf:5:", "antes de toda sección conocida"},
    {"ClaveAntesDeLasSecciones",
     [](const DemoCopiada& d) { d.Cambia("vardeks1.exf", [](Lineas& l) { l.insert(l.begin(), "C_3=1"); }); },
     "vardeks1.exf:1:", "antes de toda sección conocida"},
    {"ClaveMalEscrita", [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "LIMITE=60", "LIMTE=20"); },
     "vardeks1.exf:28:", "LIMTE: ¿LIMITE?"},
    {"BooleanoQueNoEsTrue",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "TIENE_LIMITE=TRUE", "TIENE_LIMITE=SI"); },
     "vardeks1.exf:29:", "el programa lo toma como FALSE"},
    {"EnteroConUnidades",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "GRABAR=2", "GRABAR=2 min"); },
     "vardeks1.exf:30:", "el programa usa 5"},
    {"TextoUtf8GrabadoSinConvertir",
     [](const DemoCopiada& d) {
         // The literals are split because a \x escape absorbs every hex digit that follows it, and
         // "a" is a hex digit; without the split the escape would swallow the letter.
         d.Reemplaza("carreras.exf",
                     "Ingenier\xED"
                     "a",
                     "Ingenier\xC3\xAD"
                     "a");
     },
     "Datos/carreras.exf:1:", "parece UTF-8 grabado sin --utf8"},
    {"EscalaConComaDecimal",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "ESCALA=AUTO", "ESCALA=1,5"); },
     "vardeks1.exf:", "ESCALA debe ser 1, AUTO o un n"},
    {"EscalaMayorQueCuatro",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "ESCALA=AUTO", "ESCALA=5"); },
     "vardeks1.exf:", "«5»"},
    {"SonidoQueSaleDeDatos",
     [](const DemoCopiada& d) { d.Reemplaza("ING2.EXF", "ing2_escucha1.wav", "../vardeks1.wav"); },
     "Datos/ING2.EXF:", "no es válido"},
    {"ImagenQueNoEsJpeg",
     [](const DemoCopiada& d) { std::ofstream(d.Datos("plano.jpg")) << "no soy una imagen"; },
     "Datos/plano.jpg:", "no corresponde"},
    {"BancoConOtraClave",
     [](const DemoCopiada& d) {
         // Same content, rewritten under the next key, so only the key is wrong; the cast wraps
         // 65535 to 0.
         Lineas lineas;
         LeeEncriptado(d.Datos("LEC2.EXF"), d.Clave(), lineas);
         GrabaEncriptado(d.Datos("LEC2.EXF"), static_cast<std::uint16_t>(d.Clave() + 1), lineas);
     },
     "Datos/LEC2.EXF:", "otra clave"},
    {"MarcasEnMinusculas",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "MARCAS=TRUE", "MARCAS=true"); },
     "vardeks1.exf:", "MARCAS vale"},
    {"RevisionConOtraPalabra",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "REVISION=TRUE", "REVISION=SI"); },
     "vardeks1.exf:", "REVISION vale"},
    {"RevisionSinPantallaDeResultados",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "MUESTRA=TRUE", "MUESTRA=FALSE"); },
     "vardeks1.exf:", "REVISION=TRUE no tiene efecto"},
    {"GrabaAlResponderSinGrabacionPeriodica",
     [](const DemoCopiada& d) { d.Reemplaza("vardeks1.exf", "GRABAR=2", "GRABAR=0"); },
     "vardeks1.exf:", "GRABA_AL_RESPONDER=TRUE no tiene efecto"},
    {"ListaCompaneraMasCortaQueLaDeCarreras",
     [](const DemoCopiada& d) {
         // Writes a two-line companion list and points DATO4 at it; the case after this one builds
         // the same data and checks a second message from the same run.
         GrabaEncriptado(d.Datos("turnos.exf"), d.Clave(), {"T1,Matutino", "T2,Vespertino"});
         // Connects the new list to a registration field, which is what makes the checker compare
         // its length with the list of careers.
         d.Reemplaza("vardeks1.exf", "DATO4=Fecha de registro", "DATO4=Turno,turnos.exf");
     },
     "Datos/turnos.exf:", "las carreras de las líneas 3 a 3 no se podrían registrar"},
    {"ListaCompaneraDeDosLineas",
     [](const DemoCopiada& d) {
         GrabaEncriptado(d.Datos("turnos.exf"), d.Clave(), {"T1,Matutino", "T2,Vespertino"});
         d.Reemplaza("vardeks1.exf", "DATO4=Fecha de registro", "DATO4=Turno,turnos.exf");
     },
     "Datos/turnos.exf:", "tiene 2 líneas y la lista de carreras"},
    {"ListaCompaneraDeUnaLinea",
     [](const DemoCopiada& d) {
         // With a single line, the message must use the singular "línea".
         GrabaEncriptado(d.Datos("turnos.exf"), d.Clave(), {"T1,Matutino"});
         d.Reemplaza("vardeks1.exf", "DATO4=Fecha de registro", "DATO4=Turno,turnos.exf");
     },
     "Datos/turnos.exf:", "tiene 1 línea y la lista de carreras"},
    {"BancoConUnReactivoDeMenos",
     [](const DemoCopiada& d) { d.Cambia("ING1.EXF", [](Lineas& l) { l.resize(l.size() - 13); }); },
     "Datos/ING1.EXF:", "tiene 12 reactivos"},
};

// Each generated test is named after its case's nombre, for example
// Casos/RevisaCopiaRota.EncuentraLaFallaYNombraElArchivo/FaltaElBancoDeLaVersion2.
INSTANTIATE_TEST_SUITE_P(Casos, RevisaCopiaRota, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<CasoFalla>& info) { return info.param.nombre; });

// The checker reads files from outside: scrambled garbage in every data file gives findings and
// exit code 1, never a crash.
TEST(RevisaDemo, ArchivosBasuraDanHallazgosSinRomperse)
{
    const DemoCopiada demo;
    // A fixed seed gives the same garbage on every run, so a crash it triggers can be reproduced.
    std::mt19937 azar(20260415);
    // Commas, newlines, '#' and slashes appear several times, which makes them more likely to be
    // drawn and more likely to hit separators and paths.
    const std::string alfabeto = "ABZ019,,,??##.._\\/:\n\n#####\n";
    for (const auto& entrada : fs::directory_iterator(demo.ruta() / "Datos")) {
        const std::string extension = entrada.path().extension().string();
        // Only bank, list and reading files are replaced; pictures, sounds and description files
        // stay as they are.
        if (extension != ".EXF" && extension != ".exf" && extension != ".TXX") {
            continue;
        }
        std::string texto;
        // The length ranges from 0 to 2999 characters, so a file can end up empty.
        const std::size_t largo = azar() % 3000;
        for (std::size_t i = 0; i < largo; ++i) {
            texto.push_back(alfabeto[azar() % alfabeto.size()]);
        }
        // Scrambled with the right key, so the checker reads the garbage as text instead of
        // stopping at a key mismatch.
        GrabaEncriptado(entrada.path(), demo.Clave(), SeparaLineasDesencriptadas(texto));
    }
    const Resultado r = Ejecuta(Revisa(demo.ruta()));
    EXPECT_EQ(r.codigo, 1) << r.salida;
    EXPECT_NE(r.salida.find("problemas encontrados"), std::string::npos) << r.salida;
}

} // namespace
} // namespace talvori
