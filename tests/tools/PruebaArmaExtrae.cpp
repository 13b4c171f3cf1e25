// talvori-datos arma and extrae, run as the real executable: the demo's program folder goes to
// sources and back unchanged; an office's own exam from Aiken and CSV builds clean; and a fault in
// a source stops the build naming the source and its line, leaving the destination as it was.
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;
using pruebas::Citado;

namespace {

// TALVORI_DEMO_BIN is a macro naming the demo's program folder; the tests only read it and write
// into their temporary folder.
const std::filesystem::path Demo = TALVORI_DEMO_BIN;
// Sources of an office's own exam; each test copies them into its temporary folder before building
// or changing them.
const std::filesystem::path ExamenPropio =
    std::filesystem::path(TALVORI_DATOS_PRUEBA) / "fuentes" / "examen-propio";

class ArmaYExtrae : public testing::Test
{
protected:
    // Runs the talvori-datos executable from the temporary folder; the arguments are a single
    // string, so every path is quoted with Citado.
    pruebas::ResultadoComando Ejecuta(const std::string& argumentos)
    {
        return pruebas::EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, argumentos);
    }
    std::filesystem::path Ruta(const std::string& nombre) const { return m_carpeta.ruta() / nombre; }
    std::string Arg(const std::string& nombre) const { return Citado(Ruta(nombre).string()); }

    // A copy of the office's exam sources, with one file replaced.
    void CopiaExamenPropio(const std::string& cambiado = {}, const std::string& contenido = {})
    {
        std::filesystem::copy(ExamenPropio, Ruta("fuentes"), std::filesystem::copy_options::recursive);
        if (!cambiado.empty()) {
            // trunc replaces the whole file, or creates it if the copy had none; binary keeps line
            // endings exactly as written.
            std::ofstream(Ruta("fuentes") / cambiado, std::ios::binary | std::ios::trunc) << contenido;
        }
    }

    pruebas::CarpetaTemporal m_carpeta;
};

// Sorted relative paths with forward slashes, so two folders compare equal whatever the traversal
// order or the platform's separator.
std::vector<std::string> Archivos(const std::filesystem::path& carpeta)
{
    std::vector<std::string> nombres;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta)) {
        if (entrada.is_regular_file()) {
            nombres.push_back(entrada.path().lexically_relative(carpeta).generic_string());
        }
    }
    std::sort(nombres.begin(), nombres.end());
    return nombres;
}

TEST_F(ArmaYExtrae, ExtraeYArmaDevuelvenLaDemoIgual)
{
    const auto extraido = Ejecuta("extrae " + Citado(Demo.string()) + " " + Arg("fuentes"));
    ASSERT_EQ(extraido.codigo, 0) << extraido.errores;
    const auto armado = Ejecuta("arma " + Arg("fuentes") + " " + Arg("programa"));
    ASSERT_EQ(armado.codigo, 0) << armado.salida;
    EXPECT_NE(armado.salida.find("sin problemas"), std::string::npos);

    // Only vardeks1.exf and the files under Datos/ are expected back; arma must build exactly
    // these and nothing else.
    std::vector<std::string> esperados;
    for (const auto& nombre : Archivos(Demo)) {
        if (nombre == "vardeks1.exf" || nombre.starts_with("Datos/")) {
            esperados.push_back(nombre);
        }
    }
    ASSERT_EQ(Archivos(Ruta("programa")), esperados);
    for (const auto& nombre : esperados) {
        // Byte-for-byte equality: the round trip through sources must not change any rebuilt file.
        EXPECT_EQ(LeeArchivoCompleto(Ruta("programa") / nombre), LeeArchivoCompleto(Demo / nombre)) << nombre;
    }
}

TEST_F(ArmaYExtrae, ExtraeNoEscribeEnUnaCarpetaConArchivos)
{
    std::filesystem::create_directories(Ruta("fuentes"));
    std::ofstream(Ruta("fuentes") / "mio.txt") << "mis preguntas\n";
    const auto extraido = Ejecuta("extrae " + Citado(Demo.string()) + " " + Arg("fuentes"));
    EXPECT_EQ(extraido.codigo, 1);
    EXPECT_NE(extraido.errores.find("no es una carpeta vacía"), std::string::npos) << extraido.errores;
    // The folder keeps exactly its one file, so extrae wrote nothing before refusing.
    EXPECT_EQ(Archivos(Ruta("fuentes")), std::vector<std::string>{"mio.txt"});
}

