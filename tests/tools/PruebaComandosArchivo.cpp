/*
 * Drives the lee and graba subcommands of talvori-datos as a child process, feeding standard input
 * and checking output, messages and exit code. The TalvoriDatos fixture gives each test a
 * temporary folder; Ejecuta runs the program there and Archivo quotes a path inside it. Tests
 * cover round trips under several keys, the three key sources (--clave, --config, and --datos with
 * a program folder), UTF-8 conversion, and failures: usage mistakes exit with 2, and file or input
 * problems exit with 1 without creating or altering the target. ClaveDeLaCarpeta adds a program
 * folder with an encrypted configuration for the --datos cases.
 */
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/EncryptIt.h"

#include <gtest/gtest.h>

using namespace talvori;
using pruebas::Citado;
using pruebas::EjecutaComando;

namespace {

class TalvoriDatos : public testing::Test
{
protected:
    // entrada is piped to the program's standard input; the default sends nothing.
    pruebas::ResultadoComando Ejecuta(const std::string& argumentos, const std::string& entrada = {})
    {
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, argumentos, entrada);
    }
    // Quoting keeps a path that contains spaces as one argument on the command line.
    std::string Archivo(const std::string& nombre) const { return Citado((m_carpeta / nombre).string()); }

    pruebas::CarpetaTemporal m_carpeta;
};

TEST_F(TalvoriDatos, GrabaYLeeDevuelvenLasMismasLineas)
{
    // Includes an empty line and two single-byte Windows-1252 characters, all of which must come
    // back byte for byte.
    const std::string texto = "[CONTROL]\nLIMITE=90\n\n\xE1ltima l\xEDnea\n";
    // "$FFFF" names the same key as 65535: the check after the loop decrypts the last file,
    // written with "$FFFF", using 65535.
    for (const char* clave : {"0", "1234", "65535", "$FFFF"}) {
        const auto grabado = Ejecuta("graba " + Archivo("d.exf") + " --clave " + Citado(clave), texto);
        ASSERT_EQ(grabado.codigo, 0) << clave << grabado.errores;
        const auto leido = Ejecuta("lee " + Archivo("d.exf") + " --clave " + Citado(clave));
        ASSERT_EQ(leido.codigo, 0) << clave << leido.errores;
        EXPECT_EQ(leido.salida, texto) << clave;
    }
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 65535, lineas);
    EXPECT_EQ(lineas, (Lineas{"[CONTROL]", "LIMITE=90", "", "\xE1ltima l\xEDnea"}));
}

TEST_F(TalvoriDatos, RetornosSeDescartanYLaUltimaLineaSinSaltoCuenta)
{
    // Input with CR LF and no final newline; lee drops the carriage returns and ends every line
    // with "\n", the last one included.
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 7", "uno\r\ndos\r\ntres").codigo, 0);
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 7").salida, "uno\ndos\ntres\n");
}

TEST_F(TalvoriDatos, ConfigUsaLaClaveDelArchivoDeConfiguracion)
{
    // --config replaces --clave and encrypts with ClaveConfiguracion.
    ASSERT_EQ(Ejecuta("graba " + Archivo("vardeks1.exf") + " --config", "[AUTENTIFICA]\nSELLO=X\n").codigo,
              0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "vardeks1.exf", ClaveConfiguracion, lineas);
    EXPECT_EQ(lineas, (Lineas{"[AUTENTIFICA]", "SELLO=X"}));
}

TEST_F(TalvoriDatos, Utf8ConvierteEnAmbosSentidos)
{
    // With --utf8, graba converts the input to Windows-1252 before encrypting, and lee converts it
    // back.
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 9 --utf8", "Sección ñ\n").codigo, 0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 9, lineas);
    EXPECT_EQ(lineas, Lineas{"Secci\xF3n \xF1"});
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 9 --utf8").salida, "Sección ñ\n");
}

TEST_F(TalvoriDatos, UsoIncorrectoSale2ConUnaLineaDeUso)
{
    // Each case is a usage mistake: a missing or unknown subcommand, no key, a key outside 0 to
    // 65535 or with trailing characters, a bare "$", two key sources at once, a second file, an
    // unknown option, or --datos without a folder.
    const char* casos[] = {
        "",
        "otro x --clave 1",
        "lee",
        "lee d.exf",
        "lee d.exf --clave",
        "lee d.exf --clave 65536",
        "lee d.exf --clave -1",
        "lee d.exf --clave 12x",
        "lee d.exf --clave '$'",
        "lee d.exf --clave 1 --config",
        "graba d.exf e.exf --clave 1",
        "graba d.exf --clave 1 --rara",
        "lee d.exf --datos",
        "lee d.exf --datos ''",
        "lee d.exf --datos programa --clave 1",
        "graba d.exf --config --datos programa",
    };
    for (const char* caso : casos) {
        const auto r = Ejecuta(caso);
        // Usage errors print the usage line to standard error and nothing to standard output.
        EXPECT_EQ(r.codigo, 2) << caso;
        EXPECT_NE(r.errores.find("uso: talvori-datos"), std::string::npos) << caso;
        EXPECT_TRUE(r.salida.empty()) << caso;
    }
}

