// The exam screen's own additions: each answer saved within two seconds on the writer's thread,
// marks for review, and the review of the answers after the results.
#include "PantallaExamenDePrueba.h"
#include "core/datafiles/ArchivoAtomico.h"
#include "core/datafiles/Cp1252.h"
#include "core/datafiles/ResuelveArchivo.h"
#include "core/exam/MarcasRevision.h"
#include "platform/TerminaPrograma.h"
#include "platform/TextoQt.h"
#include "ui/controls/BotonMarca.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"
#include "ui/screens/examen/RevisionDelExamen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>
#include <gtest/gtest.h>

using namespace talvori;
using pruebas::CapturaMensajes;
using pruebas::ExamenDePrueba;

namespace {

// The fixture adds a results screen to the shared exam-screen test base. Settings go through
// Ajustes, and several tests change them after Abre (Marcas before a save, Revision before
// leaving), so a change counts wherever the screens next read it.
class PantallaExamen : public pruebas::PantallaExamenDePrueba
{
protected:
    // This returns a reference into the fixture's live data, not a copy, so an assignment through
    // it reaches the screens that read the same configuration.
    TConfiguracion& Ajustes() { return m_fixture->Datos().Configuracion; }

    // The exam screen, its exit confirmation and its results screen, not shown yet.
    void Abre()
    {
        // CreaPantallas must run first, because the results screen is built from m_examen's answer
        // sheet (Permuta1) and is then handed back to that exam.
        CreaPantallas();
        m_resultados = std::make_unique<TFResult>(m_fixture->Datos(), m_examen->Permuta1());
        // The exam gets a raw pointer only; m_resultados keeps ownership. A second Abre replaces
        // it, and the unique_ptr assignment destroys the earlier results screen.
        m_examen->setPantallaResultados(m_resultados.get());
    }

    // This owns the results screen for the whole test, so the pointer given to the exam stays
    // valid while the exam uses it.
    std::unique_ptr<TFResult> m_resultados;
};

// --- Saving each answer ---

TEST_F(PantallaExamen, CadaRespuestaLlegaAlArchivoANoMasDeDosSegundos)
{
    // The per-answer save is armed only when this setting is on; the next test checks the other
    // cases.
    Ajustes().GrabaAlResponder = true;
    Abre();
    Empieza();
    VeA(1);
    // Letter c is the third option, so question 1 should reach the file as 3.
    Letra('c');
    Tecla(Qt::Key_Right);
    // The click lands at (21,21) inside option button 2 on question 2, giving 2 there. Question 3
    // is never touched and stays 0.
    QTest::mouseClick(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc2")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(21, 21));
    // Right after the answers the save is only pending: the delay has not run out, so the .dat
    // file must not exist yet.
    EXPECT_FALSE(std::filesystem::exists(Archivo(".dat"))) << "grabado antes del plazo";
    EXPECT_TRUE(m_examen->GrabacionPorRespuesta().Pendiente());
    // How soon, to the millisecond, is checked on a simulated clock; here the save must come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return RespuestasDelArchivo().size() == 12; }, 4000));
    const std::vector<int> respuestas = RespuestasDelArchivo();
    EXPECT_EQ(respuestas[0], 3);
    EXPECT_EQ(respuestas[1], 2);
    EXPECT_EQ(respuestas[2], 0);
    // A successful save raises no message at all.
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(PantallaExamen, SinElAjusteOSinGrabacionPeriodicaLaRespuestaEsperaAlMinuto)
{
    // Case false has the setting off with periodic saving every 5; case true has the setting on
    // but Grabar at 0. Neither case may arm a per-answer save.
    for (const bool conGrabar : {false, true}) {
        // A fresh fixture on each pass means the second case starts without the first one's
        // answers or files.
        m_fixture = std::make_unique<ExamenDePrueba>();
        Ajustes().GrabaAlResponder = conGrabar;
        Ajustes().Grabar = conGrabar ? 0 : 5;
        Abre();
        Empieza();
        VeA(1);
        Letra('a');
        // No save is armed, so nothing writes the answer before the next periodic save.
        EXPECT_FALSE(m_examen->GrabacionPorRespuesta().Pendiente()) << conGrabar;
        // processEvents lets any queued timer or completion run once. The file must still be
        // absent.
        QCoreApplication::processEvents();
        EXPECT_FALSE(std::filesystem::exists(Archivo(".dat"))) << conGrabar;
    }
}

// A results folder that cannot be written: the first failed save after an answer says so once;
// more answers fail silently; the periodic save still speaks as it always did.
TEST_F(PantallaExamen, UnaGrabacionFallidaAvisaUnaVezPorRacha)
{
    Ajustes().GrabaAlResponder = true;
    Abre();
    Empieza();
    // Deleting the results folder and writing a plain file at its parent's path means the folder
    // cannot be created again, so every save fails.
    std::filesystem::remove_all(m_fixture->Resultados());
    std::ofstream(m_fixture->Resultados().parent_path()) << "no es carpeta";
    VeA(1);
    Letra('a');
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_mensajes.mensajes().empty(); }, 4000));
    // The expected text is the fixed prefix, then the results folder path, then the ficha, then
    // ".dat".
    EXPECT_EQ(m_mensajes.mensajes()[0].texto,
              "No se pueden grabar los resultados en : " + RutaATexto(m_fixture->Resultados()) +
                  ExamenDePrueba::Ficha + ".dat");
    // A second answer on question 2 belongs to the same failing streak as the first.
    Tecla(Qt::Key_Right);
    Letra('b');
    ASSERT_TRUE(m_examen->GrabacionPorRespuesta().Pendiente());
    // Waiting until nothing is pending shows that the second save was attempted. EsperaGrabaciones
    // then gathers its outcome before the messages are counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_examen->GrabacionPorRespuesta().Pendiente(); }, 4000));
    m_examen->EsperaGrabaciones();
    // The count is still one: a streak warns only once.
    EXPECT_EQ(m_mensajes.mensajes().size(), 1u);
    m_examen->GrabaRespuestas();
    // The explicit GrabaRespuestas, as the periodic save uses it, reports its own failure, which
    // brings the total to two.
    EXPECT_EQ(m_mensajes.mensajes().size(), 2u);
}

