/*
 * Checks how PreparacionExamen::IniciaExamen chooses among a new exam, a resumed exam, a refusal
 * and an error, using the DatosDelPrograma and ExamenDePrueba it is given. The fixture builds a
 * temporary data folder of encrypted table, block and bank files, and points every configured
 * folder inside it. Candidato then registers one record and creates the exam, whose answer file is
 * Resultados/<ficha>.dat. Inicia runs the preparation once. Each test reads the result from the
 * counters of ExamenDePrueba, the messages held by CapturaMensajes and the files left in
 * Resultados. Candidato must run before Inicia, because Inicia dereferences m_examen.
 */
#include "ExamenDePrueba.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/CarpetaTemporal.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/EncryptIt.h"
#include "core/datafiles/ErrorTalvori.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/GeneradorReloj.h"
#include "core/startup/DatosDelPrograma.h"
#include "core/startup/PreparacionExamen.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// One key writes every encrypted file and is handed to every reader (Fichas1, Leida), so each file
// reads back.
constexpr std::uint16_t Clave = 1234;

// Bank file of `cantidad` items whose question names the file and the item.
Lineas Banco(const std::string& nombre, int cantidad)
{
    // Each item takes 13 lines: a header, its question, "#####", then five options each closed by
    // "#####". Banco("A1", 10) gives 130 lines.
    Lineas banco;
    for (int j = 1; j <= cantidad; ++j) {
        // The question names the bank and the item within it. Item 3 of "A2" asks "A2 3", and its
        // options are "A2 3 op 1" to "A2 3 op 5".
        const std::string base = nombre + " " + std::to_string(j);
        banco.insert(banco.end(), {"1,2,3,4,", base, "#####"});
        for (int k = 1; k <= 5; ++k) {
            banco.insert(banco.end(), {base + " op " + std::to_string(k), "#####"});
        }
    }
    return banco;
}

// A data folder with one exam of 10 items of A?.exf and 5 of B?.exf, versions 1 and 2, and a
// working folder with its results folder; the candidate of ficha `ficha` is loaded.
class PreparacionPrueba : public testing::Test
{
protected:
    PreparacionPrueba()
    {
        const auto datos = m_carpeta / "Datos";
        std::filesystem::create_directories(datos);
        std::filesystem::create_directories(m_carpeta / "Trabajo" / "Resultados");
        // The single table line names the block file, then 10 items of A?.exf and 5 of B?.exf, 15
        // in all. The "?" takes the version.
        GrabaEncriptado(datos / "vardeks5.exf", Clave, {"bloques.exf,10,A?.exf,5,B?.exf"});
        GrabaEncriptado(datos / "bloques.exf", Clave, {"10", "5"});
        // Both versions of each bank must exist, because Versiones is "1,2" and a sheet may give
        // any item either one.
        for (const std::string v : {"1", "2"}) {
            GrabaEncriptado(datos / ("A" + v + ".exf"), Clave, Banco("A" + v, 10));
            GrabaEncriptado(datos / ("B" + v + ".exf"), Clave, Banco("B" + v, 5));
        }
        TConfiguracion& c = m_datos.Configuracion;
        c.ClaveDatos = Clave;
        // Appending "" makes each folder path end in a separator, and every folder below is stored
        // the same way.
        c.Carpetas.CarpetaDatos = datos / "";
        c.Carpetas.CarpetaTrabajo = m_carpeta / "Trabajo" / "";
        c.Carpetas.CarpetaFichas = c.Carpetas.CarpetaTrabajo;
        c.Carpetas.CarpetaResultados = m_carpeta / "Trabajo" / "Resultados" / "";
        // Backup and copy go to Resultados so that nothing is written outside the temporary
        // folder. The Respaldo tests change CarpetaRespaldo after this.
        c.Carpetas.CarpetaRespaldo = c.Carpetas.CarpetaResultados;
        c.Carpetas.CarpetaCopia = c.Carpetas.CarpetaResultados;
        c.PermReactivos = true;
        c.PermOpciones = true;
        c.Versiones = "1,2";
        c.CantOpciones = 5;
        c.OpcionesRigidas = 1;
        m_datos.Fichas1.setClave(Clave);
    }

