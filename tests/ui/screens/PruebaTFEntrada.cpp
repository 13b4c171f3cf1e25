/*
 * Tests the entry screen TFEntrada built over the test program folder m_programa: start-up from
 * the configuration file, the search for a ficha, registering new candidates in the encrypted
 * candidate file and the key file, the filters of the text boxes, the help panel and the window's
 * look. EntradaPrueba swaps the program's terminator for a counter and records message boxes in
 * m_mensajes. Abre can be called again after Configura to load new settings into a new screen.
 * Tests type into edtFicha and edtNombre, pick in cbCarrera and release buttons. They then read
 * the candidate file back with the same key used to write it.
 */
#include "EntradaDePrueba.h"
#include "apoyo/CapturaMensajes.h"
#include "apoyo/Hoy.h"
#include "core/datafiles/LineasPlanas.h"
#include "core/exam/GeneradorReloj.h"
#include "core/startup/ExamenDePrueba.h"
#include "core/startup/RegistroNuevo.h"
#include "platform/CajasDeMensaje.h"
#include "platform/FondoConForma.h"
#include "platform/TerminaPrograma.h"
#include "platform/TextoQt.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFEntrada.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

using namespace talvori;
using namespace talvori::pruebas;

namespace {

// The entry screen over a test program folder, shown, with its messages and its end recorded.
class EntradaPrueba : public testing::Test
{
protected:
    // m_terminaciones is declared before m_terminadorAnterior, so the counter exists before the
    // lambda that increments it is installed. The previous terminator is kept so it can be put
    // back.
    EntradaPrueba() : m_terminadorAnterior(CambiaTerminador([this] { ++m_terminaciones; })) {}
    // The destructor restores the earlier terminator, so a counting lambda that holds this fixture
    // never outlives it.
    ~EntradaPrueba() override { CambiaTerminador(std::move(m_terminadorAnterior)); }

    // Creates the screen (loading the settings), activates it and, when asked, gives it an exam screen.
    void Abre(bool conExamen = true)
    {
        // Each call builds a new screen, and the unique_ptr assignment destroys the previous one.
        // The settings written by the latest Configura are therefore the ones loaded.
        m_entrada = std::make_unique<TFEntrada>(m_programa.Programa());
        if (conExamen) {
            // The exam double's result file is Trabajo/Resultados/A100.dat, which the start test
            // checks after Enter.
            auto examen = std::make_unique<ExamenDePrueba>(TPermuta(std::make_unique<GeneradorReloj>(3)),
                                                           m_programa.Trabajo() / "Resultados" / "A100.dat");
            // Only a raw pointer is kept. The screen owns the exam, so m_examen is valid while
            // m_entrada lives.
            m_examen = examen.get();
            m_entrada->setExamenEnPantalla(std::move(examen));
        }
        m_entrada->show();
        // FormActivate is called directly, so the first-activation work and its messages run
        // before Abre returns.
        m_entrada->FormActivate();
    }

    template <typename T> T* Control(const char* nombre) const
    {
        // A missing child fails the test without stopping it and returns null.
        T* control = m_entrada->findChild<T*>(QLatin1String(nombre));
        EXPECT_NE(control, nullptr) << nombre;
        return control;
    }

    QLineEdit* Ficha() const { return Control<QLineEdit>("edtFicha"); }
    QLineEdit* Nombre() const { return Control<QLineEdit>("edtNombre"); }
    QComboBox* Carrera() const { return Control<QComboBox>("cbCarrera"); }
    QLabel* Etiqueta(const char* nombre) const { return Control<QLabel>(nombre); }
    // isHidden reads the widget's own flag, so the answer does not depend on whether the window is
    // mapped on screen.
    bool Visible(const char* nombre) const { return !Control<QWidget>(nombre)->isHidden(); }
    // Continuing counts as offered only when both the button and its label are shown.
    bool ContinuarVisible() const { return Visible("BtnInicia") && Visible("lblContinuar"); }

