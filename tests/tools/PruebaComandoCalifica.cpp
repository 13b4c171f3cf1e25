/*
 * Tests the califica subcommand of the data tool. Each test gets a fresh temporary program folder
 * (encrypted settings, score tables, a carrera list) and a results folder that CalculaCarpetas
 * places under a private data home. The fixture writes exam files with the engine's own writer,
 * then runs the tool as a child process and checks its standard output, its error messages, its
 * exit status and any workbook it writes. The tests expect status 0 when every exam is graded, 1
 * when a file can't be read or written or the setup is broken, and 2 for wrong usage.
 */
#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "apoyo/Hoy.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/exam/ApoyoExamen.h"
#include "core/startup/PreparaCarpetas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// The first line expected on standard output. Rows end with LF alone, and the rows that follow
// keep this column order.
const std::string Encabezado =
    "Ficha,Nombre,FechaRegistro,Carrera,PuntuacionExamen,Calificacion,"
    "PuntuacionPromedio,PuntuacionFinal,Fecha,Omitidas,Aciertos,Errores,PuntajeTotal\n";

// A program folder as an institution ships it (settings, tables, carrera list) and a results
// folder under a private application-data folder, with exam files written by the engine.
class ComandoCalificaPrueba : public testing::Test
{
protected:
    // The order of the steps matters: the data home must be set before CalculaCarpetas runs and
    // before the child process is started, and the results folder must exist before any exam is
    // written into it.
    ComandoCalificaPrueba()
    {
        // The last argument, 1, replaces any value already in the environment. The child inherits
        // this variable, so it finds the same results folder as the test instead of a real user's
        // one.
        setenv("XDG_DATA_HOME", (m_carpeta / "datos_usuario").c_str(), 1);
        std::filesystem::create_directories(Programa() / "Datos");
        // Uses the current version seal. ConfiguracionDeOtraVersionEsError calls Ajustes again to
        // overwrite the file with a foreign seal.
        Ajustes("SELLO=" + std::string(SelloVersion));
        GrabaTabla(Programa() / "Datos" / "vardeks3.exf", {"1,20,8,1"});
        GrabaTabla(Programa() / "Datos" / "vardeks7.exf", {"s,40,TODO"});
        // Code 07 resolves to MEDICINA and 08 to DERECHO. The record of 20001 carries 99, which is
        // not in the list, so its Carrera column comes out empty.
        GrabaTabla(Programa() / "Datos" / "carreras.exf", {"07,MEDICINA,1", "08,DERECHO,1"});
        // The institution passed here matches INSTITUCION in the settings. The child process must
        // then resolve the same folder from the same program folder and data home.
        m_resultados = CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaResultados;
        std::filesystem::create_directories(m_resultados);
        Examen("12345.dat", "12345,ANA,07,14/12/2018,0");
        // The record is written in Windows-1252, and the expected output without --utf8 is in the
        // same code page. Its sixth field, 9.5, is the Calificacion shown in the rows, matching
        // POSICION_CALIF=6.
        Examen("20001.dat", Utf8ACp1252("20001,JOSÉ,99,01/01/2020,0,9.5"));
        // A file in the results folder that is not an exam. Grading the whole folder therefore
        // ends with status 1, so tests that need status 0 either name their files or remove this
        // one.
        std::ofstream(m_resultados / "roto.dat", std::ios::binary) << "no es un examen";
    }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }

    // Rewrites the encrypted settings with the given seal line. DATO3 ties the third record field
    // to carreras.exf, which is how a code becomes a carrera name in the output.
    void Ajustes(const std::string& sello)
    {
        GrabaEncriptado(Programa() / "vardeks1.exf", ClaveConfiguracion,
                        {"[CONFIGURACION]", "INSTITUCION=PRUEBA", "[PROTECCION]", "C_3=1234", "[AUTENTIFICA]",
                         sello, "[DATOS]", "VISIBLES=3", "POS_ENLACE=3", "POSICION_CALIF=6", "DATO1=Ficha",
                         "DATO2=Nombre", "DATO3=Carrera,carreras.exf", "[RESULTADOS]", "MED_PREPA=8",
                         "DESV_PREPA=1"});
    }

    // 40 positions: 30 correct, 8 wrong, 2 omitted answers, exam type 1, 12 minutes, ended.
    void Examen(const std::string& nombre, const std::string& registro)
    {
        // Every fixture exam is finished, of type 1, and 12 minutes long. Those 12 minutes are
        // what a copy with more minutes must beat.
        ExamenEn(m_resultados / nombre, registro, "12", true);
    }

    // Writes one exam file. The defaults give a readable type-1 exam, while the type and key
    // parameters let tests write files the reader must reject.
    void ExamenEn(const std::filesystem::path& archivo, const std::string& registro,
                  const std::string& minutos, bool terminado, const std::string& tipo = "1",
                  std::uint16_t clave = ClavePrueba)
    {
        TPermuta hoja = HojaEnOrden(40);
        hoja.setClave(clave);
        // Positions 1 to 30 get option 1 and positions 31 to 38 get option 4, while 39 and 40 stay
        // blank. That gives the Aciertos 30, Errores 8 and Omitidas 2 in every expected row.
        for (int p = 1; p <= 38; ++p) {
            hoja.AsignaRespuesta(p, p <= 30 ? 1 : 4);
        }
        // Leaving this step out makes the tool report the exam as inconcluso.
        if (terminado) {
            hoja.MarcaTerminado();
        }
        // The ficha is the record's first field, so the file's ficha always matches the record it
        // carries.
        const std::string ficha = registro.substr(0, registro.find(','));
        ASSERT_TRUE(hoja.GrabaExamen(archivo, ficha, tipo, minutos, registro));
    }

    // An exam file as the program wrote it before it kept the state line.
    void ExamenAntiguo(const std::filesystem::path& archivo, const std::string& registro)
    {
        // Written without the finished mark, then its last line is dropped. The tool reports such
        // a file as being of unknown state unless a .rra file sits beside it, as in
        // EstadosYDuplicados.
        ExamenEn(archivo, registro, "12", false);
        Lineas lineas = LeeTabla(archivo);
        lineas.pop_back();
        GrabaTabla(archivo, lineas);
    }

    // Quoted path of a file in the results folder, ready to be appended to a command line.
    std::string Ruta(const std::string& nombre) const { return Citado((m_resultados / nombre).string()); }

    ResultadoComando Califica(const std::string& argumentos)
    {
        // Runs with the temporary folder as the working directory, so relative paths never reach
        // the real one.
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, "califica " + argumentos);
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_resultados;
};