    // The ASSERT inside this helper ends only the helper, not the test. A test whose record was
    // refused goes on with m_examen still null.
    void Candidato(const std::string& registro)
    {
        const auto fichas = m_carpeta / "Trabajo" / "vardeks2.exf";
        // Starting each test from an empty fichas file means Fichas1 holds only this record.
        GrabaArchivoAtomico(fichas, "");
        ASSERT_TRUE(m_datos.Fichas1.Agrega(registro, fichas));
        m_datos.Candidato.TipoExamen = "1";
        // The answer file is named after field 1 of the record, the ficha. For "A100,..." that is
        // Resultados/A100.dat.
        m_examen = std::make_unique<ExamenDePrueba>(TPermuta(std::make_unique<GeneradorReloj>(5)),
                                                    ArchivoExamenDe(m_datos.Fichas1.Campo(1)));
    }

    std::filesystem::path ArchivoExamenDe(const std::string& ficha) const
    {
        return m_datos.Configuracion.Carpetas.CarpetaResultados / (ficha + ".dat");
    }

    // A new PreparacionExamen is made for each call, so it keeps no state between calls.
    void Inicia() { PreparacionExamen(m_datos, *m_examen).IniciaExamen(); }

    // A sheet read back from an exam file.
    TPermuta Leida(const std::filesystem::path& archivo) const
    {
        TPermuta hoja;
        hoja.setClave(Clave);
        // EXPECT rather than ASSERT lets a failed read still return the empty sheet, so the checks
        // that follow fail too and say why.
        EXPECT_TRUE(hoja.LeeExamen(archivo)) << archivo;
        return hoja;
    }

    // Every item of the bank holds the texts of the version the sheet gave it.
    void CompruebaBancoDeSusVersiones()
    {
        // Sheet item numbers 1 to 10 come from bank A and 11 to 15 from bank B. B's numbers are
        // shifted back by 10 to its own items. If position p holds item 12 in version 2, the
        // expected question is "B2 2".
        TPermuta& hoja = m_examen->Permuta1();
        for (int p = 1; p <= hoja.Total_Reactivos(); ++p) {
            const int n = hoja.ReactivoEn(p);
            const std::string grupo = n <= 10 ? "A" : "B";
            Lineas pregunta;
            // The question must be exactly one line, so a text loaded twice or from a bank of the
            // wrong version fails the check.
            m_examen->Reactivo1().Pregunta(n, pregunta);
            EXPECT_EQ(pregunta, Lineas{grupo + std::to_string(hoja.VersionDe(p)) + " " +
                                       std::to_string(n <= 10 ? n : n - 10)});
        }
    }

    CarpetaTemporal m_carpeta;
    DatosDelPrograma m_datos;
    std::unique_ptr<ExamenDePrueba> m_examen;
    CapturaMensajes m_mensajes;
};

TEST_F(PreparacionPrueba, ExamenNuevo_GrabaLaHojaCargaElBancoYAbreElExamen)
{
    Candidato("A100,JUAN PEREZ,ISC,01/02/2026,0");
    Inicia();

    // A new exam shows no message, opens exactly once, performs no recovery and starts its clock
    // at zero.
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_EQ(m_examen->recuperaciones, 0);
    EXPECT_EQ(m_examen->minutosSinGrabar, 0);
    EXPECT_EQ(m_examen->fichaMostrada, "A100");
    EXPECT_EQ(m_examen->celdas.NoBotones, 20);
    EXPECT_EQ(m_examen->celdas.Habilitados, 15);
    EXPECT_EQ(m_datos.Candidato.ArchivoBloques, "bloques.exf");
    EXPECT_EQ(m_datos.Candidato.MinutosTranscurridos, 0);
    CompruebaBancoDeSusVersiones();

    // The file on disk must hold the same item order as the sheet in memory, so a later resume
    // shows the same items.
    const TPermuta escrita = Leida(ArchivoExamenDe("A100"));
    EXPECT_EQ(escrita.Ficha(), "A100");
    EXPECT_EQ(escrita.TipoExamen(), "1");
    EXPECT_EQ(escrita.Tiempo(), "0");
    EXPECT_EQ(escrita.RegistroFicha(), "A100,JUAN PEREZ,ISC,01/02/2026,0");
    ASSERT_EQ(escrita.Total_Reactivos(), 15);
    for (int p = 1; p <= 15; ++p) {
        EXPECT_EQ(escrita.ReactivoEn(p), m_examen->Permuta1().ReactivoEn(p));
    }
}