// A hundred answers as fast as a key repeats, with saves under way: the keys themselves never
// write (a key that wrote would wait for the disk); the saves reach the file at most once every
// two seconds, and the last one holds every answer.
TEST_F(PantallaExamen, CienRespuestasSeguidasQuedanGrabadasSinQueUnaTeclaEspere)
{
    Ajustes().GrabaAlResponder = true;
    Abre();
    Empieza();
    VeA(1);
    // The elapsed time of the loop sets the upper bound on how many distinct file contents may
    // appear.
    QElapsedTimer reloj;
    reloj.start();
    std::string enDisco;
    int escrituras = 0;
    for (int n = 0; n < 100; ++n) {
        // The letters cycle a to e while the arrows alternate, so answers fall on questions 1 and
        // 2 by turns. The last ones come from n = 98 (d on question 1) and n = 99 (e on question
        // 2).
        Letra(static_cast<char>('a' + n % 5));
        Tecla(n % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        // The whole file is read on every pass. Each change in its content from the previous pass
        // counts as one write seen.
        const std::string ahora =
            std::filesystem::exists(Archivo(".dat")) ? LeeArchivoCompleto(Archivo(".dat")) : std::string();
        escrituras += ahora != enDisco ? 1 : 0;
        enDisco = ahora;
        QTest::qWait(33); // the save's timer and the collection of its outcome run here
    }
    // With PlazoMs at two seconds, a loop taking 3400 ms allows at most 3400 / 2000 + 1 = 2
    // writes.
    EXPECT_LE(escrituras, reloj.elapsed() / GrabacionAlResponder::PlazoMs + 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_examen->GrabacionPorRespuesta().Pendiente(); }, 4000));
    // The last pending save is drained before the file is read, so the final content is the
    // complete one.
    m_examen->EsperaGrabaciones();
    const std::vector<int> respuestas = RespuestasDelArchivo();
    ASSERT_EQ(respuestas.size(), 12u);
    // Positions are 1-based on the answer sheet and 0-based in the vector read from the file.
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(respuestas[static_cast<std::size_t>(p - 1)], m_examen->Permuta1().RespuestaDe(p)) << p;
    }
}

// --- Marks for review ---

