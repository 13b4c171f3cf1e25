/*
 * Runs the talvori-datos "candidatos" command as a child process against a throwaway program
 * folder and checks what it adds to the candidate file. The fixture builds that folder: an
 * encrypted configuration whose data key matches Clave, a carrera list and a campus list, and a
 * user data root inside the temporary folder, so the test and the command compute the same path
 * for vardeks2.exf. Each test writes a list through Carga, then checks the exit code, the messages
 * and the rows read back through Fichas; 0 means loaded, 1 a data or configuration problem, 2 a
 * usage error.
 */
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/Fechas.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/startup/PreparaCarpetas.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// Data key for the list files and the candidate file; the C_3 entry written by Ajustes carries the
// same number, which is what lets Fichas decrypt what the command writes.
constexpr std::uint16_t Clave = 1234;

// A program folder whose registration offers the carrera list carreras.exf with its companion list
// campus.exf, and whose candidate file lies in the institution's working folder.
class ComandoCandidatosPrueba : public testing::Test
{
protected:
    ComandoCandidatosPrueba()
    {
        // Replaces any existing value so the command's user data lands in the temporary folder;
        // CalculaCarpetas below is given the same root.
        setenv("XDG_DATA_HOME", (m_carpeta / "datos_usuario").c_str(), 1);
        std::filesystem::create_directories(Programa() / "Datos");
        Ajustes("TRUE");
        // The last field of a carrera row picks the campus: the expectations show 07 (last field
        // 1) yielding N, the first line of campus.exf, and 08 (last field 2) yielding S.
        GrabaEncriptado(Programa() / "Datos" / "carreras.exf", Clave, {"07,MEDICINA,1", "08,DERECHO,2"});
        GrabaEncriptado(Programa() / "Datos" / "campus.exf", Clave, {"N,NORTE", "S,SUR"});
        m_fichas =
            CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaFichas / "vardeks2.exf";
        // Taken once; every expected row ends with this short date followed by ",0", so the
        // expectations assume the command runs on the same day.
        m_hoy = FechaCorta(std::chrono::system_clock::now());
        std::filesystem::create_directories(m_fichas.parent_path());
    }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }

    // Rewrites the configuration with the configuration key. encripta becomes ENCRIPTA_FICHAS, and
    // "FALSE" makes the command write the candidate file as plain text, which is why the
    // Windows-1252 test reads it with LeeTodo. SELLO must carry SelloVersion or the command
    // rejects the configuration.
    void Ajustes(const std::string& encripta)
    {
        GrabaEncriptado(Programa() / "vardeks1.exf", ClaveConfiguracion,
                        {"[CONFIGURACION]", "INSTITUCION=PRUEBA", "[PROTECCION]", "C_3=1234", "[AUTENTIFICA]",
                         "SELLO=" + std::string(SelloVersion), "[CONTROL]", "ENCRIPTA_FICHAS=" + encripta,
                         "[DATOS]", "VISIBLES=4", "POS_ENLACE=3", "DATO1=Ficha", "DATO2=Nombre",
                         "DATO3=Carrera,carreras.exf", "DATO4=Campus,campus.exf"});
    }

    // Overwrites lista.csv on every call, in binary mode so byte order marks, carriage returns and
    // raw Windows-1252 bytes reach the command unchanged; any options follow --programa.
    ResultadoComando Carga(const std::string& contenido, const std::string& opciones = {})
    {
        std::ofstream(m_carpeta / "lista.csv", std::ios::binary) << contenido;
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE,
                              "candidatos " + Citado((m_carpeta / "lista.csv").string()) + " --programa " +
                                  Citado(Programa().string()) + " " + opciones);
    }

    Lineas Fichas() const
    {
        Lineas lineas;
        LeeEncriptado(m_fichas, Clave, lineas);
        return lineas;
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_fichas;
    std::string m_hoy;
};

TEST_F(ComandoCandidatosPrueba, CargaLaListaComoLaRegistraria)
{
    // A row already on file: it must stay first and untouched, and its ficha counts as registered.
    GrabaEncriptado(m_fichas, Clave, {"1,YA REGISTRADO,07," + m_hoy + ",0"});
    // UTF-8 with its mark, titles in other letter case and order, quotes, the code in small letters.
    const auto r = Carga("\xEF\xBB\xBF"
                         "nombre,FICHA,Carrera\r\n"
                         "JOSÉ PÉREZ,100,07\r\n"
                         "\"MARÍA \"\"LA\"\" GÓMEZ\",101,08\r\n"
                         "\r\n");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.errores, "");
    // Headers match in any letter case and order, doubled quotes collapse into one, the blank last
    // line is ignored, new rows are appended in Windows-1252, and the campus column is filled from
    // the carrera.
    EXPECT_EQ(Fichas(), (Lineas{"1,YA REGISTRADO,07," + m_hoy + ",0",
                                Utf8ACp1252("100,JOSÉ PÉREZ,07,N,") + m_hoy + ",0",
                                Utf8ACp1252("101,MARÍA \"LA\" GÓMEZ,08,S,") + m_hoy + ",0"}));
    // Only the two new rows are counted, not the one already in the file.
    EXPECT_NE(r.salida.find("2 candidatos cargados en " + m_fichas.string()), std::string::npos) << r.salida;
}