    void Suelta(const char* boton) const
    {
        // The buttons are 42 pixels square, so (20,20) is inside. Only a release is sent, which is
        // enough for these buttons to act.
        QTest::mouseRelease(Control<QWidget>(boton), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    }

    void Busca(const char* ficha) const
    {
        // Busca clears the box before typing, so any earlier ficha does not mix into the new one.
        Ficha()->clear();
        QTest::keyClicks(Ficha(), QString::fromUtf8(ficha));
        QTest::keyClick(Ficha(), Qt::Key_Return);
    }

    // Registers a candidate typed now, choosing the carrera at `indice` when the list is offered.
    void Registra(const char* ficha, const char* nombre, int indice = -1) const
    {
        Busca(ficha);
        QTest::keyClicks(Nombre(), QString::fromUtf8(nombre));
        // An indice of −1 leaves the list as it is, for the cases where the carrera is hidden or
        // fixed.
        if (indice >= 0) {
            Carrera()->setCurrentIndex(indice);
        }
        Suelta("BtnInicia");
    }

    std::filesystem::path ArchivoFichas() const { return m_programa.Trabajo() / "vardeks2.exf"; }

    // A candidate file already holding these records.
    void Candidatos(const Lineas& registros) const
    {
        // The working folder is created first, because the encrypted file is written inside it.
        std::filesystem::create_directories(m_programa.Trabajo());
        GrabaEncriptado(ArchivoFichas(), ProgramaDePrueba::ClaveDatos, registros);
    }

    Lineas Fichas() const
    {
        Lineas lineas;
        // The candidate file is read with ProgramaDePrueba::ClaveDatos, the same key Candidatos
        // writes with.
        LeeEncriptado(ArchivoFichas(), ProgramaDePrueba::ClaveDatos, lineas);
        return lineas;
    }

    // This is today's date in the form that registration writes into each record.
    static std::string Hoy() { return pruebas::Hoy(); }

    ProgramaDePrueba m_programa;
    CapturaMensajes m_mensajes;
    int m_terminaciones = 0;
    Terminador m_terminadorAnterior;
    std::unique_ptr<TFEntrada> m_entrada;
    ExamenDePrueba* m_examen = nullptr;
};

// --- Start-up ---

TEST_F(EntradaPrueba, SinArchivoDeConfiguracion_ArrancaConLosTitulosDelDisenio)
{
    // No Configura call here, so the screen starts without a configuration file.
    Abre();
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(m_terminaciones, 0);
    EXPECT_EQ(m_entrada->MensajeInicio(), "");
    EXPECT_EQ(Etiqueta("lblNombre")->text(), QStringLiteral("Nombre :"));
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Salir"));
    EXPECT_FALSE(Visible("BtnTutor")); // every setting false: no help
    // The window takes the outline of its mask picture: the corners are cut away.
    const QRegion forma = m_entrada->mask();
    EXPECT_FALSE(forma.contains(QPoint(0, 0)));
    EXPECT_FALSE(forma.contains(QPoint(636, 478)));
    EXPECT_TRUE(forma.contains(QPoint(318, 240)));
    // The working folder of the zero institution still exists, with its results folder.
    EXPECT_TRUE(std::filesystem::is_directory(m_entrada->Datos().Configuracion.Carpetas.CarpetaResultados));
}

// Each case either edits configuration keys through cambios or, when ilegible is set, replaces the
// file. The expected text in mensaje is UTF-8.
struct CasoArranque
{
    const char* nombre;
    std::map<std::string, std::string> cambios;
    bool ilegible; // vardeks1.exf is there but cannot be read
    const char* mensaje;
};

class ArranqueFallido : public EntradaPrueba, public testing::WithParamInterface<CasoArranque>
{};

TEST_P(ArranqueFallido, MuestraElMensajeAlActivarseYTermina)
{
    const CasoArranque& caso = GetParam();
    if (caso.ilegible) {
        // A folder with the configuration file's name makes it unreadable.
        std::filesystem::create_directories(m_programa.Programa() / "vardeks1.exf");
    } else {
        m_programa.Configura(caso.cambios);
    }
    Abre();
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(m_mensajes.textosUtf8()[0], caso.mensaje);
    EXPECT_EQ(m_terminaciones, 1);
    m_entrada->FormActivate(); // a later activation shows nothing again
    EXPECT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_terminaciones, 1);
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "the hourglass stays until the end";
}

// The test names come from each case's nombre. A foreign or missing stamp gives the version
// message; a value with a decimal comma or an unreadable file gives the unrecognised-file message.
INSTANTIATE_TEST_SUITE_P(
    Configuraciones, ArranqueFallido,
    testing::Values(CasoArranque{"SelloAjeno",
                                 {{"AUTENTIFICA/SELLO", "ZZ99"}},
                                 false,
                                 "El archivo de configuración no pertenece a esta versión."},
                    CasoArranque{"SinSello",
                                 {{"AUTENTIFICA/SELLO", ""}},
                                 false,
                                 "El archivo de configuración no pertenece a esta versión."},
                    CasoArranque{"MediaConComaDecimal",
                                 {{"RESULTADOS/MED_PREPA", "8,5"}},
                                 false,
                                 "No se reconoce el archivo de configuración. "},
                    CasoArranque{
                        "ArchivoIlegible", {}, true, "No se reconoce el archivo de configuración. "}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EntradaPrueba, OtraInstitucion_TieneSuPropiaCarpetaYSuArchivoDeFichasVacio)
{
    m_programa.Configura();
    Abre();
    // The first registration goes into the default institution's candidate file.
    Registra("A100", "ANA", 0);
    ASSERT_EQ(Fichas().size(), 1u);

    // Changing INSTITUCION moves the screen to another working folder. Appending "" gives the
    // expected path a trailing separator.
    m_programa.Configura({{"CONFIGURACION/INSTITUCION", "OTRA"}});
    Abre();
    EXPECT_EQ(m_entrada->Datos().Configuracion.Carpetas.CarpetaTrabajo, m_programa.Trabajo("OTRA") / "");
    Busca("A100");
    // In the other folder A100 is unknown, so the search opens the name box for a new
    // registration.
    EXPECT_TRUE(Visible("edtNombre") && Nombre()->isEnabled()) << "la ficha no está en la otra institución";
}

TEST_F(EntradaPrueba, CarpetaDeTrabajoImposible_AvisaYTerminaAlActivarse)
{
    m_programa.Configura();
    // The application-data folder lies under a plain file: no level of the working folder can be made.
    GrabaArchivoAtomico(m_programa.Casa() / "archivo", "");
    // XDG_DATA_HOME is pointed beneath that file, which is where Qt looks for the application-data
    // folder on Linux.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((m_programa.Casa() / "archivo" / "datos").string()));
    Abre();
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0],
              (CapturaMensajes::Mensaje{TipoMensaje::Advertencia,
                                        "Error: No se puede crear el directorio de trabajo temporal"}));
    EXPECT_EQ(m_terminaciones, 1);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "QUENDAL"))
        << "no working folder where the program was started";
}