TEST_F(PantallaExamen, LaTeclaMYLaBanderaMarcanLaPregunta)
{
    // The flag button and the m key take effect only with this setting; SinElAjusteNoHayMarcas
    // covers the setting off.
    Ajustes().Marcas = true;
    Abre();
    Empieza();
    auto* bandera = Control<BotonMarca>("BtnMarca");
    EXPECT_TRUE(bandera->isVisible());
    VeA(2);
    // One key press must update three views together: the set of marks, the grid cell and the
    // flag's checked state.
    Letra('m');
    EXPECT_TRUE(m_examen->Marcas().Marcada(2));
    EXPECT_TRUE(Malla().Marcada(2));
    EXPECT_TRUE(bandera->isChecked());
    // Clicking the flag toggles the same mark off again.
    QTest::mouseClick(bandera, Qt::LeftButton);
    EXPECT_FALSE(m_examen->Marcas().Marcada(2));
    EXPECT_FALSE(Malla().Marcada(2));
    EXPECT_FALSE(bandera->isChecked());
    // The uppercase key with text "M" marks too, so the check does not depend on the letter's
    // case.
    Tecla(Qt::Key_M, QStringLiteral("M"));
    EXPECT_TRUE(m_examen->Marcas().Marcada(2));
    // The flag follows the question on show.
    Tecla(Qt::Key_Right);
    EXPECT_FALSE(bandera->isChecked());
    Tecla(Qt::Key_Left);
    EXPECT_TRUE(bandera->isChecked());
    // A marked cell keeps its mark when answered.
    Letra('c');
    EXPECT_TRUE(Malla().Marcada(2));
    // Grid values are 0-based, so index 1 is question 2, which now shows answer 3.
    EXPECT_EQ(Malla().Valores()[1], "3");
}

TEST_F(PantallaExamen, SinElAjusteNoHayMarcas)
{
    Abre();
    Empieza();
    // With the setting off the flag is hidden, m is ignored and saving writes no .mrc file.
    EXPECT_TRUE(Control<BotonMarca>("BtnMarca")->isHidden());
    VeA(2);
    Letra('m');
    EXPECT_EQ(m_examen->Marcas().Cantidad(), 0);
    EXPECT_FALSE(Malla().Marcada(2));
    m_examen->GrabaRespuestas();
    EXPECT_FALSE(std::filesystem::exists(Archivo(".mrc")));
}

TEST_F(PantallaExamen, LasMarcasSobrevivenAlReanudarYElArchivoDeExamenNoCambia)
{
    Ajustes().Marcas = true;
    Abre();
    Empieza();
    VeA(2);
    Letra('m');
    Letra('a');
    VeA(5);
    Letra('m');
    // One save writes the answers to .dat and the marks to a separate .mrc file.
    m_examen->GrabaRespuestas();
    const std::string examen = LeeArchivoCompleto(Archivo(".dat"));
    ASSERT_TRUE(std::filesystem::exists(Archivo(".mrc")));

    // The same exam file written without marks is byte for byte the same.
    Ajustes().Marcas = false;
    m_examen->GrabaRespuestas();
    EXPECT_EQ(LeeArchivoCompleto(Archivo(".dat")), examen);
    Ajustes().Marcas = true;

    // A new Abre builds fresh screens. RecuperaRespuestas must run before Empieza so that the
    // marks read back are the ones shown.
    Abre();
    ASSERT_TRUE(m_examen->RecuperaRespuestas());
    Empieza();
    EXPECT_EQ(m_examen->Marcas().Cantidad(), 2);
    for (int p = 1; p <= ExamenDePrueba::Posiciones; ++p) {
        EXPECT_EQ(Malla().Marcada(p), p == 2 || p == 5) << p;
    }
    // The grab renders the grid; its image is discarded, and the sample is taken from the panel.
    Malla().grab();
    GuardaMuestra(*Control<QWidget>("Panel1"), "examen_malla_con_marcas");
}