struct CasoVersion
{
    // The test name that INSTANTIATE_TEST_SUITE_P prints.
    const char* nombre;
    const char* ficha;
    bool porReactivo; // a version drawn per item
    int unicaVersion; // else the version of every item
};

class VersionPorFicha : public PreparacionPrueba, public testing::WithParamInterface<CasoVersion>
{};

// Cases traced below: a ficha ending in "1" or "2" gives every item that version. One ending in
// "7" or in a letter draws a version per item, from the two configured.
TEST_P(VersionPorFicha, LaUltimaLetraDeLaFichaEligeLaVersion)
{
    const CasoVersion& caso = GetParam();
    Candidato(std::string(caso.ficha) + ",ANA,ISC,01/02/2026,0");
    Inicia();
    ASSERT_EQ(m_examen->aperturas, 1);
    const TPermuta& hoja = m_examen->Permuta1();
    EXPECT_EQ(hoja.PermutaVersiones(), caso.porReactivo);
    EXPECT_EQ(hoja.CantVersiones(), caso.porReactivo ? 2 : 1);
    // The loop condition skips the per-item check whenever versions are drawn per item.
    for (int p = 1; p <= hoja.Total_Reactivos() && !caso.porReactivo; ++p) {
        EXPECT_EQ(hoja.VersionDe(p), caso.unicaVersion);
    }
    CompruebaBancoDeSusVersiones();
}

INSTANTIATE_TEST_SUITE_P(Fichas, VersionPorFicha,
                         testing::Values(CasoVersion{"TerminaEn2", "5502", false, 2},
                                         CasoVersion{"TerminaEn1", "5501", false, 1},
                                         CasoVersion{"TerminaEn7", "5507", true, 0},
                                         CasoVersion{"TerminaEnLetra", "550B", true, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// The block writes an earlier sheet with time "75" and answer 2 at position 3. It ends before
// Inicia so that this writer is gone first.
TEST_F(PreparacionPrueba, ExamenInterrumpido_SeReanudaConSuRelojYSinReescribirse)
{
    Candidato("B200,LUZ,ISC,01/02/2026,0");
    {
        TPermuta previa(std::make_unique<GeneradorReloj>(11));
        previa.setClave(Clave);
        previa.setReactivos(15);
        ASSERT_TRUE(previa.GeneraPermutaciones());
        previa.AsignaRespuesta(3, 2);
        ASSERT_TRUE(
            previa.GrabaExamen(ArchivoExamenDe("B200"), "B200", "1", "75", "B200,LUZ,ISC,01/02/2026,0"));
    }
    // A byte snapshot, compared at the end to show the resumed file was not rewritten.
    const std::string antes = LeeArchivoCompleto(ArchivoExamenDe("B200"));

    Inicia();

    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_examen->recuperaciones, 1);
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_EQ(m_examen->reloj, 75); // 1 hour 15 minutes on the exam clock
    EXPECT_EQ(m_datos.Candidato.MinutosTranscurridos, 75);
    EXPECT_EQ(m_examen->fichaMostrada, "B200");
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(3), 2);
    CompruebaBancoDeSusVersiones();
    EXPECT_EQ(LeeArchivoCompleto(ArchivoExamenDe("B200")), antes);
}

// An existing exam file together with a control.DAT marker in the working folder must stop entry.
// The exam file keeps its content.
TEST_F(PreparacionPrueba, MarcaDeControl_ImpideVolverAUnExamenEmpezado)
{
    Candidato("C300,EVA,ISC,01/02/2026,0");
    GrabaArchivoAtomico(ArchivoExamenDe("C300"), "lo que sea");
    GrabaArchivoAtomico(m_carpeta / "Trabajo" / "control.DAT", "");

    Inicia();

    EXPECT_EQ(m_mensajes.textosUtf8(),
              std::vector<std::string>{"No se permite entrar de nuevo al examen !!"});
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Simple);
    EXPECT_EQ(m_examen->recuperaciones, 0);
    EXPECT_EQ(m_examen->aperturas, 0);
    EXPECT_EQ(LeeArchivoCompleto(ArchivoExamenDe("C300")), "lo que sea");
}

