/*
 * Runs instala-dependencias.sh under bash with an environment emptied by env -i and a PATH holding
 * only a temporary bin folder. The fixture fills that folder with small sh scripts named after
 * commands the script calls, plus links to a few real tools. The apt-get and sudo scripts append
 * each call to a log in the temporary folder, and the tests read those logs back. From them they
 * check which packages each command asks for, whether sudo was used and whether DEBIAN_FRONTEND
 * reaches apt-get. A helper that rewrites a script must run before Instala for that run to see it.
 */
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace talvori {
namespace {

namespace fs = std::filesystem;

// TALVORI_SCRIPTS is a macro giving the scripts folder; the script runs from there and is never
// copied.
const fs::path Instalador = fs::path(TALVORI_SCRIPTS) / "instala-dependencias.sh";

// The install script run against stand-ins for id, dpkg-query, sudo and apt-get, found first on a
// PATH that holds nothing else, so that nothing is installed and every call is recorded.
class InstalaDependencias : public testing::Test
{
protected:
    void SetUp() override
    {
        // Defaults: a non-root user, uid 1000, with nothing installed and no sudo, so each test
        // changes only what it needs.
        fs::create_directories(Bin());
        // Only these real tools are linked in, so any other command the script calls must be one
        // of the scripts written here or is not found.
        Enlaza("grep");
        Enlaza("env");
        Enlaza("cat");
        // Each log line holds DEBIAN_FRONTEND as apt-get received it, empty if unset, then the
        // arguments; the tests look for the prefix "DEBIAN_FRONTEND=noninteractive ".
        Guion("apt-get", "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} $*\" >> " + Registro("apt-get"));
        ComoUsuario(1000);
        NadaInstalado();
    }

    fs::path Bin() const { return m_carpeta / "bin"; }
    std::string Registro(const std::string& nombre) const { return (m_carpeta / (nombre + ".log")).string(); }

    void Guion(const std::string& nombre, const std::string& cuerpo)
    {
        const fs::path ruta = Bin() / nombre;
        std::ofstream(ruta) << "#!/bin/sh\n" << cuerpo << "\n";
        fs::permissions(ruta, fs::perms::owner_all);
    }

    // Links the tool from the first of /usr/bin or /bin that has it; FAIL only marks the test
    // failed and returns from this helper, so SetUp goes on.
    void Enlaza(const std::string& herramienta)
    {
        for (const char* carpeta : {"/usr/bin", "/bin"}) {
            if (fs::exists(fs::path(carpeta) / herramienta)) {
                fs::create_symlink(fs::path(carpeta) / herramienta, Bin() / herramienta);
                return;
            }
        }
        FAIL() << herramienta;
    }

    // The id script prints the given uid whatever it is asked; 0 makes the script behave as root.
    void ComoUsuario(int uid) { Guion("id", "echo " + std::to_string(uid)); }
    // dpkg-query exiting 1 reads as not installed; printing "install ok installed" reads as
    // installed, for every package asked about.
    void NadaInstalado() { Guion("dpkg-query", "exit 1"); }
    void TodoInstalado() { Guion("dpkg-query", "printf 'install ok installed'"); }

    // sudo as Debian configures it: the command runs with the environment reset.
    void ConSudo()
    {
        // Logs its arguments and exits 0 at once for -n; otherwise it runs the command under env
        // -i with only bin on PATH. So DEBIAN_FRONTEND reaches apt-get only if the script passes
        // it inside the command itself.
        Guion("sudo", "echo \"$*\" >> " + Registro("sudo") + "\n" +
                          "[ \"$1\" = -n ] && exit 0\n"
                          "exec /usr/bin/env -i PATH=\"" +
                          Bin().string() + "\" \"$@\"");
    }

    // env -i keeps the test's own environment out, and bash is named by absolute path because bin
    // holds no bash.
    pruebas::ResultadoComando Instala(const std::string& argumentos = "")
    {
        return pruebas::EjecutaComando(m_carpeta.ruta(), "/usr/bin/env",
                                       "-i PATH=" + pruebas::Citado(Bin().string()) + " /bin/bash " +
                                           pruebas::Citado(Instalador.string()) + " " + argumentos);
    }

    // Every line apt-get was called with.
    std::vector<std::string> LlamadasApt() const
    {
        std::ifstream registro(Registro("apt-get"));
        std::vector<std::string> lineas;
        for (std::string linea; std::getline(registro, linea);) {
            lineas.push_back(linea);
        }
        return lineas;
    }

    // The packages of the install call, each with a blank on both sides.
    std::string PaquetesInstalados() const
    {
        for (const auto& linea : LlamadasApt()) {
            // Cut at the leading blank of " install " and padded at the end, so a search for "
            // cups " can't match inside " cups-client "; empty when nothing was installed.
            if (const auto install = linea.find(" install "); install != std::string::npos) {
                return linea.substr(install) + " ";
            }
        }
        return {};
    }

    pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(InstalaDependencias, SinRootNiSudoDiceEnUnaLineaQueEjecutarYNoHaceNada)
{
    // With uid 1000 and no sudo script, the whole command must go to stderr on one line, with exit
    // code 1 and no apt-get call.
    const auto resultado = Instala("pruebas");
    EXPECT_EQ(resultado.codigo, 1);
    EXPECT_EQ(resultado.salida, "");
    ASSERT_EQ(std::count(resultado.errores.begin(), resultado.errores.end(), '\n'), 1) << resultado.errores;
    EXPECT_NE(resultado.errores.find("ejecute como root: apt-get update && DEBIAN_FRONTEND=noninteractive "
                                     "apt-get install -y --no-install-recommends "),
              std::string::npos)
        << resultado.errores;
    EXPECT_NE(resultado.errores.find(" cups-daemon"), std::string::npos);
    EXPECT_TRUE(LlamadasApt().empty());
}

TEST_F(InstalaDependencias, ConSudoElFrenteNoInteractivoLlegaAApt)
{
    ConSudo();
    const auto resultado = Instala();
    EXPECT_EQ(resultado.codigo, 0) << resultado.errores;
    const auto llamadas = LlamadasApt();
    // Two calls, update then install, each still carrying the variable through sudo's reset
    // environment.
    ASSERT_EQ(llamadas.size(), 2u);
    for (const auto& llamada : llamadas) {
        EXPECT_TRUE(llamada.starts_with("DEBIAN_FRONTEND=noninteractive ")) << llamada;
    }
    EXPECT_TRUE(llamadas[0].ends_with(" update"));
    EXPECT_TRUE(fs::exists(Registro("sudo")));
}

TEST_F(InstalaDependencias, ComoRootNoUsaSudo)
{
    ConSudo();
    ComoUsuario(0);
    const auto resultado = Instala();
    EXPECT_EQ(resultado.codigo, 0) << resultado.errores;
    ASSERT_EQ(LlamadasApt().size(), 2u);
    // As root, apt-get runs directly, and the second call's arguments begin with install -y.
    EXPECT_TRUE(LlamadasApt()[1].starts_with("DEBIAN_FRONTEND=noninteractive install -y "));
    EXPECT_FALSE(fs::exists(Registro("sudo")));
}

TEST_F(InstalaDependencias, ConTodoInstaladoNoPideNada)
{
    TodoInstalado();
    const auto resultado = Instala("pruebas");
    EXPECT_EQ(resultado.codigo, 0) << resultado.errores;
    EXPECT_TRUE(LlamadasApt().empty());
}

// What each README command installs: the program's command takes the CUPS client library but not
// the print service, and nothing that only tests use; neither needs the tools that made the demo's
// pictures and sounds.
TEST_F(InstalaDependencias, CadaOrdenInstalaLoSuyo)
{
    ComoUsuario(0);
    // Both runs go as root so apt-get logs directly; the log is removed between them so
    // PaquetesInstalados reads the second run's install line, not the first's.
    ASSERT_EQ(Instala().codigo, 0);
    const std::string programa = PaquetesInstalados();
    fs::remove(Registro("apt-get"));
    ASSERT_EQ(Instala("pruebas").codigo, 0);
    const std::string pruebas = PaquetesInstalados();

    for (const char* paquete : {"qt6-base-dev", "libcups2-dev", "libturbojpeg0-dev", "libsdl2-dev",
                                "libxlsxwriter-dev", "fonts-liberation", "cmake", "ninja-build"}) {
        const std::string buscado = std::string(" ") + paquete + " ";
        EXPECT_NE(programa.find(buscado), std::string::npos) << paquete;
        EXPECT_NE(pruebas.find(buscado), std::string::npos) << paquete;
    }
    for (const char* paquete :
         {"cups-daemon", "cups-client", "xvfb", "xdotool", "imagemagick", "lintian", "appstream",
          "desktop-file-utils", "groff-base", "man-db", "clang", "libclang-rt-14-dev", "libgtest-dev",
          "libbenchmark-dev", "dbus", "at-spi2-core", "python3-pyatspi", "python3-openpyxl"}) {
        const std::string buscado = std::string(" ") + paquete + " ";
        EXPECT_EQ(programa.find(buscado), std::string::npos) << paquete;
        EXPECT_NE(pruebas.find(buscado), std::string::npos) << paquete;
    }
    for (const char* paquete : {"cups", "espeak-ng", "sox"}) {
        const std::string buscado = std::string(" ") + paquete + " ";
        EXPECT_EQ(programa.find(buscado), std::string::npos) << paquete;
        EXPECT_EQ(pruebas.find(buscado), std::string::npos) << paquete;
    }
}

TEST_F(InstalaDependencias, OrdenDesconocidaSaleCon2)
{
    // An unknown command word makes the script exit with 2 before any call to apt-get.
    EXPECT_EQ(Instala("todo").codigo, 2);
    EXPECT_TRUE(LlamadasApt().empty());
}

} // namespace
} // namespace talvori