TEST_F(PantallaExamen, LaConfirmacionDeSalidaCuentaMarcadasYSinContestar)
{
    // Both passes answer and mark the same way. Only the Marcas setting decides whether the
    // summary appears.
    for (const bool marcas : {true, false}) {
        m_fixture = std::make_unique<ExamenDePrueba>();
        Ajustes().Marcas = marcas;
        Abre();
        Empieza();
        VeA(1);
        Letra('a');
        Letra('m');
        VeA(3);
        Letra('m');
        Letra('b');
        QString resumen;
        QString resumenLeido;
        QString descripcion;
        QSize tamano;
        // The callback is queued before Escape opens the confirmation, so it fires while that
        // window is up. It reads the window and then answers N to stay in the exam.
        QTimer::singleShot(0, m_salir.get(), [&] {
            const auto* etiqueta = m_salir->findChild<QLabel*>(QStringLiteral("lblResumen"));
            resumen = etiqueta && etiqueta->isVisible() ? etiqueta->text() : QString();
            resumenLeido = etiqueta && etiqueta->isVisible() ? etiqueta->accessibleName() : QString();
            descripcion = m_salir->accessibleDescription();
            tamano = m_salir->size();
            if (marcas) {
                GuardaMuestra(*m_salir, "examen_confirmacion_con_marcas");
            }
            Tecla(m_salir.get(), Qt::Key_N);
        });
        Tecla(Qt::Key_Escape);
        if (marcas) {
            // Questions 1 and 3 are marked, and 12 − 2 = 10 questions have no answer.
            EXPECT_EQ(resumen, QString::fromUtf8("Marcadas: 2 · Sin contestar: 10"));
            // A screen reader hears the counts once, from their label, with a pause for the dot.
            EXPECT_EQ(resumenLeido, QStringLiteral("Marcadas: 2, Sin contestar: 10"));
            EXPECT_EQ(descripcion, QString::fromUtf8("¿Seguro(a) de querer salir del examen?"));
            // The summary line makes the confirmation 22 pixels taller than the 92 of the plain
            // one.
            EXPECT_EQ(tamano, QSize(279, 114));
        } else {
            EXPECT_TRUE(resumen.isEmpty());
            EXPECT_EQ(descripcion, QString::fromUtf8("¿Seguro(a) de querer salir del examen?"));
            EXPECT_EQ(tamano, QSize(279, 92));
        }
    }
}

// --- Review after the results ---

class Revision : public PantallaExamen
{
protected:
    // Answers: 1 "e" (don't know), 2 "a" (right), 3 "c" (wrong), 4 none, 5 "a".
    void Contesta()
    {
        // Review needs both VerResultados and Revision. Marcas is on so that the mark on question
        // 3 can be checked to stay in place during review.
        Ajustes().VerResultados = true;
        Ajustes().Revision = true;
        Ajustes().Marcas = true;
        Abre();
        Empieza();
        VeA(1);
        Letra('e');
        VeA(2);
        Letra('a');
        VeA(3);
        Letra('c');
        Letra('m');
        VeA(5);
        Letra('a');
    }
    // Leaves the exam with "Si"; then runs each step once the window it needs is up.
    void SaleYLuego(std::vector<std::function<void()>> pasos)
    {
        // The steps are stored, and S is queued to answer the confirmation that Escape opens. The
        // chain of steps starts only after that answer.
        m_pasos = std::move(pasos);
        QTimer::singleShot(0, m_salir.get(), [this] {
            Tecla(m_salir.get(), Qt::Key_S);
            Siguiente();
        });
        Tecla(Qt::Key_Escape);
    }
    void Siguiente()
    {
        // Each step runs 50 ms after the previous one, with the exam as timer context. m_paso
        // advances before the next step is scheduled. An ASSERT that fails inside a step returns
        // only from that lambda, so the chain still goes on.
        if (m_paso < m_pasos.size()) {
            QTimer::singleShot(50, m_examen.get(), [this] {
                m_pasos[m_paso++]();
                Siguiente();
            });
        }
    }
    // The option viewers are found by name, VOpc1 to VOpcN, in the order of the options.
    VisorHtml* Opcion(int k) const
    {
        return m_examen->findChild<VisorHtml*>(QStringLiteral("VOpc%1").arg(k));
    }
    QColor FondoOpcion(int k) const
    {
        // The pixel 3 in from the bottom-right corner is sampled, on the option's background
        // rather than its text.
        const QImage imagen = Opcion(k)->grab().toImage();
        return imagen.pixelColor(imagen.width() - 3, imagen.height() - 3);
    }

    std::vector<std::function<void()>> m_pasos;
    std::size_t m_paso = 0;
};