TEST_F(EntradaPrueba, PrimeraActivacion_EntregaLaConfiguracionUnaSolaVez)
{
    // The question and option counts from the configuration must reach both the answer sheet and
    // the question viewer.
    m_programa.Configura({{"PERMUTA/CANT_REACTIVOS", "15"}, {"PERMUTA/CANT_OPCIONES", "4"}});
    Abre();
    EXPECT_EQ(m_examen->Permuta1().Total_Reactivos(), 15);
    EXPECT_EQ(m_examen->Permuta1().CantOpciones(), 4);
    EXPECT_EQ(m_examen->Reactivo1().CantOpciones(), 4);
    EXPECT_EQ(m_examen->Permuta1().Clave(), ProgramaDePrueba::ClaveDatos);
    EXPECT_EQ(Control<VisorHtml>("VisorInst")->Texto(), "<B>Escribe tu ficha</B>");
    EXPECT_EQ(Control<VisorHtml>("Visor1")->Texto(),
              "<CENTER><FONT COLOR=\"#FFD24A\"><B>Leyenda de prueba</B></FONT></CENTER>");
    EXPECT_EQ(Control<VisorHtml>("Visor2")->Texto(), "<B>Ayuda de prueba</B><BR>Escribe tu ficha.");
    EXPECT_TRUE(Visible("BtnTutor"));
    EXPECT_EQ(Etiqueta("LblTutor")->text(), QStringLiteral("Ayuda"));

    // The value is changed after the first activation. A second activation that reloaded the
    // settings would set it back to 4.
    m_examen->Permuta1().setCantOpciones(5);
    m_entrada->FormActivate();
    EXPECT_EQ(m_examen->Permuta1().CantOpciones(), 5) << "una segunda activación no repite el trabajo";
}

TEST_F(EntradaPrueba, SinTextoDeAyuda_MuestraElErrorYSigue)
{
    m_programa.Configura();
    // Without tutor.txt the help text cannot load. The error is shown, but the program does not
    // end.
    std::filesystem::remove(m_programa.Datos() / "tutor.txt");
    Abre();
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_EQ(m_terminaciones, 0);
}

// --- Searching ---

TEST_F(EntradaPrueba, FichaVacia_PideTeclearla)
{
    m_programa.Configura();
    Abre();
    QTest::keyClick(Ficha(), Qt::Key_Return);
    // Messages are compared in Cp1252, so the accented text is converted before comparing.
    EXPECT_EQ(m_mensajes.mensajes(),
              (std::vector<CapturaMensajes::Mensaje>{
                  {TipoMensaje::Informacion, Utf8ACp1252("Teclea el número de ficha ")}}));
    EXPECT_TRUE(std::filesystem::exists(ArchivoFichas())) << "the search creates the empty candidate file";
}