// The marker alone, with no earlier exam file, does not stop a new exam.
TEST_F(PreparacionPrueba, MarcaDeControl_NoImpideUnExamenNuevo)
{
    Candidato("C301,EVA,ISC,01/02/2026,0");
    GrabaArchivoAtomico(m_carpeta / "Trabajo" / "CONTROL.dat", "");
    Inicia();
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_TRUE(std::filesystem::exists(ArchivoExamenDe("C301")));
}

// The clock is fixed so the name of the set-aside copy is predictable: the file name followed by a
// timestamp. That name is already taken here, so "-2" is appended and the earlier file stays as it
// was.
TEST_F(PreparacionPrueba, ArchivoDanado_SeApartaConFechaYSeEmpiezaUnExamenNuevo)
{
    Candidato("D400,SOL,ISC,01/02/2026,0");
    GrabaArchivoAtomico(ArchivoExamenDe("D400"), "respuestas que no se pueden leer");
    PreparacionExamen preparacion(m_datos, *m_examen);
    std::tm momento{};
    momento.tm_year = 2026 - 1900;
    // tm_mon counts from zero, so 11 is the twelfth month. tm_isdst = -1 lets mktime decide
    // daylight time from the local zone.
    momento.tm_mon = 11;
    momento.tm_mday = 15;
    momento.tm_hour = 9;
    momento.tm_min = 5;
    momento.tm_sec = 7;
    momento.tm_isdst = -1;
    preparacion.setReloj([&] { return std::chrono::system_clock::from_time_t(std::mktime(&momento)); });
    // A file already put aside at the same second is not overwritten either.
    const auto apartado = m_carpeta / "Trabajo" / "Resultados" / "D400.dat.20261215-090507";
    GrabaArchivoAtomico(apartado, "apartado antes");

    preparacion.IniciaExamen();

    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_examen->recuperaciones, 1);
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_EQ(LeeArchivoCompleto(apartado), "apartado antes");
    EXPECT_EQ(LeeArchivoCompleto(apartado.string() + "-2"), "respuestas que no se pueden leer");
    EXPECT_EQ(Leida(ArchivoExamenDe("D400")).Ficha(), "D400");
}

TEST_F(PreparacionPrueba, ExamenNuevo_NoHeredaLasMarcasDeOtroExamen)
{
    Candidato("D401,SOL,ISC,01/02/2026,0");
    m_datos.Configuracion.Respaldo = true;
    const auto resultados = m_carpeta / "Trabajo" / "Resultados";
    // Marks left by an exam set aside earlier must be removed when a new exam starts with Respaldo
    // on.
    GrabaArchivoAtomico(resultados / "D401.mrc", "marcas de un examen apartado");
    PreparacionExamen(m_datos, *m_examen).IniciaExamen();
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_FALSE(std::filesystem::exists(resultados / "D401.mrc"));
}

TEST_F(PreparacionPrueba, SinCarpetaDeResultados_AvisaDosVecesYNoAbreElExamen)
{
    Candidato("E500,RAUL,ISC,01/02/2026,0");
    // Without Resultados both save attempts fail. The first gives a warning and the second a plain
    // message.
    std::filesystem::remove_all(m_carpeta / "Trabajo" / "Resultados");
    Inicia();
    EXPECT_EQ(m_mensajes.mensajes(),
              (std::vector<CapturaMensajes::Mensaje>{
                  {TipoMensaje::Advertencia, "No es posible grabar examen en el primer intento. "},
                  {TipoMensaje::Simple, "No es posible grabar examen en segundo intento."}}));
    EXPECT_EQ(m_examen->aperturas, 0);
    // The save is attempted before the bank is loaded, so a failed save leaves the bank empty.
    EXPECT_EQ(m_examen->Reactivo1().Contador(), 0); // the bank is not loaded
}