// ANA has no Calificacion, so her PuntuacionPromedio is 0 and her final score equals her exam
// score of 600. JOSÉ's unknown carrera leaves that column empty. The rows of both are still
// printed despite roto.dat.
TEST_F(ComandoCalificaPrueba, CalificaTodaLaCarpetaYNombraElQueFalla)
{
    const std::string fecha = pruebas::Hoy(); // the exam files were written just now
    const auto r = Califica(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600," + fecha +
                            ",2,30,8,28.000\n" + Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") +
                            fecha + ",2,30,8,28.000\n");
    EXPECT_NE(r.errores.find("roto.dat"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("no se puede calificar"), std::string::npos) << r.errores;
}

// Only the named file is graded, so roto.dat plays no part and the status is 0.
TEST_F(ComandoCalificaPrueba, ArchivosNombradosYSalidaUtf8)
{
    const auto r = Califica(Citado(Programa().string()) + " " +
                            Citado((m_resultados / "20001.dat").string()) + " --utf8");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida.substr(0, Encabezado.size()), Encabezado);
    // The 23 bytes are 6 for "20001,", 5 for JOSÉ in UTF-8 (É takes two bytes), then a comma, 10
    // for the date and a final comma.
    EXPECT_EQ(r.salida.substr(Encabezado.size(), 23), "20001,JOSÉ,01/01/2020,");
    EXPECT_EQ(r.errores,
              "talvori-datos: 1 examen calificado: 1 terminado, 0 inconclusos, 0 de estado desconocido\n");
}