TEST_F(EntradaPrueba, FichaNoEncontradaSinCaptura_LoDice)
{
    // With capture off, an unknown ficha only gets the not-found notice, and the name box stays
    // disabled.
    m_programa.Configura({{"CONTROL/PUEDE_CAPTURAR", "FALSE"}});
    Abre();
    Busca("X1");
    EXPECT_EQ(m_mensajes.mensajes(), (std::vector<CapturaMensajes::Mensaje>{
                                         {TipoMensaje::Informacion, "No se encuentra la ficha. "}}));
    EXPECT_FALSE(Nombre()->isEnabled());
}

TEST_F(EntradaPrueba, FichaEncontrada_MuestraSusCamposYLaCarrera)
{
    m_programa.Configura();
    // Record fields are ficha, name, carrera code, date and a trailing 0. MED is shown as
    // Medicina.
    Candidatos({"A100,JUAN PEREZ,MED,01/02/2026,0"});
    Abre();
    Busca("A100");
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(Control<VisorHtml>("Visor")->Texto(),
              "<B><FONT COLOR=\"00FF01\">Ficha </B></FONT>A100<BR></FONT>\r\n"
              "<B><FONT COLOR=\"00FF01\">Nombre </B></FONT>JUAN PEREZ<BR></FONT>\r\n"
              "<B><FONT COLOR=\"00FF01\">Carrera </B></FONT>Medicina<BR>\r\n"
              "<B><FONT COLOR=\"00FF01\">Fecha </B></FONT>01/02/2026<BR></FONT>");
    EXPECT_EQ(m_entrada->Datos().Candidato.TipoExamen, "1");
    EXPECT_EQ(m_entrada->Datos().Candidato.NombreCarrera, "Medicina");
    EXPECT_TRUE(ContinuarVisible());
    // After a ficha is found, the box locks and the search button hides.
    EXPECT_TRUE(Ficha()->isReadOnly()); // UNA_FICHA defaults to on
    EXPECT_FALSE(Visible("BtnBusca"));
}

TEST_F(EntradaPrueba, SinUnaFicha_EditarLaFichaEscondeElBotonYVolverAEllaLoMuestra)
{
    m_programa.Configura({{"CONTROL/UNA_FICHA", "FALSE"}});
    Candidatos({"A100,JUAN,ISC,01/02/2026,0"});
    Abre();
    Busca("A100");
    ASSERT_TRUE(ContinuarVisible());
    EXPECT_FALSE(Ficha()->isReadOnly());
    // Backspace turns A100 into A10, which is no longer the ficha shown, so continuing is
    // withdrawn. Typing 0 restores A100 and brings it back.
    QTest::keyClick(Ficha(), Qt::Key_Backspace);
    EXPECT_FALSE(ContinuarVisible());
    QTest::keyClicks(Ficha(), QStringLiteral("0"));
    EXPECT_TRUE(ContinuarVisible());
    QTest::keyClick(Ficha(), Qt::Key_Return); // searches again instead of starting
    EXPECT_EQ(m_examen->aperturas, 0);
}

TEST_F(EntradaPrueba, ConUnaFicha_EnterIniciaElExamen)
{
    m_programa.Configura();
    Candidatos({"A100,JUAN,ISC,01/02/2026,0"});
    Abre();
    Busca("A100");
    QTest::keyClick(Ficha(), Qt::Key_Return);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    // With UNA_FICHA on, a second Enter opens the exam once, for the ficha shown.
    EXPECT_EQ(m_examen->aperturas, 1);
    EXPECT_EQ(m_examen->fichaMostrada, "A100");
    EXPECT_TRUE(std::filesystem::exists(m_programa.Trabajo() / "Resultados" / "A100.dat"));
}

// --- What the boxes refuse ---

TEST_F(EntradaPrueba, LaFichaRechazaSignosTecleadosPegadosYSoltados)
{
    Abre();
    // Only letters and digits are kept; spaces and signs are dropped whether typed, pasted or
    // inserted.
    QTest::keyClicks(Ficha(), QStringLiteral("1-2 3.4_5/6"));
    EXPECT_EQ(Ficha()->text(), QStringLiteral("123456"));
    Ficha()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a/b\\c:d*e"));
    Ficha()->paste();
    EXPECT_EQ(Ficha()->text(), QStringLiteral("abcde"));
    Ficha()->clear();
    // The Ñ is a letter and stays; the tab, the symbol and the # go.
    Ficha()->insert(QStringLiteral("Ñu\t\u263A#9")); // what a drop inserts
    EXPECT_EQ(Ficha()->text(), QStringLiteral("Ñu9"));
    Ficha()->clear();
    // A 16-character paste is cut to its first 10 characters.
    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
    Ficha()->paste();
    EXPECT_EQ(Ficha()->text(), QStringLiteral("0123456789"));
}