TEST_F(PreparacionPrueba, NoGrabaNada_NoEscribeArchivoYElExamenConoceLaFicha)
{
    // Set before Candidato, so the setting already holds when the exam is created.
    m_datos.Configuracion.NoGrabaNada = true;
    Candidato("F600,TERE,ISC,01/02/2026,0");
    Inicia();
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_FALSE(std::filesystem::exists(ArchivoExamenDe("F600")));
    EXPECT_EQ(m_examen->Permuta1().Ficha(), "F600");
    EXPECT_EQ(m_examen->Permuta1().TipoExamen(), "1");
}

TEST_F(PreparacionPrueba, Respaldo_EscribeTambienLaCopiaDeRespaldo)
{
    m_datos.Configuracion.Respaldo = true;
    m_datos.Configuracion.Carpetas.CarpetaRespaldo = m_carpeta / "";
    Candidato("G700,PACO,ISC,01/02/2026,0");
    Inicia();
    EXPECT_EQ(m_examen->aperturas, 1);
    // The backup must match the main file byte for byte.
    EXPECT_EQ(LeeArchivoCompleto(m_carpeta / "G700.dat"), LeeArchivoCompleto(ArchivoExamenDe("G700")));
}

TEST_F(PreparacionPrueba, RespaldoQueFalla_NoDetieneElExamen)
{
    m_datos.Configuracion.Respaldo = true;
    m_datos.Configuracion.Carpetas.CarpetaRespaldo = m_carpeta / "no-existe" / "";
    Candidato("G701,PACO,ISC,01/02/2026,0");
    Inicia();
    // A backup folder that does not exist produces no message and does not stop the exam.
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_examen->aperturas, 1);
}

TEST_F(PreparacionPrueba, SinTablaDeExamenes_NoSePuedenCrearLasPermutas)
{
    std::filesystem::remove(m_carpeta / "Datos" / "vardeks5.exf");
    m_datos.Configuracion.CantReactivos = 0;
    Candidato("H800,LUIS,ISC,01/02/2026,0");
    Inicia();
    EXPECT_EQ(m_examen->aperturas, 0);
    // Without its line the exam has no block file and no item count: the sheet cannot be made.
    ASSERT_FALSE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_mensajes.mensajes().back(),
              (CapturaMensajes::Mensaje{TipoMensaje::Simple, "No se puede crear las permutas"}));
    EXPECT_FALSE(std::filesystem::exists(ArchivoExamenDe("H800")));
}

TEST_F(PreparacionPrueba, FichaQueSaleDeSuCarpeta_SeRechazaSinEscribirNada)
{
    // A ficha of ".." would name a path outside Resultados. It is refused with a single Error
    // message, and Resultados stays empty.
    Candidato("..,INTRUSO,ISC,01/02/2026,0");
    Inicia();
    EXPECT_EQ(m_examen->aperturas, 0);
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_TRUE(std::filesystem::is_empty(m_carpeta / "Trabajo" / "Resultados"));
}

TEST_F(PreparacionPrueba, Calificacion_SeLeeDelCampoConfigurado)
{
    // PosicionCalif counts fields from 1, as Campo(1) is the ficha, so 5 reads "8.5" from the
    // record.
    m_datos.Configuracion.PosicionCalif = 5;
    Candidato("J900,MAR,ISC,01/02/2026,8.5");
    Inicia();
    EXPECT_DOUBLE_EQ(m_datos.Candidato.Calificacion, 8.5);
}

TEST_F(PreparacionPrueba, CalificacionQueNoEsNumero_DetieneLaPreparacion)
{
    m_datos.Configuracion.PosicionCalif = 5;
    Candidato("J901,MAR,ISC,01/02/2026,ocho");
    // A grade that is not a number throws ErrorTalvori out of IniciaExamen before the exam is
    // opened.
    EXPECT_THROW(Inicia(), ErrorTalvori);
    EXPECT_EQ(m_examen->aperturas, 0);
}

} // namespace