TEST_F(ComandoCalificaPrueba, ExamenSinRegistroTomaElDelArchivoDeFichasOLaFicha)
{
    // Exam files written without their last line, the candidate's record.
    for (const char* ficha : {"30003", "40004"}) {
        TPermuta hoja = HojaEnOrden(40);
        hoja.setClave(ClavePrueba);
        for (int p = 1; p <= 38; ++p) {
            hoja.AsignaRespuesta(p, p <= 30 ? 1 : 4);
        }
        // An empty record argument writes the file without the record line.
        ASSERT_TRUE(hoja.GrabaExamen(m_resultados / (std::string(ficha) + ".dat"), ficha, "1", "12", ""));
    }
    const auto fichas = CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaFichas;
    // 30003 is in this candidate file, so its name, carrera (08, DERECHO) and Calificacion 8.125
    // come from here. 40004 is absent, so its row keeps only the ficha.
    GrabaTabla(fichas / "vardeks2.exf", {"12345,ANA,07,14/12/2018,0", "30003,LUCIA,08,05/06/2021,0,8.125"});

    const std::string fecha = pruebas::Hoy(); // the exam files were written just now
    const auto r =
        Califica(Citado(Programa().string()) + " " + Citado((m_resultados / "30003.dat").string()) + " " +
                 Citado((m_resultados / "40004.dat").string()));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, Encabezado + "30003,LUCIA,05/06/2021,DERECHO,600,8.125,512,0," + fecha +
                            ",2,30,8,28.000\n40004,,,,600,,0,600," + fecha + ",2,30,8,28.000\n");
}

// An office grades the files it collected days later: the results date is the day each exam was
// last saved (its file's time, local), unless --fecha gives one.
TEST_F(ComandoCalificaPrueba, LaFechaEsLaDelArchivoDeExamenOLaDeFecha)
{
    std::tm dia{};
    // tm_year counts from 1900 and tm_mon from 0, so this is 13 March 2025. Noon keeps the local
    // date clear of midnight.
    dia.tm_year = 2025 - 1900;
    dia.tm_mon = 2;
    dia.tm_mday = 13; // a day that cannot be a month, so DD/MM and MM/DD differ
    dia.tm_hour = 12;
    // With -1, mktime itself decides whether daylight time applies.
    dia.tm_isdst = -1;
    const auto mediodia = std::chrono::system_clock::from_time_t(std::mktime(&dia));
    // Only 12345's file time moves, so 20001's row still carries today's date.
    std::filesystem::last_write_time(m_resultados / "12345.dat", std::chrono::file_clock::from_sys(mediodia));
    const std::string hoy = pruebas::Hoy();
    const std::string examenes =
        Citado((m_resultados / "12345.dat").string()) + " " + Citado((m_resultados / "20001.dat").string());

    const auto r = Califica(Citado(Programa().string()) + " " + examenes);
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600,13/03/2025,2,30,8,28.000\n" +
                            Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") + hoy + ",2,30,8,28.000\n");

    // --fecha replaces the file date of every exam. 29/02/2028 is a real day because 2028 is a
    // leap year.
    const auto dada = Califica(Citado(Programa().string()) + " --fecha 29/02/2028 " + examenes);
    EXPECT_EQ(dada.codigo, 0) << dada.errores;
    EXPECT_EQ(dada.salida,
              Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600,29/02/2028,2,30,8,28.000\n" +
                  Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") + "29/02/2028,2,30,8,28.000\n");
}

TEST_F(ComandoCalificaPrueba, UnaFechaQueNoEsUnDiaEsUsoIncorrecto)
{
    // In order, these cases are: a leap day in a common year, the 31st of a 30-day month, day
    // zero, single digits, ISO order, a two-digit year, month 13 and letters. Each one must fail
    // before anything is graded.
    for (const char* fecha : {"29/02/2027", "31/04/2026", "00/01/2026", "1/2/2026", "2026-11-20", "20/11/26",
                              "20/13/2026", "aa/bb/cccc"}) {
        const auto r = Califica(Citado(Programa().string()) + " --fecha " + Citado(fecha));
        EXPECT_EQ(r.codigo, 2) << fecha;
        EXPECT_EQ(r.salida, "") << fecha;
        EXPECT_NE(r.errores.find("--fecha DD/MM/AAAA"), std::string::npos) << r.errores;
    }
    // A missing value and a repeated --fecha are usage errors too.
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --fecha").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --fecha 01/01/2026 --fecha 02/01/2026").codigo, 2);
}