TEST_F(Revision, ConLaTeclaRSeVenLasRespuestasSinEscribirNada)
{
    Contesta();
    bool vistoEnRevision = false;
    std::string examen;
    SaleYLuego({
        [&] {
            ASSERT_TRUE(m_resultados->isVisible());
            EXPECT_TRUE(m_resultados->findChild<QWidget*>(QStringLiteral("RevisarBtn"))->isVisible());
            // The .dat content is kept before review, so it can be shown later that review wrote
            // nothing.
            examen = LeeArchivoCompleto(Archivo(".dat"));
            // R with text "r" on the results screen opens the review, because the setting is on.
            Tecla(m_resultados.get(), Qt::Key_R, QStringLiteral("r"));
        },
        [&] {
            // Review counts as seen only if the exam is in review and the results screen is
            // hidden, which shows the screens were swapped.
            vistoEnRevision = m_examen->EnRevision() && !m_resultados->isVisible();
            EXPECT_EQ(Control<QLabel>("Lreloj")->text(), QString::fromUtf8("Revisión"));
            EXPECT_TRUE(Malla().EnRevision());
            EXPECT_TRUE(Control<QLabel>("LeyendaRevision")->isVisible());
            EXPECT_TRUE(Control<BotonMarca>("BtnMarca")->isHidden());
            // Position 3: the right option a on green, the candidate's c on red.
            VeA(3);
            EXPECT_EQ(FondoOpcion(1), QColor(30, 112, 52));
            EXPECT_EQ(FondoOpcion(3), QColor(150, 38, 38));
            EXPECT_EQ(FondoOpcion(2), QColor(81, 96, 115));
            // Position 1: the don't-know answer e on amber, the right a on green.
            VeA(1);
            EXPECT_EQ(FondoOpcion(1), QColor(30, 112, 52));
            EXPECT_EQ(FondoOpcion(5), QColor(146, 100, 18));
            VeA(3);
            // Question 3 keeps the candidate's option c selected during review.
            EXPECT_TRUE(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc3"))->Selected());
            // Answering keys, buttons and marks do nothing; the clock stays stopped.
            Letra('b');
            QTest::mouseClick(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc4")), Qt::LeftButton,
                              Qt::NoModifier, QPoint(21, 21));
            Letra('m');
            // Answer 3 on question 3 survives the b key and the click on option 4.
            EXPECT_EQ(m_examen->Permuta1().RespuestaDe(3), 3);
            EXPECT_TRUE(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc3"))->Selected());
            EXPECT_FALSE(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc4"))->Selected());
            // The mark set in Contesta is still there after the m key, because review ignores it.
            EXPECT_TRUE(m_examen->Marcas().Marcada(3));
            EXPECT_FALSE(m_examen->RelojCorriendo());
            EXPECT_FALSE(m_examen->GrabacionPorRespuesta().Pendiente()); // no save armed
            EXPECT_EQ(LeeArchivoCompleto(Archivo(".dat")), examen);
            // Escape leaves review and brings back the results screen.
            Tecla(Qt::Key_Escape);
        },
        [&] {
            // Back on the results, which still end the program when closed.
            EXPECT_TRUE(m_resultados->isVisible());
            // Closing the results ends the program once, which the terminator count checks below.
            m_resultados->close();
        },
    });
    EXPECT_TRUE(vistoEnRevision);
    EXPECT_EQ(m_terminaciones, 1);
}

// Not only by colour: a screen reader hears how each answer went from the grid's cells, the option
// buttons and the words said with the question, and the clock reads as the word it shows.
TEST_F(Revision, UnLectorOyeComoSalioCadaRespuesta)
{
    Contesta();
    const auto nombre = [](QObject* objeto) {
        // Each check reads the accessible name that a screen reader gets, not the visible text.
        return QAccessible::queryAccessibleInterface(objeto)->text(QAccessible::Name);
    };
    const auto opcion = [&](int k) {
        return nombre(m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc%1").arg(k)));
    };
    const auto celda = [&](int n) {
        // Grid cell n is accessible child n − 1.
        return QAccessible::queryAccessibleInterface(&Malla())->child(n - 1)->text(QAccessible::Name);
    };
    SaleYLuego({
        [&] { Tecla(m_resultados.get(), Qt::Key_R, QStringLiteral("r")); },
        [&] {
            ASSERT_TRUE(m_examen->EnRevision());
            EXPECT_EQ(nombre(Control<QLabel>("Lreloj")), QString::fromUtf8("Revisión"));
            EXPECT_EQ(celda(1), QString::fromUtf8("Pregunta 1, no lo sé"));
            EXPECT_EQ(celda(2), QStringLiteral("Pregunta 2, correcta"));
            EXPECT_EQ(celda(3), QStringLiteral("Pregunta 3, incorrecta"));
            EXPECT_EQ(celda(4), QStringLiteral("Pregunta 4, omitida"));
            VeA(3);
            EXPECT_TRUE(opcion(1).endsWith(QStringLiteral(", correcta")));
            EXPECT_TRUE(opcion(3).endsWith(QStringLiteral(", tu respuesta, incorrecta")));
            EXPECT_FALSE(opcion(2).contains(QStringLiteral("correcta")));
            VeA(1);
            EXPECT_TRUE(opcion(5).endsWith(QString::fromUtf8(", tu respuesta, no lo sé")));
            VeA(2);
            EXPECT_TRUE(opcion(1).endsWith(QStringLiteral(", tu respuesta, correcta")));
            const TPermuta& hoja = m_examen->Permuta1();
            // ResumenParaLector builds the spoken summary for a position from the answer sheet
            // alone. It names the right option whenever the answer is not correct.
            EXPECT_EQ(RevisionDelExamen::ResumenParaLector(hoja, 1),
                      QString::fromUtf8("Tu respuesta: e, no lo sé; la correcta es la a."));
            EXPECT_EQ(RevisionDelExamen::ResumenParaLector(hoja, 2),
                      QStringLiteral("Tu respuesta: a, correcta."));
            EXPECT_EQ(RevisionDelExamen::ResumenParaLector(hoja, 3),
                      QStringLiteral("Tu respuesta: c, incorrecta; la correcta es la a."));
            EXPECT_EQ(RevisionDelExamen::ResumenParaLector(hoja, 4),
                      QStringLiteral("Tu respuesta: ninguna, omitida; la correcta es la a."));
            Tecla(Qt::Key_Escape);
        },
        [&] { m_resultados->close(); },
    });
    EXPECT_EQ(m_terminaciones, 1);
}

TEST_F(Revision, LaMallaTieneCuatroAspectosYSeGuardanLasMuestras)
{
    Contesta();
    SaleYLuego({
        [&] {
            QTest::mouseClick(m_resultados->findChild<QAbstractButton*>(QStringLiteral("RevisarBtn")),
                              Qt::LeftButton);
        },
        [&] {
            ASSERT_TRUE(m_examen->EnRevision());
            const QImage malla = Malla().grab().toImage();
            const auto centro = [&](int n) {
                // Cells are 25 px wide and 20 px tall, ten to a row. Cell 3, for example, is
                // sampled at x = 2·25 + 2 = 52, y = 17.
                return malla.pixelColor((n - 1) % 10 * 25 + 2, (n - 1) / 10 * 20 + 17);
            };
            EXPECT_EQ(centro(1), TNmalla::ColorRevision(ClaseRevision::NoSe));
            EXPECT_EQ(centro(2), TNmalla::ColorRevision(ClaseRevision::Correcta));
            EXPECT_EQ(centro(3), TNmalla::ColorRevision(ClaseRevision::Incorrecta));
            EXPECT_EQ(centro(4), TNmalla::ColorRevision(ClaseRevision::Omitida));
            auto* panel = Control<QWidget>("Panel1");
            VeA(1);
            GuardaMuestra(*panel, "revision_no_se");
            VeA(2);
            GuardaMuestra(*panel, "revision_correcta_con_lectura");
            VeA(3);
            GuardaMuestra(*panel, "revision_incorrecta_con_imagen");
            VeA(4);
            GuardaMuestra(*panel, "revision_omitida");
            // Moving away and back gives the grid its state after navigation for this sample.
            Tecla(Qt::Key_Right);
            Tecla(Qt::Key_Left);
            GuardaMuestra(*panel, "revision_omitida_malla");
            // The exit button in review returns to the results screen for its sample.
            QTest::mouseClick(Control<QAbstractButton>("SalirExamenBtn"), Qt::LeftButton);
        },
        [&] {
            GuardaMuestra(*m_resultados, "resultados_con_revisar");
            m_resultados->close();
        },
    });
    EXPECT_EQ(m_terminaciones, 1);
}

TEST_F(Revision, SinElAjusteLaTeclaRCierraComoCualquierOtra)
{
    Contesta();
    // Revision is turned off after Contesta but before leaving, so the results screen reads the
    // setting only when it is shown.
    Ajustes().Revision = false;
    SaleYLuego({
        [&] {
            EXPECT_FALSE(m_resultados->findChild<QWidget*>(QStringLiteral("RevisarBtn"))->isVisible());
            // Without review, R closes the results screen like any other key. That is the one
            // program end counted below.
            Tecla(m_resultados.get(), Qt::Key_R, QStringLiteral("r"));
        },
        [&] {
            EXPECT_FALSE(m_examen->EnRevision());
            m_resultados->close();
        },
    });
    EXPECT_EQ(m_terminaciones, 1);
    EXPECT_FALSE(m_examen->EnRevision());
}

} // namespace