TEST_F(EntradaPrueba, ElNombreRechazaLaComa)
{
    m_programa.Configura();
    Abre();
    Busca("N1");
    // The candidate records separate their fields with commas, as the records here show, so a
    // comma is dropped from the name.
    QTest::keyClicks(Nombre(), QStringLiteral("PEREZ, JUAN"));
    EXPECT_EQ(Nombre()->text(), QStringLiteral("PEREZ JUAN"));
    Nombre()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("A,B,C"));
    Nombre()->paste();
    EXPECT_EQ(Nombre()->text(), QStringLiteral("ABC"));
}

TEST_F(EntradaPrueba, ElNombreNoEmpiezaConAlmohadillaTecleadaPegadaNiSoltada)
{
    m_programa.Configura();
    Abre();
    Busca("N2");
    QTest::keyClicks(Nombre(), QStringLiteral("#1 JUAN"));
    EXPECT_EQ(Nombre()->text(), QStringLiteral("1 JUAN"));
    Nombre()->clear();
    // The leading "##" is removed as a whole, but the # inside the name stays.
    QGuiApplication::clipboard()->setText(QStringLiteral("##ANA #2"));
    Nombre()->paste();
    EXPECT_EQ(Nombre()->text(), QStringLiteral("ANA #2")) << "dentro del nombre se queda";
    Nombre()->clear();
    Nombre()->insert(QStringLiteral("#LUZ")); // what a drop inserts
    EXPECT_EQ(Nombre()->text(), QStringLiteral("LUZ"));
    // Deleting what stood before a "#" does not leave it first.
    Nombre()->setText(QStringLiteral("A#B"));
    Nombre()->setCursorPosition(1);
    QTest::keyClick(Nombre(), Qt::Key_Backspace);
    EXPECT_EQ(Nombre()->text(), QStringLiteral("B"));
}

TEST_F(EntradaPrueba, RegistroDeUnNombreConAlmohadilla_SeLeeDeVueltaComoSeEscribio)
{
    m_programa.Configura();
    Abre();
    // Typing "#1 Juan" stores "1 Juan". Index 2 is ADM, whose name is compared in Cp1252 because
    // it is accented.
    Registra("4401", "#1 Juan", 2);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(Fichas(), Lineas{"4401,1 Juan,ADM," + Hoy() + ",0"});
    EXPECT_EQ(m_entrada->Datos().Fichas1.Campo(2), "1 Juan");
    EXPECT_EQ(m_entrada->Datos().Candidato.NombreCarrera, Utf8ACp1252("Administración"));
}

// --- Registration ---

TEST_F(EntradaPrueba, Registro_AgregaLaFichaGrabaLaLlaveYLaMuestra)
{
    m_programa.Configura();
    Abre();
    // An unknown ficha switches the screen to registration: the labels change, the viewer hides
    // and the three carreras are offered.
    Busca("B200");
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Registrar"));
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Cancelar"));
    EXPECT_FALSE(Visible("Visor"));
    EXPECT_EQ(Carrera()->count(), 3);
    EXPECT_FALSE(ContinuarVisible());
    QTest::keyClicks(Nombre(), QStringLiteral("LUZ"));
    // A name alone does not allow registering; a carrera must be chosen too.
    EXPECT_FALSE(ContinuarVisible()) << "sin carrera elegida";
    Carrera()->setCurrentIndex(1);
    EXPECT_TRUE(ContinuarVisible());
    Suelta("BtnInicia");

    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_EQ(Fichas(), Lineas{"B200,LUZ,MED," + Hoy() + ",0"});
    // The key file holds the carrera code first, then the same record written to the candidate
    // file.
    EXPECT_EQ(LeeLineasPlanas(m_programa.Casa() / "llave.txt"),
              (Lineas{"MED", "B200,LUZ,MED," + Hoy() + ",0"}));
    // The registered carrera becomes the fixed carrera for the rest of the session.
    EXPECT_EQ(m_entrada->Datos().Configuracion.CarreraFija, "MED");
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Continuar"));
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Salir"));
    EXPECT_TRUE(Visible("Visor"));
    EXPECT_FALSE(Nombre()->isEnabled());
    EXPECT_TRUE(ContinuarVisible());
    EXPECT_EQ(m_entrada->Datos().Candidato.NombreCarrera, "Medicina");
}