TEST_F(ComandoCalificaPrueba, ConfiguracionDeOtraVersionEsError)
{
    // A foreign seal stops the run before any row is printed, which is why standard output must
    // stay empty.
    Ajustes("SELLO=XXXX");
    const auto r = Califica(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("El archivo de configuración no pertenece a esta versión."), std::string::npos)
        << r.errores;
}

TEST_F(ComandoCalificaPrueba, SinConfiguracionEsError)
{
    // Missing settings give status 1 rather than 2, because the command line itself is well
    // formed.
    std::filesystem::remove(Programa() / "vardeks1.exf");
    EXPECT_EQ(Califica(Citado(Programa().string())).codigo, 1);
}

TEST_F(ComandoCalificaPrueba, UsoIncorrecto)
{
    // In order: no arguments, an unknown option, --xlsx without a path, and an option that
    // califica rejects.
    EXPECT_EQ(Califica("").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --clave 3").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --xlsx").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --con-inconclusos").codigo, 2);
}

// Finished, abandoned and older exams told apart; one row per candidate.
TEST_F(ComandoCalificaPrueba, EstadosYDuplicados)
{
    // An unfinished exam of 3 minutes: it is graded but reported as inconcluso.
    ExamenEn(m_resultados / "30003.dat", "30003,LUCIA,08,05/06/2021,0", "3", false);
    ExamenAntiguo(m_resultados / "40004.dat", "40004,PEDRO,07,05/06/2021,0");
    // With this file beside it, 40004 counts among the 3 finished exams, while 50005, which has
    // none, is the one of unknown state.
    std::ofstream(m_resultados / "40004.rra", std::ios::binary) << "40004,PEDRO\r\n";
    ExamenAntiguo(m_resultados / "50005.dat", "50005,RUTH,07,05/06/2021,0");
    // The same candidate's exam copied from another PC, with more minutes: that one is used.
    std::filesystem::create_directories(m_carpeta / "pc2");
    // Same ficha as the results folder's 12345.dat but with 30 minutes instead of 12, so this copy
    // is graded and the other is left out.
    ExamenEn(m_carpeta / "pc2" / "12345.dat", "12345,ANA,07,14/12/2018,0", "30", true);
    const std::string copia = (m_carpeta / "pc2" / "12345.dat").string();

    // 20001 is named twice. That repetition and the superseded 12345 make up the "2 duplicados sin
    // contar".
    const auto r = Califica(Citado(Programa().string()) + " " + Ruta("12345.dat") + " " + Ruta("20001.dat") +
                            " " + Ruta("20001.dat") + " " + Ruta("30003.dat") + " " + Ruta("40004.dat") +
                            " " + Ruta("50005.dat") + " " + Citado(copia) + " --fecha 01/01/2026");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600,01/01/2026,2,30,8,28.000\n" +
                            Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") +
                            "01/01/2026,2,30,8,28.000\n" +
                            "30003,LUCIA,05/06/2021,DERECHO,600,,0,600,01/01/2026,2,30,8,28.000\n"
                            "40004,PEDRO,05/06/2021,MEDICINA,600,,0,600,01/01/2026,2,30,8,28.000\n"
                            "50005,RUTH,05/06/2021,MEDICINA,600,,0,600,01/01/2026,2,30,8,28.000\n");
    // Appending an empty name and taking the parent strips any trailing separator. The folder then
    // appears exactly as it does in the tool's messages.
    const std::string resultados = (m_resultados / "").parent_path().string();
    EXPECT_EQ(r.errores, "talvori-datos: " + resultados +
                             "/20001.dat se nombró más de una vez; se usa una vez\n" +
                             "talvori-datos: la ficha 12345 está también en " + resultados +
                             "/12345.dat, que no se cuenta: se usa " + copia +
                             " (más minutos o, con los mismos, grabado después)\n"
                             "talvori-datos: " +
                             resultados + "/30003.dat: examen inconcluso (no se terminó)\n" +
                             "talvori-datos: " + resultados + "/50005.dat: examen de estado desconocido\n" +
                             "talvori-datos: 5 exámenes calificados: 3 terminados, 1 inconcluso, 1 de estado "
                             "desconocido; 2 duplicados sin contar\n");
}