TEST_F(TalvoriDatos, ArchivosInaccesiblesSale1SinArchivoAMedias)
{
    const auto lee = Ejecuta("lee " + Archivo("falta.exf") + " --clave 1");
    EXPECT_EQ(lee.codigo, 1);
    EXPECT_NE(lee.errores.find("falta.exf"), std::string::npos);

    // A write into a folder that does not exist fails, and the folder is not created.
    const auto graba = Ejecuta("graba " + Archivo("no-hay/d.exf") + " --clave 1", "x\n");
    EXPECT_EQ(graba.codigo, 1);
    EXPECT_NE(graba.errores.find("d.exf"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "no-hay"));

    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 1", "viejo\n").codigo, 0);
    // Writing over a directory fails with 1, and d.exf, written just before, reads back unchanged.
    std::filesystem::create_directory(m_carpeta / "ocupado");
    EXPECT_EQ(Ejecuta("graba " + Archivo("ocupado") + " --clave 1", "x\n").codigo, 1);
    EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 1").salida, "viejo\n");
}

TEST_F(TalvoriDatos, AyudaExplicaAmbosComandosConUnEjemplo)
{
    // Help goes to standard output and exits with 0.
    const auto r = Ejecuta("--help");
    EXPECT_EQ(r.codigo, 0);
    for (const char* parte :
         {"lee ARCHIVO", "graba ARCHIVO", "--clave", "--config", "--datos CARPETA_PROGRAMA", "Ejemplo"}) {
        EXPECT_NE(r.salida.find(parte), std::string::npos) << parte;
    }
}

TEST_F(TalvoriDatos, Utf8DescartaLaMarcaDeOrdenDelPrincipio)
{
    // Without it the first header would not be recognised, and [PROTECCION] first loses the data key.
    const std::string texto = "\xEF\xBB\xBF[PROTECCION]\nC_3=7419\n";
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 3 --utf8", texto).codigo, 0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 3, lineas);
    EXPECT_EQ(lineas, (Lineas{"[PROTECCION]", "C_3=7419"}));

    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 3", texto).codigo, 0);
    LeeEncriptado(m_carpeta / "d.exf", 3, lineas);
    EXPECT_EQ(lineas.front(), "\xEF\xBB\xBF[PROTECCION]") << "sin --utf8 los bytes pasan tal cual";
}

// One malformed UTF-8 input for graba --utf8, paired with the text its error message must contain.
struct CasoUtf8Malo
{
    const char* nombre;
    std::string entrada;
    const char* dondeYPorque; // what the message must name
};

// Lets googletest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const CasoUtf8Malo& caso, std::ostream* salida)
{
    *salida << caso.nombre;
}

class Utf8Malo : public TalvoriDatos, public testing::WithParamInterface<CasoUtf8Malo>
{};

// Rejected input creates no new file and leaves an existing file as it was.
TEST_P(Utf8Malo, SeRechazaNombrandoLineaYColumnaSinTocarElArchivo)
{
    const auto nuevo = Ejecuta("graba " + Archivo("nuevo.exf") + " --clave 1 --utf8", GetParam().entrada);
    EXPECT_EQ(nuevo.codigo, 1);
    EXPECT_NE(nuevo.errores.find(GetParam().dondeYPorque), std::string::npos) << nuevo.errores;
    EXPECT_FALSE(std::filesystem::exists(m_carpeta / "nuevo.exf")) << "no se crea";

    ASSERT_EQ(Ejecuta("graba " + Archivo("viejo.exf") + " --clave 1", "viejo\n").codigo, 0);
    EXPECT_EQ(Ejecuta("graba " + Archivo("viejo.exf") + " --clave 1 --utf8", GetParam().entrada).codigo, 1);
    EXPECT_EQ(Ejecuta("lee " + Archivo("viejo.exf") + " --clave 1").salida, "viejo\n") << "no se toca";
}