TEST_F(EntradaPrueba, RegistroConListaCompanera_AgregaElCodigoDeLaMismaPosicion)
{
    // A two-field companion list is given through DATO4. Line k of it goes with the carrera at
    // index k − 1.
    GrabaEncriptado(m_programa.Datos() / "turnos.exf", ProgramaDePrueba::ClaveDatos,
                    {"T1,Matutino", "T2,Vespertino", "T3,Nocturno"});
    m_programa.Configura({{"DATOS/DATO4", "Turno,turnos.exf"}});
    Abre();
    Registra("K100", "IVAN", 1);
    // Index 1 is MED, so the list's second line gives T2, which is written after the carrera code.
    EXPECT_EQ(Fichas(), Lineas{"K100,IVAN,MED,T2," + Hoy() + ",0"});
}

TEST_F(EntradaPrueba, RegistroSinListas_FichaNombreFechaYCero)
{
    // DATO3 names a carrera field with no list file, so no list is shown.
    m_programa.Configura({{"DATOS/DATO3", "Carrera"}});
    Abre();
    Busca("C300");
    EXPECT_TRUE(Carrera()->isHidden());
    QTest::keyClicks(Nombre(), QStringLiteral("EVA"));
    EXPECT_FALSE(ContinuarVisible()) << "sin lista ni carrera única no se puede registrar";

    m_programa.Configura({{"DATOS/DATO3", "Carrera"}, {"CONTROL/SOLO_UNA_CARRERA", "TRUE"}});
    Abre();
    // With SOLO_UNA_CARRERA the record is written with no carrera field at all.
    Registra("C300", "EVA");
    EXPECT_EQ(Fichas(), Lineas{"C300,EVA," + Hoy() + ",0"});
}

TEST_F(EntradaPrueba, SoloUnaCarrera_RegistraLaCarreraFijaYLuegoLaNueva)
{
    m_programa.Configura({{"CONTROL/SOLO_UNA_CARRERA", "TRUE"}, {"CONTROL/CARRERA_FIJA", "adm"}});
    Abre();
    Busca("D400");
    EXPECT_TRUE(Carrera()->isHidden());
    EXPECT_TRUE(Etiqueta("lblCarrera")->isHidden());
    QTest::keyClicks(Nombre(), QStringLiteral("SOL"));
    EXPECT_TRUE(ContinuarVisible());
    Suelta("BtnInicia");
    // The fixed carrera is written exactly as configured, in lower case.
    EXPECT_EQ(Fichas(), Lineas{"D400,SOL,adm," + Hoy() + ",0"});
}

TEST_F(EntradaPrueba, SoloUnaCarreraSinCarreraFija_OfreceTodaLaListaYRegistraLaPrimera)
{
    m_programa.Configura({{"CONTROL/SOLO_UNA_CARRERA", "TRUE"}});
    Abre();
    Registra("D401", "SOL");
    // With no fixed carrera, the first in the list, ISC, is registered.
    EXPECT_EQ(Fichas(), Lineas{"D401,SOL,ISC," + Hoy() + ",0"});
    Suelta("BtnSalir"); // ends the program: a candidate is shown
    EXPECT_EQ(m_terminaciones, 1);
}

TEST_F(EntradaPrueba, NoGrabaNada_NoEscribeLaLlave)
{
    m_programa.Configura({{"CONTROL/NOGRABANADA", "TRUE"}});
    Abre();
    Registra("E500", "RAUL", 2);
    // NOGRABANADA still appends the record; only the key file is skipped.
    EXPECT_EQ(Fichas(), Lineas{"E500,RAUL,ADM," + Hoy() + ",0"});
    EXPECT_FALSE(std::filesystem::exists(m_programa.Casa() / "llave.txt"));
}

TEST_F(EntradaPrueba, LlaveQueNoSePuedeGrabar_LaFichaQuedaRegistradaUnaVezYSeDiceQueFallo)
{
    m_programa.Configura();
    Abre();
    // A folder with the key file's name makes writing that file fail.
    std::filesystem::create_directories(m_programa.Casa() / "llave.txt"); // a folder in its place
    Registra("F600", "TERE", 0);
    EXPECT_EQ(m_mensajes.mensajes(),
              (std::vector<CapturaMensajes::Mensaje>{
                  {TipoMensaje::Advertencia,
                   Utf8ACp1252("Los datos quedaron registrados, pero no se puede grabar el archivo ") +
                       (m_programa.Casa() / "llave.txt").string() +
                       Utf8ACp1252(" para los otros programas del laboratorio. ")}}));
    EXPECT_EQ(Fichas(), Lineas{"F600,TERE,ISC," + Hoy() + ",0"});
    // Shown as registered: pressing the button again starts the exam instead of appending again.
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Continuar"));
    EXPECT_TRUE(Visible("Visor"));
    EXPECT_TRUE(ContinuarVisible());
    Suelta("BtnInicia");
    // The second press must not append a duplicate record.
    EXPECT_EQ(Fichas().size(), 1u);
}