// With the same minutes the copy saved last is used.
TEST_F(ComandoCalificaPrueba, ConLosMismosMinutosSeUsaElGrabadoDespues)
{
    std::filesystem::create_directories(m_carpeta / "pc2");
    const auto copia = m_carpeta / "pc2" / "12345.dat";
    ExamenEn(copia, "12345,ANA,07,14/12/2018,0", "12", true);
    const auto antes = std::filesystem::last_write_time(m_resultados / "12345.dat");
    // The two files have equal minutes, so the tie goes to the one saved later. That is the
    // results folder's file, although the copy is named first.
    std::filesystem::last_write_time(copia, antes - std::chrono::hours(1));
    const auto r =
        Califica(Citado(Programa().string()) + " " + Citado(copia.string()) + " " + Ruta("12345.dat"));
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_NE(r.errores.find("está también en " + copia.string() + ", que no se cuenta: se usa " +
                             (m_resultados / "12345.dat").string()),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("1 examen calificado"), std::string::npos) << r.errores;
}

// Each unreadable file gets the reader's own reason, naming the line or the field.
TEST_F(ComandoCalificaPrueba, CadaArchivoIlegibleDiceSuMotivo)
{
    std::ofstream(m_resultados / "vacio.dat", std::ios::binary);
    ExamenEn(m_resultados / "corto.dat", "60006,X,07,01/01/2020,0", "1", true);
    Lineas corto = LeeTabla(m_resultados / "corto.dat");
    // Keeping only 100 lines cuts the file before the 40 positions promised by its second line are
    // all read.
    corto.resize(100);
    GrabaTabla(m_resultados / "corto.dat", corto);
    // A type that is not a whole number.
    ExamenEn(m_resultados / "tipo.dat", "70007,X,07,01/01/2020,0", "1", true, "x");
    // A key one off from the test key makes the first line unreadable. The reader adds its guess
    // about another data key to the message.
    ExamenEn(m_resultados / "clave.dat", "80008,X,07,01/01/2020,0", "1", true, "1", ClavePrueba + 1);
    struct Caso
    {
        const char* archivo;
        std::string motivo;
    };
    // falta.dat is never created. roto.dat comes from the fixture.
    const Caso casos[] = {
        {"falta.dat", "el archivo no existe"},
        {"vacio.dat", "el archivo está vacío"},
        {"corto.dat",
         "El archivo de examen termina antes de tiempo (línea 100): su línea 2 promete 40 posiciones."},
        {"tipo.dat", "el tipo de examen \"x\" (línea 366) no es un número entero"},
        {"clave.dat", "la línea 1 no es \"Ver 1.0 Permutaciones\" (parece cifrado con otra clave de datos)"},
        {"roto.dat", "la línea 1 no es \"Ver 1.0 Permutaciones\""},
    };
    std::string archivos;
    for (const Caso& caso : casos) {
        archivos += " " + Ruta(caso.archivo);
    }
    // Two good exams follow the six bad ones: 2 are graded, 6 are reported, and the status is 1.
    const auto r =
        Califica(Citado(Programa().string()) + archivos + " " + Ruta("12345.dat") + " " + Ruta("20001.dat"));
    EXPECT_EQ(r.codigo, 1);
    for (const Caso& caso : casos) {
        EXPECT_NE(r.errores.find("no se puede calificar " + (m_resultados / caso.archivo).string() + ": " +
                                 caso.motivo + "\n"),
                  std::string::npos)
            << caso.archivo << "\n"
            << r.errores;
    }
    EXPECT_NE(r.errores.find("2 exámenes calificados"), std::string::npos) << r.errores;
    EXPECT_NE(r.errores.find("6 no se pudieron leer"), std::string::npos) << r.errores;
}

