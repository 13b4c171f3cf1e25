/*
 * Tests how a candidate's answers are written: a main copy in the results folder, a second copy
 * when field 8 of the record is 1, a backup when Configuracion.Respaldo is set, and review marks
 * beside each copy when Configuracion.Marcas is set. Each test calls Prepara first to fill the
 * sheet, folders and record, and Bloquea turns a folder into a file so a save there fails.
 * GrabaRespuestas and GrabaHojaYMarcas announce results at once. ArmaGrabacion,
 * GrabadorEnSegundoPlano, ResultadoDe and AvisaGrabacion instead split building, writing and
 * announcing, and must give the same bytes and messages.
 */
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/ApoyoExamen.h"
#include "core/exam/GrabaRespuestas.h"
#include "core/exam/MarcasRevision.h"
#include "core/startup/DatosDelPrograma.h"
#include "core/startup/GrabaHojaDelCandidato.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace talvori;
using pruebas::CapturaMensajes;

namespace {

// The candidate 0000000042 with three answers, the folders of a temporary working folder, and his
// record loaded in the candidate store with field 8 as given.
class GrabaRespuestasPrueba : public testing::Test
{
protected:
    void Prepara(const std::string& campo8)
    {
        // Positions 1 and 2 get 3 and 5 and position 3 stays blank. The 37 minutes become the
        // saved time that CopiaConRespuestas checks.
        m_hoja.setClave(pruebas::ClavePrueba);
        m_hoja.AsignaRespuesta(1, 3);
        m_hoja.AsignaRespuesta(2, 5);
        TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
        carpetas.CarpetaResultados = Carpeta("Resultados");
        carpetas.CarpetaRespaldo = Carpeta("Respaldo");
        carpetas.CarpetaCopia = Carpeta("Copia");
        m_datos.Candidato.Ficha = "0000000042";
        m_datos.Candidato.TipoExamen = "1";
        m_datos.Candidato.MinutosTranscurridos = 37;
        // The store is set unencrypted before the plain record line, whose eighth field is campo8,
        // is added.
        m_datos.Fichas1.setEncriptado(false);
        ASSERT_TRUE(m_datos.Fichas1.Agrega("0000000042,JUAN,PEREZ,X,1,2,3," + campo8 + ",,,",
                                           m_carpeta / "vardeks2.exf"));
    }

    std::filesystem::path Carpeta(const std::string& nombre)
    {
        std::filesystem::create_directories(m_carpeta / nombre);
        // Appending an empty name leaves a trailing separator. The expected messages need it
        // because they join RutaATexto of the folder straight to the file name, and Bloquea relies
        // on it too.
        return (m_carpeta / nombre) / "";
    }

    // The minutes and answers a copy holds, read back through a fresh sheet.
    bool CopiaConRespuestas(const std::filesystem::path& carpeta)
    {
        // The fresh sheet has the same 3 positions as the saved one, so position 3 must read back
        // as 0.
        TPermuta leida = pruebas::HojaEnOrden(3);
        leida.setClave(pruebas::ClavePrueba);
        return leida.LeeExamen(carpeta / "0000000042.dat") && leida.Tiempo() == "37" &&
               leida.RespuestaDe(1) == 3 && leida.RespuestaDe(2) == 5 && leida.RespuestaDe(3) == 0;
    }

    // Makes a folder impossible to write into, whoever runs the test: a file takes its place.
    void Bloquea(const std::filesystem::path& carpeta)
    {
        std::filesystem::remove_all(carpeta);
        // Because of the trailing separator, parent_path is the folder itself, so after remove_all
        // the file takes the folder's own name.
        std::ofstream(carpeta.parent_path()) << "no es carpeta";
    }