INSTANTIATE_TEST_SUITE_P(
    Graba, Utf8Malo,
    testing::Values(CasoUtf8Malo{"Windows1252Crudo",
                                 "Ingenier\xED"
                                 "a\n",
                                 "línea 1, columna 9: no es UTF-8 válido"},
                    CasoUtf8Malo{"FormaLargaDelCero", std::string("uno\nd\xC0\x80s\n"),
                                 "línea 2, columna 2: no es UTF-8 válido"},
                    CasoUtf8Malo{"FueraDeWindows1252", "a\nb\r\nflecha →\n",
                                 "línea 3, columna 8: el carácter U+2192 no existe en Windows-1252"},
                    CasoUtf8Malo{"MarcaDeOrdenEnMedio",
                                 "a\n\xEF\xBB\xBF"
                                 "b\n",
                                 "línea 2, columna 1: el carácter U+FEFF"},
                    // The program's texts end at a zero byte: what follows it would be lost.
                    CasoUtf8Malo{"ByteCero", std::string("uno\na\xC3\xB1\0o\n", 10),
                                 "línea 2, columna 3: el carácter U+0000 (byte cero)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A wrong key is detected and reported, and nothing reaches standard output.
TEST_F(TalvoriDatos, LeeConOtraClaveFallaSinEscribirBasura)
{
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 7419", "Medicina\nDerecho\n").codigo, 0);
    const auto r = Ejecuta("lee " + Archivo("d.exf") + " --clave 1234");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("la clave no es la del archivo"), std::string::npos) << r.errores;
}

class ClaveDeLaCarpeta : public TalvoriDatos
{
protected:
    // Creates the program folder; each test writes its own configuration into it.
    ClaveDeLaCarpeta() { std::filesystem::create_directory(Programa()); }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }

    // Encrypts with the configuration key, the key --config also uses.
    void Configuracion(const Lineas& lineas) const
    {
        GrabaEncriptado(Programa() / "vardeks1.exf", ClaveConfiguracion, lineas);
    }
};

TEST_F(ClaveDeLaCarpeta, DatosTomaLaClaveC3DeLaConfiguracion)
{
    // --datos takes the data key from C_3 under [PROTECCION], and only when SELLO equals
    // SelloVersion.
    Configuracion({"[PROTECCION]", "C_3=7419", "[AUTENTIFICA]", "SELLO=" + std::string(SelloVersion)});
    const std::string datos = " --datos " + Citado(Programa().string());
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + datos + " --utf8", "Administración\n").codigo, 0);
    Lineas lineas;
    LeeEncriptado(m_carpeta / "d.exf", 7419, lineas);
    EXPECT_EQ(lineas, Lineas{"Administraci\xF3n"});
    const auto leido = Ejecuta("lee " + Archivo("d.exf") + datos + " --utf8");
    EXPECT_EQ(leido.codigo, 0) << leido.errores;
    EXPECT_EQ(leido.salida, "Administración\n");
}

TEST_F(ClaveDeLaCarpeta, SinUnaClaveConfiableFallaSinTocarNada)
{
    const std::string datos = " --datos " + Citado(Programa().string());
    const std::string sello = "SELLO=" + std::string(SelloVersion);
    ASSERT_EQ(Ejecuta("graba " + Archivo("d.exf") + " --clave 7419", "viejo\n").codigo, 0);
    // Cases: no configuration file, no [PROTECCION] section, a byte order mark in front of
    // [PROTECCION] that keeps the header from being recognised so C_3 is not found, and a SELLO
    // from another version.
    const std::pair<Lineas, const char*> casos[] = {
        {{}, "no se encuentra el archivo de configuración"},
        {{"[AUTENTIFICA]", sello}, "no tiene la clave de datos"},
        {{"\xEF\xBB\xBF[PROTECCION]", "C_3=7419", "[AUTENTIFICA]", sello}, "no tiene la clave de datos"},
        {{"[PROTECCION]", "C_3=7419", "[AUTENTIFICA]", "SELLO=OTRA"}, "no pertenece a esta versión"},
    };
    for (const auto& [configuracion, mensaje] : casos) {
        // Removing first means the empty case runs with no configuration at all, and every other
        // case starts from a fresh file.
        std::filesystem::remove(Programa() / "vardeks1.exf");
        if (!configuracion.empty()) {
            Configuracion(configuracion);
        }
        const auto graba = Ejecuta("graba " + Archivo("d.exf") + datos, "nuevo\n");
        EXPECT_EQ(graba.codigo, 1) << mensaje;
        EXPECT_NE(graba.errores.find(mensaje), std::string::npos) << graba.errores;
        const auto lee = Ejecuta("lee " + Archivo("d.exf") + datos);
        EXPECT_EQ(lee.codigo, 1) << mensaje;
        EXPECT_NE(lee.errores.find(mensaje), std::string::npos) << lee.errores;
        EXPECT_EQ(lee.salida, "") << mensaje;
        // Every failure leaves d.exf holding the content written under 7419.
        EXPECT_EQ(Ejecuta("lee " + Archivo("d.exf") + " --clave 7419").salida, "viejo\n") << mensaje;
    }
}

} // namespace