TEST_F(EntradaPrueba, ListaCompaneraCorta_LoDiceNoGrabaNadaYSigueRegistrando)
{
    GrabaEncriptado(m_programa.Datos() / "turnos.exf", ProgramaDePrueba::ClaveDatos,
                    {"T1,Matutino", "T2,Vespertino"});
    m_programa.Configura({{"DATOS/DATO4", "Turno,turnos.exf"}});
    Abre();
    Registra("K101", "IVAN", 2);
    EXPECT_EQ(m_mensajes.mensajes(),
              (std::vector<CapturaMensajes::Mensaje>{
                  {TipoMensaje::Error,
                   Utf8ACp1252("La lista turnos.exf no tiene la línea 3, la que corresponde a la "
                               "carrera elegida: no se registraron los datos. ")}}));
    // Nothing is written anywhere, and the screen stays in registration, so another carrera can be
    // chosen.
    EXPECT_TRUE(Fichas().empty());
    EXPECT_FALSE(std::filesystem::exists(m_programa.Casa() / "llave.txt"));
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Registrar")) << "sigue registrando";
    // Another carrera, with its line in both lists, registers.
    Carrera()->setCurrentIndex(1);
    Suelta("BtnInicia");
    EXPECT_EQ(Fichas(), Lineas{"K101,IVAN,MED,T2," + Hoy() + ",0"});
}

TEST_F(EntradaPrueba, Cancelar_VuelveABuscarConLosTitulosDeAntes)
{
    m_programa.Configura();
    Abre();
    Busca("G700");
    // Cancelling during registration returns to the search without ending the program.
    Suelta("BtnSalir");
    EXPECT_EQ(m_terminaciones, 0);
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Salir"));
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Continuar"));
    EXPECT_TRUE(Ficha()->isEnabled());
    EXPECT_FALSE(Nombre()->isEnabled());
    EXPECT_TRUE(Visible("Visor"));
    EXPECT_TRUE(Visible("BtnBusca"));
    EXPECT_FALSE(ContinuarVisible());
}

// --- Help ---

TEST_F(EntradaPrueba, AyudaDuranteElRegistro_GuardaAparteLosTitulos)
{
    m_programa.Configura();
    Abre();
    Busca("H800");
    // While the help is open, the exit button reads Cerrar and only closes the help. Registration
    // titles are kept aside and come back after it.
    Suelta("BtnTutor");
    EXPECT_TRUE(Visible("Visor2"));
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Cerrar"));
    EXPECT_FALSE(Visible("BtnTutor"));
    Suelta("BtnSalir"); // closes the help only
    EXPECT_FALSE(Visible("Visor2"));
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Cancelar"));
    EXPECT_TRUE(Visible("BtnTutor"));
    Suelta("BtnSalir"); // cancels the registration
    EXPECT_EQ(Etiqueta("lblSalir")->text(), QStringLiteral("Salir"));
    EXPECT_EQ(Etiqueta("lblContinuar")->text(), QStringLiteral("Continuar"));
    EXPECT_EQ(m_terminaciones, 0);
}

TEST_F(EntradaPrueba, ContinuarConLaAyudaAbierta_LaCierra)
{
    m_programa.Configura();
    Candidatos({"A100,JUAN,ISC,01/02/2026,0"});
    Abre();
    Busca("A100");
    Suelta("BtnTutor");
    EXPECT_FALSE(ContinuarVisible());
    // Continua with the help open only closes the help; the exam is not opened.
    m_entrada->Continua();
    EXPECT_FALSE(Visible("Visor2"));
    EXPECT_TRUE(ContinuarVisible());
    EXPECT_EQ(m_examen->aperturas, 0);
}

// --- How it looks ---

QString CarpetaMuestras()
{
    // The sample folder comes from the compile-time macro and is created on every call before
    // being returned.
    QDir().mkpath(QStringLiteral(TALVORI_CARPETA_MUESTRAS));
    return QStringLiteral(TALVORI_CARPETA_MUESTRAS);
}