    pruebas::CarpetaTemporal m_carpeta;
    DatosDelPrograma m_datos;
    TPermuta m_hoja = pruebas::HojaEnOrden(3);
    CapturaMensajes m_mensajes;
};

TEST_F(GrabaRespuestasPrueba, GrabaLaCopiaPrincipalConRespuestasYMinutos)
{
    Prepara("0");
    EXPECT_TRUE(GrabaRespuestas(m_hoja, m_datos));
    EXPECT_TRUE(CopiaConRespuestas(m_datos.Configuracion.Carpetas.CarpetaResultados));
    // Field 8 is 0 and Respaldo is off, so only the results copy exists and nothing is announced.
    EXPECT_FALSE(std::filesystem::exists(m_datos.Configuracion.Carpetas.CarpetaCopia / "0000000042.dat"));
    EXPECT_FALSE(std::filesystem::exists(m_datos.Configuracion.Carpetas.CarpetaRespaldo / "0000000042.dat"));
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(GrabaRespuestasPrueba, ElCampo8EnUnoYElRespaldoEscribenLasTresCopias)
{
    Prepara("1");
    m_datos.Configuracion.Respaldo = true;
    EXPECT_TRUE(GrabaRespuestas(m_hoja, m_datos));
    const TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
    EXPECT_TRUE(CopiaConRespuestas(carpetas.CarpetaResultados));
    EXPECT_TRUE(CopiaConRespuestas(carpetas.CarpetaCopia));
    EXPECT_TRUE(CopiaConRespuestas(carpetas.CarpetaRespaldo));
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(GrabaRespuestasPrueba, NoGrabaNadaNoEscribeNiAvisa)
{
    Prepara("1");
    m_datos.Configuracion.Respaldo = true;
    m_datos.Configuracion.NoGrabaNada = true;
    Bloquea(m_datos.Configuracion.Carpetas.CarpetaResultados);
    // NoGrabaNada takes precedence over the blocked folder: the call returns false with no file
    // and no message.
    EXPECT_FALSE(GrabaRespuestas(m_hoja, m_datos));
    EXPECT_FALSE(std::filesystem::exists(m_datos.Configuracion.Carpetas.CarpetaCopia / "0000000042.dat"));
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(GrabaRespuestasPrueba, LaCopiaPrincipalFallidaSeAvisaYLasDemasSeEscriben)
{
    Prepara("1");
    const std::filesystem::path resultados = m_datos.Configuracion.Carpetas.CarpetaResultados;
    Bloquea(resultados);
    // Only the results folder is blocked. The call returns false and raises one error naming the
    // full file, yet the field-8 copy is still written.
    EXPECT_FALSE(GrabaRespuestas(m_hoja, m_datos));
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(m_mensajes.mensajes()[0].texto,
              "No se pueden grabar los resultados en : " + RutaATexto(resultados) + "0000000042.dat");
    EXPECT_TRUE(CopiaConRespuestas(m_datos.Configuracion.Carpetas.CarpetaCopia));
}

TEST_F(GrabaRespuestasPrueba, ElRespaldoFallidoAvisaYDiceDondeQuedoLaPrincipal)
{
    Prepara("0");
    m_datos.Configuracion.Respaldo = true;
    const TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
    Bloquea(carpetas.CarpetaRespaldo);
    // The backup fails but the main copy is written, so the call returns true, and the error is
    // followed by a note of where the main copy went.
    EXPECT_TRUE(GrabaRespuestas(m_hoja, m_datos));
    const std::vector<CapturaMensajes::Mensaje> esperados = {
        {TipoMensaje::Error, "No se pueden grabar los resultados de respaldo en: " +
                                 RutaATexto(carpetas.CarpetaRespaldo) + "0000000042.dat"},
        {TipoMensaje::Informacion,
         "Grabados en : " + RutaATexto(carpetas.CarpetaResultados) + "0000000042.dat"},
    };
    EXPECT_EQ(m_mensajes.mensajes(), esperados);
}

TEST_F(GrabaRespuestasPrueba, SinNingunaCopiaElRespaldoFallidoNoDiceGrabados)
{
    Prepara("0");
    m_datos.Configuracion.Respaldo = true;
    Bloquea(m_datos.Configuracion.Carpetas.CarpetaResultados);
    Bloquea(m_datos.Configuracion.Carpetas.CarpetaRespaldo);
    // With both folders failing there are two errors and no "Grabados en" note; the return value
    // is not checked.
    GrabaRespuestas(m_hoja, m_datos);
    ASSERT_EQ(m_mensajes.mensajes().size(), 2u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(m_mensajes.mensajes()[1].tipo, TipoMensaje::Error);
}

TEST_F(GrabaRespuestasPrueba, LasMarcasVanJuntoACadaCopiaSoloConElAjusteMarcas)
{
    Prepara("0");
    m_datos.Configuracion.Respaldo = true;
    const TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
    MarcasRevision marcas;
    marcas.Dimensiona(3);
    marcas.Alterna(2);
    // Without Configuracion.Marcas the sheet is saved but no .mrc file appears.
    GrabaHojaYMarcas(m_hoja, m_datos, &marcas);
    EXPECT_TRUE(CopiaConRespuestas(carpetas.CarpetaResultados));
    EXPECT_FALSE(std::filesystem::exists(carpetas.CarpetaResultados / "0000000042.mrc"));

    m_datos.Configuracion.Marcas = true;
    const ResultadoGrabacion resultado = GrabaHojaYMarcas(m_hoja, m_datos, &marcas);
    EXPECT_TRUE(resultado.Principal);
    EXPECT_FALSE(resultado.RespaldoFallido);
    // With Marcas on, each copy gets a .mrc beside its .dat, and Alterna(2) on 3 positions reads
    // back as the single line "2".
    for (const auto& carpeta : {carpetas.CarpetaResultados, carpetas.CarpetaRespaldo}) {
        EXPECT_TRUE(CopiaConRespuestas(carpeta)) << carpeta;
        MarcasRevision leidas;
        leidas.Dimensiona(3);
        EXPECT_TRUE(leidas.Lee(carpeta / "0000000042.mrc", pruebas::ClavePrueba)) << carpeta;
        EXPECT_EQ(leidas.ComoLineas(), Lineas{"2"}) << carpeta;
    }
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// The save after an answer builds its bytes here and writes them on the writer's thread: the files
// are byte for byte those of a direct save, and nothing is shown until the caller asks.
TEST_F(GrabaRespuestasPrueba, LaGrabacionEnSegundoPlanoEscribeLoMismoQueLaDirecta)
{
    // With field 8 at 1 and both Respaldo and Marcas on, the direct save writes six files. Their
    // bytes are kept in folder-then-name order and the files removed, so only the background write
    // can bring them back.
    Prepara("1");
    m_datos.Configuracion.Respaldo = true;
    m_datos.Configuracion.Marcas = true;
    const TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
    MarcasRevision marcas;
    marcas.Dimensiona(3);
    marcas.Alterna(3);
    GrabaHojaYMarcas(m_hoja, m_datos, &marcas);
    std::vector<std::string> directos;
    for (const auto& carpeta :
         {carpetas.CarpetaResultados, carpetas.CarpetaCopia, carpetas.CarpetaRespaldo}) {
        for (const char* nombre : {"0000000042.dat", "0000000042.mrc"}) {
            directos.push_back(LeeArchivoCompleto(carpeta / nombre));
            std::filesystem::remove(carpeta / nombre);
        }
    }

    const GrabacionArmada grabacion = ArmaGrabacion(m_hoja, m_datos, &marcas);
    // ArmaGrabacion lists its files in that same order, with the results .dat at index 0 and the
    // backup .dat at index 4, so the loop below can compare by index.
    ASSERT_EQ(grabacion.Archivos.size(), 6u);
    EXPECT_EQ(grabacion.Principal, 0);
    EXPECT_EQ(grabacion.Respaldo, 4);
    GrabadorEnSegundoPlano grabador;
    // One Encola yields one collected result after Espera, and its Grabados flags, one per file,
    // feed ResultadoDe.
    grabador.Encola(grabacion.Archivos);
    grabador.Espera();
    const auto resultados = grabador.Recoge();
    ASSERT_EQ(resultados.size(), 1u);
    const ResultadoGrabacion resultado = ResultadoDe(grabacion, resultados[0].Grabados);
    EXPECT_TRUE(resultado.Principal);
    EXPECT_FALSE(resultado.RespaldoFallido);
    for (std::size_t i = 0; i < grabacion.Archivos.size(); ++i) {
        EXPECT_EQ(LeeArchivoCompleto(grabacion.Archivos[i].Ruta), directos[i]) << grabacion.Archivos[i].Ruta;
    }
}

TEST_F(GrabaRespuestasPrueba, ElResultadoDiceQueCopiaFallaYLosAvisosSonLosDeSiempre)
{
    Prepara("0");
    m_datos.Configuracion.Respaldo = true;
    const TCarpetas& carpetas = m_datos.Configuracion.Carpetas;
    Bloquea(carpetas.CarpetaRespaldo);
    const GrabacionArmada grabacion = ArmaGrabacion(m_hoja, m_datos, nullptr);
    std::vector<bool> grabados;
    for (const ArchivoPorGrabar& archivo : grabacion.Archivos) {
        // The static Graba writes each file on this thread instead of the queue, and the blocked
        // backup yields false for its entries.
        grabados.push_back(GrabadorEnSegundoPlano::Graba(archivo));
    }
    const ResultadoGrabacion resultado = ResultadoDe(grabacion, grabados);
    EXPECT_TRUE(resultado.Principal);
    EXPECT_TRUE(resultado.RespaldoFallido);
    // Building and writing announce nothing; messages come only from AvisaGrabacion.
    EXPECT_TRUE(m_mensajes.mensajes().empty());

    // With the fourth argument false AvisaGrabacion shows nothing; with true it gives the same two
    // messages as the direct save.
    AvisaGrabacion(m_datos, resultado, true, false);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    AvisaGrabacion(m_datos, resultado, true, true);
    const std::vector<CapturaMensajes::Mensaje> esperados = {
        {TipoMensaje::Error, "No se pueden grabar los resultados de respaldo en: " +
                                 RutaATexto(carpetas.CarpetaRespaldo) + "0000000042.dat"},
        {TipoMensaje::Informacion,
         "Grabados en : " + RutaATexto(carpetas.CarpetaResultados) + "0000000042.dat"},
    };
    EXPECT_EQ(m_mensajes.mensajes(), esperados);
}

TEST(ArchivoDeExamen, UnaFichaQueSaleDeLaCarpetaNoDaRuta)
{
    // A valid ficha is joined to the folder with .dat. An empty ficha, or one holding a separator
    // such as "../x" or "a/b", gives an empty path.
    EXPECT_EQ(ArchivoDeExamen("/r/", "0042"), std::filesystem::path("/r/0042.dat"));
    EXPECT_TRUE(ArchivoDeExamen("/r/", "../x").empty());
    EXPECT_TRUE(ArchivoDeExamen("/r/", "a/b").empty());
    EXPECT_TRUE(ArchivoDeExamen("/r/", "").empty());
}

} // namespace