// A pipe named among the exam files is no exam file, and is never waited on (opening one to read
// waits for a writer that never comes).
TEST_F(ComandoCalificaPrueba, UnaTuberiaNoDetieneLaLectura)
{
    ASSERT_EQ(::mkfifo((m_resultados / "tubo.dat").c_str(), 0600), 0);
    // The 60-second timeout makes a hang show up as a different exit status instead of stopping
    // the whole suite.
    const auto r =
        EjecutaComando(m_carpeta.ruta(), "timeout",
                       "60 " + Citado(TALVORI_DATOS_EXE) + " califica " + Citado(Programa().string()) + " " +
                           Ruta("tubo.dat") + " " + Ruta("12345.dat"));
    EXPECT_EQ(r.codigo, 1) << r.errores;
    // The pipe is reported with the same reason as a missing file.
    EXPECT_NE(r.errores.find("no se puede calificar " + (m_resultados / "tubo.dat").string() +
                             ": el archivo no existe\n"),
              std::string::npos)
        << r.errores;
    EXPECT_NE(r.errores.find("1 examen calificado"), std::string::npos) << r.errores;
}

// Grading with the wrong program folder: one line says so instead of one per file.
TEST_F(ComandoCalificaPrueba, LaMayoriaConOtraClaveSeDiceUnaVez)
{
    // Three exams under another key, beside the two readable fixture exams. With roto.dat gone
    // that gives 3 of 5, and the exact expected error text shows no separate per-file lines for
    // them.
    for (const char* ficha : {"91", "92", "93"}) {
        ExamenEn(m_resultados / (std::string(ficha) + ".dat"), std::string(ficha) + ",X,07,01/01/2020,0", "5",
                 true, "1", ClavePrueba + 7);
    }
    std::filesystem::remove(m_resultados / "roto.dat");
    const auto r = Califica(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.errores,
              "talvori-datos: 3 de 5 archivos de examen parecen cifrados con otra clave de datos que la de " +
                  (Programa() / "vardeks1.exf").string() +
                  ": revise que la carpeta del programa sea la del examen\n"
                  "talvori-datos: 2 exámenes calificados: 2 terminados, 0 inconclusos, 0 de estado "
                  "desconocido; 3 no se pudieron leer\n");
}

