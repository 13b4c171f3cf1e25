#include "apoyo/CarpetaTemporal.h"
#include "apoyo/EjecutaComando.h"
#include "apoyo/Hoy.h"
#include "core/datafiles/ClavesConfiguracion.h"
#include "core/datafiles/Cp1252.h"
#include "core/exam/ApoyoExamen.h"
#include "core/startup/PreparaCarpetas.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

const std::string Encabezado =
    "Ficha,Nombre,FechaRegistro,Carrera,PuntuacionExamen,Calificacion,"
    "PuntuacionPromedio,PuntuacionFinal,Fecha,Omitidas,Aciertos,Errores,PuntajeTotal\n";

// A program folder as an institution ships it (settings, tables, carrera list) and a results
// folder under a private application-data folder, with exam files written by the engine.
class ComandoCalificaPrueba : public testing::Test
{
protected:
    ComandoCalificaPrueba()
    {
        setenv("XDG_DATA_HOME", (m_carpeta / "datos_usuario").c_str(), 1);
        std::filesystem::create_directories(Programa() / "Datos");
        Ajustes("SELLO=" + std::string(SelloVersion));
        GrabaTabla(Programa() / "Datos" / "vardeks3.exf", {"1,20,8,1"});
        GrabaTabla(Programa() / "Datos" / "vardeks7.exf", {"s,40,TODO"});
        GrabaTabla(Programa() / "Datos" / "carreras.exf", {"07,MEDICINA,1", "08,DERECHO,1"});
        m_resultados = CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaResultados;
        std::filesystem::create_directories(m_resultados);
        Examen("12345.dat", "12345,ANA,07,14/12/2018,0");
        Examen("20001.dat", Utf8ACp1252("20001,JOSÉ,99,01/01/2020,0,9.5"));
        std::ofstream(m_resultados / "roto.dat", std::ios::binary) << "no es un examen";
    }

    std::filesystem::path Programa() const { return m_carpeta / "programa"; }

    void Ajustes(const std::string& sello)
    {
        GrabaEncriptado(Programa() / "vardeks1.exf", ClaveConfiguracion,
                        {"[CONFIGURACION]", "INSTITUCION=PRUEBA", "[PROTECCION]", "C_3=1234", "[AUTENTIFICA]",
                         sello, "[DATOS]", "VISIBLES=3", "POS_ENLACE=3", "POSICION_CALIF=6", "DATO1=Ficha",
                         "DATO2=Nombre", "DATO3=Carrera,carreras.exf", "[RESULTADOS]", "MED_PREPA=8",
                         "DESV_PREPA=1"});
    }

    // 40 positions: 30 correct, 8 wrong, 2 omitted answers, exam type 1.
    void Examen(const std::string& nombre, const std::string& registro)
    {
        TPermuta hoja = HojaEnOrden(40);
        hoja.setClave(ClavePrueba);
        for (int p = 1; p <= 38; ++p) {
            hoja.AsignaRespuesta(p, p <= 30 ? 1 : 4);
        }
        const std::string ficha = registro.substr(0, registro.find(','));
        ASSERT_TRUE(hoja.GrabaExamen(m_resultados / nombre, ficha, "1", "12", registro));
    }

    ResultadoComando Califica(const std::string& argumentos)
    {
        return EjecutaComando(m_carpeta.ruta(), TALVORI_DATOS_EXE, "califica " + argumentos);
    }

    CarpetaTemporal m_carpeta;
    std::filesystem::path m_resultados;
};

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

TEST_F(ComandoCalificaPrueba, ArchivosNombradosYSalidaUtf8)
{
    const auto r = Califica(Citado(Programa().string()) + " " +
                            Citado((m_resultados / "20001.dat").string()) + " --utf8");
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida.substr(0, Encabezado.size()), Encabezado);
    EXPECT_EQ(r.salida.substr(Encabezado.size(), 23), "20001,JOSÉ,01/01/2020,");
    EXPECT_EQ(r.errores, "");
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
        ASSERT_TRUE(hoja.GrabaExamen(m_resultados / (std::string(ficha) + ".dat"), ficha, "1", "12", ""));
    }
    const auto fichas = CalculaCarpetas(Programa(), m_carpeta / "datos_usuario", "PRUEBA").CarpetaFichas;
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
    dia.tm_year = 2025 - 1900;
    dia.tm_mon = 2;
    dia.tm_mday = 13; // a day that cannot be a month, so DD/MM and MM/DD differ
    dia.tm_hour = 12;
    dia.tm_isdst = -1;
    const auto mediodia = std::chrono::system_clock::from_time_t(std::mktime(&dia));
    std::filesystem::last_write_time(m_resultados / "12345.dat", std::chrono::file_clock::from_sys(mediodia));
    const std::string hoy = pruebas::Hoy();
    const std::string examenes =
        Citado((m_resultados / "12345.dat").string()) + " " + Citado((m_resultados / "20001.dat").string());

    const auto r = Califica(Citado(Programa().string()) + " " + examenes);
    EXPECT_EQ(r.codigo, 0) << r.errores;
    EXPECT_EQ(r.salida, Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600,13/03/2025,2,30,8,28.000\n" +
                            Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") + hoy + ",2,30,8,28.000\n");

    const auto dada = Califica(Citado(Programa().string()) + " --fecha 29/02/2028 " + examenes);
    EXPECT_EQ(dada.codigo, 0) << dada.errores;
    EXPECT_EQ(dada.salida,
              Encabezado + "12345,ANA,14/12/2018,MEDICINA,600,,0,600,29/02/2028,2,30,8,28.000\n" +
                  Utf8ACp1252("20001,JOSÉ,01/01/2020,,600,9.5,650,0,") + "29/02/2028,2,30,8,28.000\n");
}

TEST_F(ComandoCalificaPrueba, UnaFechaQueNoEsUnDiaEsUsoIncorrecto)
{
    for (const char* fecha : {"29/02/2027", "31/04/2026", "00/01/2026", "1/2/2026", "2026-11-20", "20/11/26",
                              "20/13/2026", "aa/bb/cccc"}) {
        const auto r = Califica(Citado(Programa().string()) + " --fecha " + Citado(fecha));
        EXPECT_EQ(r.codigo, 2) << fecha;
        EXPECT_EQ(r.salida, "") << fecha;
        EXPECT_NE(r.errores.find("--fecha DD/MM/AAAA"), std::string::npos) << r.errores;
    }
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --fecha").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --fecha 01/01/2026 --fecha 02/01/2026").codigo, 2);
}

TEST_F(ComandoCalificaPrueba, ConfiguracionDeOtraVersionEsError)
{
    Ajustes("SELLO=XXXX");
    const auto r = Califica(Citado(Programa().string()));
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.salida, "");
    EXPECT_NE(r.errores.find("El archivo de configuración no pertenece a esta versión."), std::string::npos)
        << r.errores;
}

TEST_F(ComandoCalificaPrueba, SinConfiguracionEsError)
{
    std::filesystem::remove(Programa() / "vardeks1.exf");
    EXPECT_EQ(Califica(Citado(Programa().string())).codigo, 1);
}

TEST_F(ComandoCalificaPrueba, UsoIncorrecto)
{
    EXPECT_EQ(Califica("").codigo, 2);
    EXPECT_EQ(Califica(Citado(Programa().string()) + " --clave 3").codigo, 2);
}

} // namespace