TEST_F(ComandoCandidatosPrueba, Windows1252ConPuntoYComaEnUnArchivoSinCifrar)
{
    Ajustes("FALSE");
    // Semicolons work as separators; a comma inside a name is refused because the candidate file
    // separates its fields with commas.
    const auto r = Carga(Utf8ACp1252("Ficha;Nombre;Carrera\nÑ1;ÁNGEL, HIJO;08\n"));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find(":2:Nombre: no puede llevar comas"), std::string::npos) << r.errores;
    const auto bien = Carga(Utf8ACp1252("Ficha;Nombre;Carrera\nÑ1;ÁNGEL;08\n"));
    EXPECT_EQ(bien.codigo, 0) << bien.errores;
    // With ENCRIPTA_FICHAS=FALSE each row is stored as plain text ending in CR LF.
    EXPECT_EQ(LeeTodo(m_fichas), Utf8ACp1252("Ñ1,ÁNGEL,08,S,") + m_hoy + ",0\r\n");
}

// Each problem names its line and field; with one, nothing is written unless asked.
TEST_F(ComandoCandidatosPrueba, CadaProblemaConSuLineaYCampo)
{
    GrabaEncriptado(m_fichas, Clave, {"1,YA REGISTRADO,07," + m_hoy + ",0"});
    const std::string lista = "Ficha,Nombre,Carrera\n"
                              "200,BUENO,07\n"
                              "12345678901,LARGO,07\n"
                              "20-1,GUION,07\n"
                              ",SIN FICHA,07\n"
                              "201,,07\n"
                              "202,UN NOMBRE DE MAS DE TREINTA LETRAS,07\n"
                              "203,#COMENTARIO,07\n"
                              "204,SIN CARRERA,99\n"
                              "200,REPETIDO,07\n"
                              "1,YA ESTABA,08\n"
                              "205,\"ABIERTO,07\n"
                              "206,TAMBIEN BUENO,08\n"
                              "207,ÅNGEL Ω,07\n";
    const auto r = Carga(lista);
    EXPECT_EQ(r.codigo, 1);
    const std::string archivo = (m_carpeta / "lista.csv").string();
    // Each message starts with the list's path, then the line number and the field. In "207,ÅNGEL
    // Ω" columns count characters: Å is accepted, and Ω, the eleventh character, is reported.
    for (const std::string esperado :
         {":3:Ficha: tiene más de 10 caracteres", ":4:Ficha: no puede llevar \"-\"", ":5:Ficha: falta",
          ":6:Nombre: falta", ":7:Nombre: tiene más de 30 caracteres",
          ":8:Nombre: no puede empezar con \"#\"",
          ":9:Carrera: el código \"99\" no está en la lista carreras.exf",
          ":10:Ficha: la ficha 200 ya está en la línea 2", ":11:Ficha: la ficha 1 ya está registrada",
          ":12: unas comillas no se cierran",
          ":14: el carácter de la columna 11 no existe en Windows-1252"}) {
        EXPECT_NE(r.errores.find(archivo + esperado + "\n"), std::string::npos) << esperado << "\n"
                                                                                << r.errores;
    }
    // With any problem the command exits 1 and the file keeps only its original row.
    EXPECT_NE(r.errores.find("no se cargó ningún candidato"), std::string::npos) << r.errores;
    EXPECT_EQ(Fichas().size(), 1U);

    // --omite-errores loads just the valid lines; the first 200 is kept and its later duplicate
    // dropped.
    const auto omite = Carga(lista, "--omite-errores");
    EXPECT_EQ(omite.codigo, 0) << omite.errores;
    EXPECT_EQ(Fichas(), (Lineas{"1,YA REGISTRADO,07," + m_hoy + ",0", "200,BUENO,07,N," + m_hoy + ",0",
                                "206,TAMBIEN BUENO,08,S," + m_hoy + ",0"}));
}

TEST_F(ComandoCandidatosPrueba, FaltaUnaColumnaOLaConfiguracion)
{
    // The missing column is reported against the header line, and no candidate file is created.
    const auto r = Carga("Ficha,Nombre\n300,ANA\n");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.errores.find(":1:Carrera: falta esa columna en la línea de títulos"), std::string::npos)
        << r.errores;
    EXPECT_FALSE(std::filesystem::exists(m_fichas));

    // Without the configuration file the command fails with 1.
    std::filesystem::remove(Programa() / "vardeks1.exf");
    EXPECT_EQ(Carga("Ficha,Nombre,Carrera\n300,ANA,07\n").codigo, 1);
}

TEST_F(ComandoCandidatosPrueba, DestinoYUsoIncorrecto)
{
    const auto destino = m_carpeta / "otra";
    std::filesystem::create_directories(destino);
    // --destino puts vardeks2.exf in another folder, still encrypted with the data key.
    const auto r = Carga("Ficha,Nombre,Carrera\n300,ANA,07\n", "--destino " + Citado(destino.string()));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    Lineas lineas;
    LeeEncriptado(destino / "vardeks2.exf", Clave, lineas);
    EXPECT_EQ(lineas, Lineas{"300,ANA,07,N," + m_hoy + ",0"});

    // Leaving out --programa, or passing an unknown option, is a usage error with code 2.
    const auto sinPrograma = EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE,
                                            "candidatos " + Citado((m_carpeta / "lista.csv").string()));
    EXPECT_EQ(sinPrograma.codigo, 2);
    EXPECT_EQ(Carga("x", "--otra").codigo, 2);
}

} // namespace