// A program folder without a score table is reported once and nothing is graded.
TEST_F(ComandoCalificaPrueba, CarpetaDelProgramaRotaSeDiceUnaVezYNoSeEscribeNada)
{
    std::filesystem::remove(Programa() / "Datos" / "vardeks7.exf");
    // A workbook from an earlier run. It must keep its content when the program folder is broken.
    std::ofstream(m_carpeta / "libro.xlsx", std::ios::binary) << "anterior";
    const auto r =
        Califica(Citado(Programa().string()) + " --xlsx " + Citado((m_carpeta / "libro.xlsx").string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    // Exactly one message line: the missing table is named once and nothing is graded.
    EXPECT_EQ(std::count(r.errores.begin(), r.errores.end(), '\n'), 1) << r.errores;
    EXPECT_NE(r.errores.find("vardeks7.exf"), std::string::npos) << r.errores;
    EXPECT_EQ(LeeTodo(m_carpeta / "libro.xlsx"), "anterior");
}

// The workbook holds the figures of the CSV, typed, with each section and each item's answer.
TEST_F(ComandoCalificaPrueba, LibroDeResultadosYRespuestas)
{
    // Adds an unfinished exam so that the Estado column shows both states. roto.dat is removed so
    // that the status is 0.
    ExamenEn(m_resultados / "30003.dat", "30003,LUCIA,08,05/06/2021,0", "3", false);
    std::filesystem::remove(m_resultados / "roto.dat");
    const auto libro = m_carpeta / "resultados.xlsx";
    // The earlier content must be replaced by the new workbook.
    std::ofstream(libro, std::ios::binary) << "anterior";
    const auto r =
        Califica(Citado(Programa().string()) + " --fecha 02/03/2026 --xlsx " + Citado(libro.string()));
    ASSERT_EQ(r.codigo, 0) << r.errores;
    // A separate script prints each sheet's name, frozen cell and filter range, then one line per
    // row. Each cell is prefixed s:, n: or d: by its kind, and the cells are separated by tabs.
    const auto leido = EjecutaComando(m_carpeta.ruta(), TALVORI_PYTHON3,
                                      Citado(TALVORI_LEE_LIBRO) + " " + Citado(libro.string()));
    ASSERT_EQ(leido.codigo, 0) << leido.errores;
    std::string respuestas =
        "\tn:1|0"; // the exam type, then bank options 1 (the key) and 4; 39 and 40 omitted
    for (int p = 1; p <= 38; ++p) {
        respuestas += p <= 30 ? "\tn:1|0" : "\tn:4|0";
    }
    // ANA's cells after her ficha and name. The dates are real date cells, and the section columns
    // repeat 30 right, 8 wrong, 0 don't-know and 2 omitted.
    const std::string fila =
        "\td:2018-12-14|dd/mm/yyyy\ts:MEDICINA\tn:600|0\t\tn:0|0\tn:600|0\td:2026-03-02|dd/mm/"
        "yyyy\tn:2|0\tn:30|0\tn:8|0"
        "\tn:28|0.000\tn:30|0\tn:8|0\tn:0|0\tn:2|0\tn:28|0.000";
    const std::string resultados = (m_resultados / "").parent_path().string();
    std::string titulosRespuestas = "s:Ficha\ts:Tipo";
    for (int n = 1; n <= 40; ++n) {
        titulosRespuestas += "\ts:Reactivo " + std::to_string(n);
    }
    // The filter A1:U4 spans 21 columns (13 CSV columns, 5 section columns, state, minutes and
    // file) over a heading and 3 rows. A1:AP4 spans 42 columns: ficha, type and 40 items.
    EXPECT_EQ(
        leido.salida,
        "== Resultados freeze=A2 filtro=A1:U4\n"
        "s:Ficha\ts:Nombre\ts:Fecha de registro\ts:Carrera\ts:Puntuación del examen\ts:Calificación\t"
        "s:Puntuación del promedio\ts:Puntuación final\ts:Fecha\ts:Omitidas\ts:Aciertos\ts:Errores\t"
        "s:Puntaje total\ts:TODO aciertos\ts:TODO errores\ts:TODO no sé\ts:TODO omitidas\ts:TODO puntos\t"
        "s:Estado\ts:Minutos\ts:Archivo\n"
        "s:12345\ts:ANA" +
            fila + "\ts:terminado\tn:12|0\ts:" + resultados + "/12345.dat\n" +
            "s:20001\ts:JOSÉ\td:2020-01-01|dd/mm/yyyy\t\tn:600|0\tn:9.5\tn:650|0\tn:0|0\td:2026-03-02|dd/mm/"
            "yyyy"
            "\tn:2|0\tn:30|0\tn:8|0\tn:28|0.000\tn:30|0\tn:8|0\tn:0|0\tn:2|0\tn:28|0.000\ts:terminado\tn:12|"
            "0\ts:" +
            resultados + "/20001.dat\n" +
            "s:30003\ts:LUCIA\td:2021-06-05|dd/mm/yyyy\ts:DERECHO\tn:600|0\t\tn:0|0\tn:600|0"
            "\td:2026-03-02|dd/mm/"
            "yyyy\tn:2|0\tn:30|0\tn:8|0\tn:28|0.000\tn:30|0\tn:8|0\tn:0|0\tn:2|0\tn:28|0.000"
            "\ts:inconcluso\tn:3|0\ts:" +
            resultados + "/30003.dat\n" + "== Respuestas freeze=A2 filtro=A1:AP4\n" + titulosRespuestas +
            "\ns:12345" + respuestas + "\ns:20001" + respuestas + "\ns:30003" + respuestas + "\n");
}

} // namespace