TEST_F(EntradaPrueba, Aspecto_VentanaConFormaYControlesEnSuLugar)
{
    m_programa.Configura();
    Candidatos({"A100,JUAN PEREZ LOPEZ,MED,01/02/2026,0"});
    Abre();
    EXPECT_EQ(m_entrada->size(), QSize(637, 479));
    EXPECT_TRUE(m_entrada->windowFlags() & Qt::FramelessWindowHint);
    const auto* fondo = Control<FondoConForma>("image1");
    EXPECT_EQ(fondo->geometry(), QRect(0, 0, 637, 479));
    EXPECT_FALSE(fondo->Forma().isEmpty());
    EXPECT_FALSE(fondo->Forma().contains(QPoint(636, 5))) << "the top right corner lies outside the outline";
    EXPECT_TRUE(fondo->Forma().contains(QPoint(600, 200))) << "the buttons' wing is inside";
    // These are the expected positions and sizes of the controls, in pixels, within the 637 × 479
    // window.
    const std::pair<const char*, QRect> lugares[] = {
        {"edtFicha", {24, 29, 73, 25}},    {"BtnBusca", {112, 24, 42, 42}},
        {"Visor", {19, 72, 462, 113}},     {"edtNombre", {28, 100, 437, 21}},
        {"cbCarrera", {28, 150, 437, 22}}, {"VisorInst", {19, 184, 462, 169}},
        {"Visor1", {19, 352, 462, 104}},   {"Visor2", {18, 17, 463, 441}},
        {"BtnInicia", {588, 171, 42, 42}}, {"BtnTutor", {587, 209, 42, 42}},
        {"BtnSalir", {587, 252, 42, 42}},  {"lblContinuar", {503, 184, 75, 19}},
        {"LblTutor", {503, 224, 75, 19}},  {"lblSalir", {503, 260, 75, 19}},
    };
    for (const auto& [nombre, lugar] : lugares) {
        EXPECT_EQ(Control<QWidget>(nombre)->geometry(), lugar) << nombre;
    }
    // The three round buttons share one set of button images.
    EXPECT_EQ(Control<TBtnCool>("BtnTutor")->Botones(), Control<TBtnCool>("BtnInicia")->Botones());
    EXPECT_EQ(Control<TBtnCool>("BtnSalir")->Botones(), Control<TBtnCool>("BtnInicia")->Botones());

    Busca("A100");
    // save returns false if the image could not be written, so each sample is checked.
    EXPECT_TRUE(m_entrada->grab().save(CarpetaMuestras() + QStringLiteral("/entrada_candidato.png")));

    // A new screen with UNA_FICHA off is built for the registration and help samples.
    m_programa.Configura({{"CONTROL/UNA_FICHA", "FALSE"}});
    Abre();
    Busca("B200");
    QTest::keyClicks(Nombre(), QStringLiteral("MARIA LUISA GOMEZ"));
    Carrera()->setCurrentIndex(0);
    EXPECT_TRUE(m_entrada->grab().save(CarpetaMuestras() + QStringLiteral("/entrada_registro.png")));
    Suelta("BtnTutor");
    EXPECT_TRUE(m_entrada->grab().save(CarpetaMuestras() + QStringLiteral("/entrada_ayuda.png")));
}

TEST_F(EntradaPrueba, LasFilasDeLaListaDeCarrerasMiden16Pixeles)
{
    m_programa.Configura();
    Abre();
    Busca("B201");
    ASSERT_EQ(Carrera()->count(), 3);
    Carrera()->showPopup();
    QAbstractItemView* lista = Carrera()->view();
    // Rows are measured only after the popup window is exposed, once its layout has run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    for (int fila = 0; fila < 3; ++fila) {
        EXPECT_EQ(lista->visualRect(lista->model()->index(fila, 0)).height(), 16) << fila;
    }
    EXPECT_TRUE(
        lista->window()->grab().save(CarpetaMuestras() + QStringLiteral("/entrada_lista_carreras.png")));
    Carrera()->hidePopup();
}

} // namespace

TEST_F(EntradaPrueba, TituloDeLaInstitucion_EnLaVentanaYEnSusMensajes)
{
    // The institution's title is used both for the window and for the message box title.
    m_programa.Configura({{"INTERFACE/TITULO", "Instituto Norte"}});
    Abre();
    EXPECT_EQ(m_entrada->windowTitle(), QStringLiteral("Instituto Norte"));
    EXPECT_EQ(TituloDeMensajes(), QStringLiteral("Instituto Norte"));
    // The message title is process-wide state, so it is set back for the tests that follow.
    PonTituloDeMensajes(QStringLiteral("Demo Oficial del TALVORI"));
}