TEST_F(ArmaYExtrae, ArmaUnExamenDeAikenYCsvConElFormatoDelBanco)
{
    CopiaExamenPropio();
    const auto armado = Ejecuta("arma " + Arg("fuentes") + " " + Arg("programa"));
    ASSERT_EQ(armado.codigo, 0) << armado.salida;
    Lineas banco;
    // The built bank is read back decrypted; its lines are CP1252 bytes, hence the hexadecimal
    // escapes below.
    LeeEncriptado(Ruta("programa") / "Datos" / "LEC1.EXF", 2024, banco);
    ASSERT_GE(banco.size(), 13u);
    // A header naming the stimulus LECTURA.TXX, then the question and five answers, each followed
    // by #####.
    EXPECT_EQ(
        (Lineas(banco.begin(), banco.begin() + 13)),
        (Lineas{"R1,,,,LECTURA.TXX", "\xBFQu\xE9 sembraron los alumnos?", "#####", "Hortalizas", "#####",
                "\xC1rboles", "#####", "Flores", "#####", "Trigo", "#####", "No lo s\xE9", "#####"}));
}

struct CasoFalla
{
    const char* nombre;
    const char* archivo;
    const char* contenido;
    // What the output must hold: "fuente:línea: " and part of the description.
    const char* esperado;
};

const CasoFalla CasosFalla[] = {
    {"AikenSinRespuesta", "general.aiken", "P\nA. a\nB. b\nC. c\nD. d\n", "general.aiken:1: "},
    {"CsvConEstimuloDesconocido", "lectura.csv",
     "pregunta,correcta,incorrecta1,incorrecta2,incorrecta3,estimulo\nP,a,b,c,d,LECTURA.TXX\nQ,a,b,c,d,otra."
     "jpg\n",
     "lectura.csv:3: el estímulo «otra.jpg»"},
    {"TablaConBancoQueNoExiste", "tabla.txt", "BLOQUES.EXF,4,GEN?.EXF,4,OTRO?.EXF\n", "tabla.txt:1: "},
    {"ManifiestoConDestinoFueraDeDatos", "fuentes.csv",
     "fuente,destino\nvardeks1.ini,vardeks1.exf\nmapa.jpg,../x.jpg\n",
     "fuentes.csv:3: el destino «../x.jpg»"},
};

class ArmaConFallas : public ArmaYExtrae, public testing::WithParamInterface<CasoFalla>
{};

TEST_P(ArmaConFallas, NombraLaFuenteYSuLineaYNoTocaElDestino)
{
    CopiaExamenPropio();
    // A good build first, so the destination exists and its LEC1.EXF can be compared after the
    // failed build.
    ASSERT_EQ(Ejecuta("arma " + Arg("fuentes") + " " + Arg("programa")).codigo, 0);
    const std::string antes = LeeArchivoCompleto(Ruta("programa") / "Datos" / "LEC1.EXF");
    // The old sources are removed first because a recursive copy without overwrite fails on files
    // that already exist.
    std::filesystem::remove_all(Ruta("fuentes"));
    CopiaExamenPropio(GetParam().archivo, GetParam().contenido);

    const auto armado = Ejecuta("arma " + Arg("fuentes") + " " + Arg("programa"));
    EXPECT_EQ(armado.codigo, 1);
    EXPECT_NE(armado.salida.find(GetParam().esperado), std::string::npos) << armado.salida;
    EXPECT_EQ(LeeArchivoCompleto(Ruta("programa") / "Datos" / "LEC1.EXF"), antes);
    // The count must stay what the good build left, so nothing from an abandoned build remains in
    // the destination.
    EXPECT_EQ(Archivos(Ruta("programa")).size(), 12u) << "no temporary folder is left";
}

// Each case's nombre becomes its test name, so nombres must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Casos, ArmaConFallas, testing::ValuesIn(CasosFalla),
                         [](const testing::TestParamInfo<CasoFalla>& info) {
                             return std::string(info.param.nombre);
                         });

} // namespace
