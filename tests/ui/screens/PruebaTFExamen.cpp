/*
 * These tests drive the exam screen TFExamen and its exit confirmation TFSalir with real Qt key
 * and mouse events, then check what shows, what is stored in Permuta1 and what is written to the
 * exam file. Every TFExamenPrueba test starts from an opened exam at its start screen, with the
 * clock stopped and no question shown. Its helpers turn cell numbers into click points and read
 * the saved sheet back. Parameterized suites cover arrow and Enter moves and the confirmation's
 * keys. ConResultados attaches a results screen, and MuestraPantalla saves pictures of the panel
 * for a person to compare.
 */
#include "PantallaExamenDePrueba.h"
#include "core/exam/GrabaRespuestas.h"
#include "platform/CargaRecurso.h"
#include "platform/FondoConForma.h"
#include "platform/TerminaPrograma.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"
#include "ui/screens/TFExamen.h"
#include "ui/screens/TFResult.h"
#include "ui/screens/TFSalir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <optional>

using namespace talvori;
using pruebas::CapturaMensajes;
using pruebas::ExamenDePrueba;

namespace {

// Base fixture for the exam screen. After SetUp, m_examen has been built and started, but no
// question is shown yet.
class TFExamenPrueba : public pruebas::PantallaExamenDePrueba
{
protected:
    void SetUp() override
    {
        // The base setup runs first; Abre then builds and starts the screens from what it
        // prepared.
        PantallaExamenDePrueba::SetUp();
        Abre();
    }

    // Builds the screens and starts the exam. Tests that replace m_fixture, or that want to reopen
    // after saving, call it again.
    void Abre()
    {
        CreaPantallas();
        Empieza();
    }

    // Finds the round answer button NOpc1 to NOpc5 by object name, so k runs from 1 to 5. A name
    // that does not match gives a null pointer.
    TBtnCool* Opcion(int k) const { return m_examen->findChild<TBtnCool*>(QStringLiteral("NOpc%1").arg(k)); }
    void ClicCelda(int n)
    {
        // Cell n is 1-based and laid out row by row, and the click lands 5 px inside its top-left
        // corner. With 10 columns of 25 by 20 px, cell 12 is clicked at (1*25+5, 1*20+5) = (30,
        // 25).
        const QPoint centro((n - 1) % Malla().Columnas() * Malla().AnchoBoton() + 5,
                            (n - 1) / Malla().Columnas() * Malla().LargoBoton() + 5);
        QTest::mouseClick(&Malla(), Qt::LeftButton, Qt::NoModifier, centro);
    }
    void ClicOpcion(int k, Qt::MouseButton boton = Qt::LeftButton)
    {
        // (21, 21) is the centre of the 42 by 42 round button. The button argument lets a right
        // click be tested as well.
        QTest::mouseClick(Opcion(k), boton, Qt::NoModifier, QPoint(21, 21));
    }
    // Answers the exit confirmation with a key once it shows.
    void ContestaSalida(Qt::Key tecla)
    {
        // Must be armed before the key or click that opens the confirmation. The zero-delay timer
        // only fires once an event loop runs with the confirmation up. Only a release is sent,
        // because TFSalir answers on release (see ContestaAlSoltarLaTecla).
        QTimer::singleShot(0, m_salir.get(), [this, tecla] {
            QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
            QApplication::sendEvent(m_salir.get(), &suelta);
        });
    }
    // Checks only that the candidate's .dat file exists, not what it holds.
    bool ArchivoGrabado() const { return std::filesystem::exists(Archivo(".dat")); }
    int MinutosDelArchivo() const
    {
        TPermuta leida;
        // Returns -1 when the sheet cannot be read. std::stoi throws if Tiempo() is not numeric,
        // and that fails the test.
        return LeeHojaDelArchivo(leida) ? std::stoi(leida.Tiempo()) : -1;
    }
    // Whether the exam file says the exam ended.
    std::optional<bool> TerminadoSegunElArchivo() const
    {
        TPermuta leida;
        // An unreadable file gives nullopt, so EXPECT_EQ(..., false) fails apart from a file that
        // says the exam is still open.
        return LeeHojaDelArchivo(leida) ? std::optional<bool>(leida.Terminado()) : std::nullopt;
    }
};

// --- Opening and presenting ---

TEST_F(TFExamenPrueba, AlAbrirMuestraElTextoDeInicioYElRelojParado)
{
    EXPECT_EQ(Texto("Lreloj"), QStringLiteral("00:00:00"));
    // The candidate's number shows padded to ten digits, the same name the saved file gets in
    // UnArchivoDanadoNoRecuperaNadaNiCambiaLaMalla.
    EXPECT_EQ(Texto("LFicha"), QStringLiteral("0000000042"));
    EXPECT_FALSE(m_examen->RelojCorriendo());
    EXPECT_NE(Control<VisorHtml>("Visor")->Texto().find("Para iniciar, presiona uno de los botones"),
              std::string::npos);
    // No answer button can be pressed until a question is shown.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(Opcion(k)->isEnabled());
    }
    EXPECT_FALSE(m_examen->HayPregunta());
}

// A message box may be the active window when the exam opens: it is the entry screen that goes.
TEST_F(TFExamenPrueba, AlAbrirEscondeLaPantallaDeEntradaYNoLaVentanaActiva)
{
    QWidget entrada;
    entrada.show();
    QWidget caja;
    caja.show();
    // The second window is made active, to check that opening the exam hides the entry screen and
    // not whichever window has focus.
    QApplication::setActiveWindow(&caja);
    ASSERT_EQ(QApplication::activeWindow(), &caja);
    // A separate screen from the fixture, so the entry screen can be set before AbreExamen runs.
    std::unique_ptr<TFExamen> examen = m_fixture->CreaPantalla();
    examen->setPantallaEntrada(&entrada);
    examen->AbreExamen();
    EXPECT_TRUE(examen->isVisible());
    EXPECT_FALSE(entrada.isVisible());
    EXPECT_TRUE(caja.isVisible());
}

TEST_F(TFExamenPrueba, ElPanelQuedaCentradoYCadaControlEnSuLugar)
{
    const QWidget* panel = Control<QWidget>("Panel1");
    EXPECT_EQ(panel->size(), QSize(639, 513));
    // The panel is centred from the window size. At 1024 by 768 it lands at (512-320, 384-270) =
    // (192, 114).
    EXPECT_EQ(panel->pos(), QPoint(m_examen->width() / 2 - 320, m_examen->height() / 2 - 270));
    const struct
    {
        const char* nombre;
        QRect lugar;
    } lugares[] = {
        {"Visor", {27, 10, 310, 159}},
        {"VOpc1", {63, 168, 274, 70}},
        {"VOpc5", {63, 430, 274, 35}},
        {"NOpc1", {20, 167, 42, 42}},
        {"NOpc5", {20, 424, 42, 42}},
        {"lblSel", {501, 432, 36, 14}},
        {"Lreloj", {552, 432, 61, 25}},
        {"LFicha", {512, 451, 99, 22}},
        {"BtnTexto", {364, 429, 42, 42}},
        {"BtnImg", {406, 429, 42, 42}},
        {"BtnAudio", {448, 429, 42, 42}},
        {"VisorTexto", {364, 9, 260, 383}},
        {"Shape3", {368, 392, 257, 17}},
        {"ColorTexto2Btn", {384, 392, 22, 19}},
        {"PregAntBtn", {16, 480, 161, 25}},
        {"PregSigBtn", {184, 480, 161, 25}},
        {"SalirExamenBtn", {360, 480, 273, 25}},
        {"BtnCool1", {621, 1, 16, 16}},
    };
    for (const auto& l : lugares) {
        // Streaming the name tells which control is out of place when a check fails.
        EXPECT_EQ(Control<QWidget>(l.nombre)->geometry(), l.lugar) << l.nombre;
    }
    // The grid lies in its scrolling frame, at 369,11 of the panel.
    EXPECT_EQ(Malla().mapTo(panel, QPoint(0, 0)), QPoint(369, 11));
    // Here the frame is exactly the grid's size. The 1000-cell test shows it being capped instead.
    EXPECT_EQ(Control<QWidget>("MarcoMalla")->geometry(), QRect(QPoint(369, 11), Malla().size()));
    // Shown, the panel has its plain backdrop, decoded at the first showing.
    EXPECT_EQ(Control<FondoConForma>("Image1")->Fondo().size(), QSize(640, 480));
    // The eight round buttons share NOpc1's strip.
    for (const char* nombre : {"NOpc3", "BtnTexto", "BtnAudio"}) {
        // Three of the round buttons are compared with NOpc1's Botones() as a sample.
        EXPECT_EQ(Control<TBtnCool>(nombre)->Botones(), Opcion(1)->Botones()) << nombre;
    }
}

TEST_F(TFExamenPrueba, PidePantallaCompletaYCentraElPanelEnElTamanoQueRecibe)
{
    EXPECT_TRUE(m_examen->isFullScreen());
    const QWidget* panel = Control<QWidget>("Panel1");
    // A desktop that leaves a 32-px panel on screen, or one that grants the full screen only after
    // showing the window: the panel follows the size the window actually gets.
    for (const QSize tamano : {QSize(1024, 736), QSize(1366, 768), QSize(1024, 768)}) {
        // processEvents delivers the resize, so the screen re-centres the panel before its
        // position is read.
        m_examen->resize(tamano);
        QCoreApplication::processEvents();
        EXPECT_EQ(m_examen->size(), tamano);
        // For 1024 by 736 the panel must sit at (192, 98), 16 px higher than at 1024 by 768.
        EXPECT_EQ(panel->pos(), QPoint(tamano.width() / 2 - 320, tamano.height() / 2 - 270))
            << tamano.width() << "x" << tamano.height();
    }
}

TEST_F(TFExamenPrueba, UnaMallaDeMilCeldasSeDesplazaSinTaparElRelojNiLaFicha)
{
    // 1000 cells with 999 enabled and cell 999 current. These are set directly on the grid, not
    // through answers.
    Malla().setNoBotones(1000);
    Malla().setHabilitados(999);
    Malla().setCeldaActual(999); // as a resumed exam sets it
    // Hiding and showing the grid, then grabbing the window, makes the layout and scrolling run
    // before they are measured.
    Malla().hide();
    Malla().show();
    m_examen->grab();
    const QWidget* marco = Control<QWidget>("MarcoMalla");
    // 1000 cells at 10 per row give 100 rows of 20 px, so the grid is 250 by 2000.
    EXPECT_EQ(Malla().size(), QSize(250, 2000)) << "cells of 25 x 20";
    // The frame is capped at 19 rows (380 px), and 10 px of width is left for the scroll bar, so
    // it ends above the clock and the number.
    EXPECT_EQ(marco->geometry(), QRect(369, 11, 260, 380)) << "19 rows and the scroll bar";
    for (const char* nombre :
         {"lblSel", "Lreloj", "LFicha", "BtnTexto", "BtnImg", "BtnAudio", "ColorTexto1Btn"}) {
        EXPECT_FALSE(marco->geometry().intersects(Control<QWidget>(nombre)->geometry())) << nombre;
    }
    // Cell 999 is column (998 % 10) = 8 and row 998 / 10 = 99, at grid point (200, 1980). Mapped
    // into the frame, it must lie inside the visible 250 by 380.
    const QPoint celda999 = Malla().mapTo(marco, QPoint(8 * 25, 99 * 20));
    EXPECT_TRUE(QRect(0, 0, 250, 380).contains(QRect(celda999, QSize(25, 20))))
        << "scrolled to the current cell";
}

TEST_F(TFExamenPrueba, EnterAlInicioMuestraLaPosicion1YArrancaElReloj)
{
    // From the start screen, Enter shows position 1 and starts the clock. All five options are
    // enabled and none is marked.
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 1);
    EXPECT_TRUE(m_examen->RelojCorriendo());
    EXPECT_TRUE(m_examen->HayPregunta());
    EXPECT_NE(Control<VisorHtml>("Visor")->Texto().find("Pregunta 1."), std::string::npos);
    EXPECT_EQ(Control<VisorHtml>("VOpc3")->Texto(), "Pregunta 1 op 3");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(Opcion(k)->isEnabled());
        EXPECT_FALSE(Opcion(k)->Selected());
    }
}

TEST_F(TFExamenPrueba, ElClicEnUnaOpcionContestaYLaCeldaSeVeContestadaAlInstante)
{
    ClicCelda(10);
    // The canvas copy taken before answering lets the test see that the cell is repainted.
    const QImage antes = Malla().Lienzo().copy();
    ClicOpcion(2);
    // A right click answers too and replaces the earlier answer. Only the last option stays
    // marked, in black, while the others keep white.
    ClicOpcion(3, Qt::RightButton);
    EXPECT_TRUE(Opcion(3)->Selected());
    EXPECT_EQ(Opcion(3)->ColorFont(), QColor(Qt::black));
    EXPECT_FALSE(Opcion(2)->Selected());
    EXPECT_EQ(Opcion(2)->ColorFont(), QColor(Qt::white));
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(10), 3);
    // Valores is 0-based, so position 10 is index 9, and it holds the answer as text.
    EXPECT_EQ(Malla().Valores()[9], "3");
    // The cell was drawn again at once: its number turned from the unanswered colour to yellow.
    EXPECT_NE(Malla().Lienzo(), antes);
}

TEST_F(TFExamenPrueba, LaTeclaCContestaComoElClic)
{
    ClicCelda(10);
    // Letters A to E answer options 1 to 5 in either case: 'C' gives 3 and 'e' later gives 5.
    Letra('C');
    EXPECT_TRUE(Opcion(3)->Selected());
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(10), 3);
    EXPECT_EQ(Malla().Valores()[9], "3");
    Letra('e');
    EXPECT_FALSE(Opcion(3)->Selected());
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(10), 5);
    // Shown again, the answer is marked.
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Right);
    EXPECT_TRUE(Opcion(5)->Selected());
    EXPECT_EQ(Opcion(5)->ColorFont(), QColor(Qt::black));
}

// Alt, Ctrl, Super and Meta with a letter are shortcuts: they neither answer nor open an aid.
TEST_F(TFExamenPrueba, UnaLetraConAltSuperOMetaNoContestaNiAbreAyudas)
{
    // Sends a press and a release with the given text and modifiers straight to the exam window.
    const auto conModificador = [this](Qt::Key tecla, const QString& texto,
                                       Qt::KeyboardModifiers modificadores) {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, modificadores, texto);
        QApplication::sendEvent(m_examen.get(), &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, modificadores, texto);
        QApplication::sendEvent(m_examen.get(), &suelta);
    };
    // Ctrl is in the list as well, and so is Alt with Shift.
    const Qt::KeyboardModifiers atajos[] = {Qt::AltModifier, Qt::MetaModifier, Qt::ControlModifier,
                                            Qt::AltModifier | Qt::ShiftModifier};
    // Position 2 has a reading text, which a plain T would hide.
    VeA(2); // a reading text: T would toggle it
    ASSERT_TRUE(Visible("VisorTexto"));
    for (const Qt::KeyboardModifiers modificadores : atajos) {
        SCOPED_TRACE(static_cast<int>(modificadores));
        conModificador(Qt::Key_A, QStringLiteral("a"), modificadores);
        conModificador(Qt::Key_E, QStringLiteral("e"), modificadores);
        conModificador(Qt::Key_T, QStringLiteral("t"), modificadores);
        // With any of these modifiers, position 2 stays unanswered and its text stays shown.
        EXPECT_EQ(m_examen->Permuta1().RespuestaDe(2), 0);
        EXPECT_FALSE(Opcion(1)->Selected());
        EXPECT_FALSE(Opcion(5)->Selected());
        EXPECT_TRUE(Visible("VisorTexto"));
    }
    // Shift still types a capital, and a plain letter answers.
    conModificador(Qt::Key_T, QStringLiteral("T"), Qt::ShiftModifier);
    EXPECT_FALSE(Visible("VisorTexto"));
    conModificador(Qt::Key_D, QStringLiteral("D"), Qt::ShiftModifier);
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(2), 4);
    conModificador(Qt::Key_B, QStringLiteral("b"), Qt::NoModifier);
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(2), 2);
}

// Ctrl+Alt+Right on a desktop where it switches nothing reaches the window: it is a shortcut, not
// a move, and neither is Enter with Ctrl or Alt.
TEST_F(TFExamenPrueba, UnaFlechaOEnterConAltCtrlOSuperNoMueveNiAbre)
{
    // Same as the lambda above, but without text, since arrows and Enter carry none.
    const auto conModificador = [this](Qt::Key tecla, Qt::KeyboardModifiers modificadores) {
        QKeyEvent pulsa(QEvent::KeyPress, tecla, modificadores);
        QApplication::sendEvent(m_examen.get(), &pulsa);
        QKeyEvent suelta(QEvent::KeyRelease, tecla, modificadores);
        QApplication::sendEvent(m_examen.get(), &suelta);
    };
    // Ctrl+Enter on the start screen must not show position 1.
    conModificador(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(m_examen->HayPregunta()) << "Ctrl+Enter started the exam";
    VeA(2);
    const Qt::KeyboardModifiers atajos[] = {Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier,
                                            Qt::ControlModifier, Qt::MetaModifier,
                                            Qt::MetaModifier | Qt::ShiftModifier};
    for (const Qt::KeyboardModifiers modificadores : atajos) {
        SCOPED_TRACE(static_cast<int>(modificadores));
        // Each key under each modifier set keeps position 2 shown and its reading text open.
        for (const Qt::Key tecla : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}) {
            conModificador(tecla, modificadores);
            EXPECT_EQ(Mostrada(), 2);
            EXPECT_TRUE(Visible("VisorTexto"));
        }
    }
    // Shift and the keypad still move.
    conModificador(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Mostrada(), 3);
    // The keypad flag alone counts as a plain key: Left moves from 3 back to 2.
    conModificador(Qt::Key_Left, Qt::KeypadModifier);
    EXPECT_EQ(Mostrada(), 2);
}

TEST_F(TFExamenPrueba, UnaLetraTrasElegirUnaCeldaSinPreguntaNoHaceNada)
{
    VeA(7);
    ClicCelda(15); // beyond the 12 positions in use: CeldaPulsada becomes 0
    EXPECT_EQ(Malla().CeldaPulsada(), 0);
    // With no question cell pressed, the letter is dropped: position 7 stays unanswered.
    Letra('c');
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(7), 0);
    EXPECT_FALSE(Opcion(3)->Selected());
}

TEST_F(TFExamenPrueba, ElClicEnUnaCeldaMuestraSuPosicion)
{
    ClicCelda(9);
    // Clicking a cell at the start both shows that position and starts the clock.
    EXPECT_EQ(Mostrada(), 9);
    EXPECT_TRUE(m_examen->RelojCorriendo());
}

// --- Navigation ---

struct CasoNavegacion
{
    // The case name becomes the test's name.
    const char* nombre;
    // With 0, the key is pressed on the start screen without any VeA call.
    int desde; // 0: the start of the exam
    Qt::Key tecla;
    // The position expected afterwards. 0 means nothing is shown.
    int llega;
};

class NavegacionPrueba : public TFExamenPrueba, public testing::WithParamInterface<CasoNavegacion>
{};

TEST_P(NavegacionPrueba, LlegaALaPosicion)
{
    const CasoNavegacion& c = GetParam();
    if (c.desde > 0) {
        // Moves to the starting position first, so the key acts from there.
        VeA(c.desde);
    }
    Tecla(c.tecla);
    EXPECT_EQ(Mostrada(), c.llega);
}

// The cases use 12 positions in use and rows of ten. Up from 11 gives 1, and Down from 3 stays at
// 3 because 13 is not in use. Left and Right stop at 1 and 12. Enter keeps 9.
INSTANTIATE_TEST_SUITE_P(Teclas, NavegacionPrueba,
                         testing::Values(CasoNavegacion{"DerechaAlInicio", 0, Qt::Key_Right, 1},
                                         CasoNavegacion{"AbajoAlInicio", 0, Qt::Key_Down, 10},
                                         CasoNavegacion{"IzquierdaAlInicio", 0, Qt::Key_Left, 0},
                                         CasoNavegacion{"ArribaAlInicio", 0, Qt::Key_Up, 0},
                                         CasoNavegacion{"IzquierdaEnLa1", 1, Qt::Key_Left, 1},
                                         CasoNavegacion{"DerechaEnLaUltima", 12, Qt::Key_Right, 12},
                                         CasoNavegacion{"AbajoSinCeldaDebajo", 3, Qt::Key_Down, 3},
                                         CasoNavegacion{"ArribaDesdeLa11", 11, Qt::Key_Up, 1},
                                         CasoNavegacion{"EnterRepiteLaActual", 9, Qt::Key_Enter, 9}),
                         [](const testing::TestParamInfo<CasoNavegacion>& info) {
                             // gtest needs these names to be unique and made of letters, digits or
                             // underscores, which is why the case names are plain words.
                             return std::string(info.param.nombre);
                         });

TEST_F(TFExamenPrueba, LosBotonesDeNavegacionActuanComoLasFlechas)
{
    // From the start, "next" shows 1 just as Right does.
    QTest::mouseClick(Control<QAbstractButton>("PregSigBtn"), Qt::LeftButton);
    EXPECT_EQ(Mostrada(), 1);
    QTest::mouseClick(Control<QAbstractButton>("PregSigBtn"), Qt::LeftButton);
    EXPECT_EQ(Mostrada(), 2);
    QTest::mouseClick(Control<QAbstractButton>("PregAntBtn"), Qt::LeftButton);
    // Two presses of "previous" from 2 stop at 1, just as Left does at 1.
    QTest::mouseClick(Control<QAbstractButton>("PregAntBtn"), Qt::LeftButton);
    EXPECT_EQ(Mostrada(), 1);
}

// Keyboard only: Tab reaches the buttons as they read, with a focus mark; Enter or Space presses
// the one reached, and any other key of the exam gives the keyboard back to the question.
TEST_F(TFExamenPrueba, TabLlegaALosBotonesYEnterOEspacioLosPulsan)
{
    // Focus exists only in the active window, so the test waits for it before reading focusWidget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_examen.get()));
    const auto enFoco = [] {
        const QWidget* foco = QApplication::focusWidget();
        return foco != nullptr ? foco->objectName() : QString();
    };
    // Sends the key to whatever has focus, or to the exam window when nothing does, the way a real
    // keyboard would.
    const auto pulsa = [&](Qt::Key tecla, const QString& texto = {}) {
        QWidget* foco = QApplication::focusWidget();
        Tecla(foco != nullptr ? foco : m_examen.get(), tecla, texto);
    };
    EXPECT_EQ(enFoco(), QStringLiteral("FExamen"));
    pulsa(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 1);
    VeA(2); // with a reading text, whose colour buttons show
    auto* siguiente = Control<QAbstractButton>("PregSigBtn");
    const QImage sinMarca = siguiente->grab().toImage();
    QStringList recorrido;
    // Nine Tabs go round the eight buttons once and wrap back to the first colour button.
    for (int k = 0; k < 9; ++k) {
        pulsa(Qt::Key_Tab);
        recorrido << enFoco();
        if (k == 0) {
            // Saves a picture after the first Tab, so a person can see the focus mark on a colour
            // button.
            GuardaMuestra(*Control<QWidget>("Panel1"), "examen_foco_en_boton_de_color");
        }
    }
    EXPECT_EQ(recorrido, (QStringList{QStringLiteral("ColorTexto1Btn"), QStringLiteral("ColorTexto2Btn"),
                                      QStringLiteral("ColorTexto3Btn"), QStringLiteral("ColorTexto4Btn"),
                                      QStringLiteral("BtnTexto"), QStringLiteral("PregAntBtn"),
                                      QStringLiteral("PregSigBtn"), QStringLiteral("SalirExamenBtn"),
                                      QStringLiteral("ColorTexto1Btn")}));
    // From ColorTexto1Btn, two Backtabs go back through SalirExamenBtn to PregSigBtn.
    pulsa(Qt::Key_Backtab);
    pulsa(Qt::Key_Backtab);
    ASSERT_EQ(enFoco(), QStringLiteral("PregSigBtn"));
    // The focused button must draw differently from the picture taken before any focus.
    EXPECT_NE(siguiente->grab().toImage(), sinMarca);

    // Enter and then Space each press the focused button, moving 2 to 3 to 4, and focus stays on
    // it.
    pulsa(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 3);
    pulsa(Qt::Key_Space);
    EXPECT_EQ(Mostrada(), 4);
    EXPECT_EQ(enFoco(), QStringLiteral("PregSigBtn"));
    // An arrow is the exam's: the question has the keyboard again, and Enter is the exam's too (it
    // shows the question on show, without pressing "Siguiente pregunta").
    pulsa(Qt::Key_Right);
    EXPECT_EQ(Mostrada(), 5);
    EXPECT_EQ(enFoco(), QStringLiteral("FExamen"));
    EXPECT_EQ(siguiente->grab().toImage(), sinMarca);
    pulsa(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 5);
    // So is a letter: it answers, not the button.
    pulsa(Qt::Key_Backtab);
    // From the exam window, Backtab reaches the last button in the chain.
    ASSERT_EQ(enFoco(), QStringLiteral("SalirExamenBtn"));
    pulsa(Qt::Key_C, QStringLiteral("c"));
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(5), 3);
    EXPECT_EQ(enFoco(), QStringLiteral("FExamen"));
    // Enter on "Salir del demo" asks to leave, as its click does.
    pulsa(Qt::Key_Backtab);
    // Armed first, because pressing Enter on the button opens the confirmation and waits there. S
    // confirms it.
    ContestaSalida(Qt::Key_S);
    pulsa(Qt::Key_Return);
    // Confirming ends the program exactly once.
    EXPECT_EQ(m_terminaciones, 1);
}

TEST_F(TFExamenPrueba, LaVentanaNoSeCierraYF1NoHaceNada)
{
    // close() returns false: the window refuses to close.
    EXPECT_FALSE(m_examen->close());
    EXPECT_TRUE(m_examen->isVisible());
    Tecla(Qt::Key_F1);
    // F1 neither shows a position nor raises any message.
    EXPECT_EQ(Mostrada(), 0);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// --- Reading aids ---

TEST_F(TFExamenPrueba, ElTextoDeLecturaSeAbreConSusBotonesYEnterSoloLoCierra)
{
    // Position 2 replaces the grid with its reading text. Its colour buttons, its frame and the
    // text button are shown and enabled.
    VeA(2);
    EXPECT_TRUE(Visible("VisorTexto"));
    EXPECT_FALSE(Visible("Nmalla1"));
    EXPECT_TRUE(Visible("ColorTexto1Btn"));
    EXPECT_TRUE(Visible("Shape3"));
    EXPECT_TRUE(Control<TBtnCool>("BtnTexto")->isEnabled());
    const std::string texto = Control<VisorHtml>("VisorTexto")->Texto();
    // rfind with a start of 0 checks that the text begins with this prefix.
    EXPECT_EQ(texto.rfind("<FONT SIZE=\"3\">\r\n<P><B>Lectura", 0), 0u) << texto;
    EXPECT_EQ(Control<QPushButton>("ColorTexto3Btn")->toolTip(),
              QString::fromUtf8("Cambiar el color y tamaño del texto"));

    // Enter only hides the text and brings back the grid. The shown position stays 2, and a second
    // Enter opens the text again.
    Tecla(Qt::Key_Return);
    EXPECT_FALSE(Visible("VisorTexto"));
    EXPECT_FALSE(Visible("ColorTexto1Btn"));
    EXPECT_TRUE(Visible("Nmalla1"));
    EXPECT_EQ(Mostrada(), 2);
    Tecla(Qt::Key_Return);
    EXPECT_TRUE(Visible("VisorTexto")); // shown again
    // T toggles the text in either case, and moving to another position closes it.
    Letra('t');
    EXPECT_FALSE(Visible("VisorTexto"));
    Letra('T');
    EXPECT_TRUE(Visible("VisorTexto"));
    Tecla(Qt::Key_Right);
    EXPECT_FALSE(Visible("VisorTexto"));
    EXPECT_EQ(Mostrada(), 3);
}

TEST_F(TFExamenPrueba, LosBotonesDeColorCambianElTextoYSeRecuerdan)
{
    VeA(2);
    // The first colour button rewrites the passage at size 4 with a vertical scroll bar, and the
    // size is kept as "4".
    QTest::mouseClick(Control<QPushButton>("ColorTexto1Btn"), Qt::LeftButton);
    VisorHtml* visor = Control<VisorHtml>("VisorTexto");
    EXPECT_EQ(visor->Texto().rfind("<FONT SIZE=4><P><B>Lectura", 0), 0u) << visor->Texto();
    EXPECT_EQ(visor->ScrollBars(), VisorHtml::Barras::Vertical);
    EXPECT_EQ(m_examen->TamanoTexto(), "4");
    // Up and Down scroll the text and do not move in the grid.
    visor->verticalScrollBar()->setValue(0);
    ASSERT_GT(visor->verticalScrollBar()->maximum(), 0) << "el texto de prueba cabe sin desplazarlo";
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Mostrada(), 2);
    EXPECT_TRUE(Visible("VisorTexto"));
    EXPECT_GT(visor->verticalScrollBar()->value(), 0);
    // While the text can scroll, Up and Down move the text and never change the shown position.
    Tecla(Qt::Key_Up);
    EXPECT_EQ(visor->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Mostrada(), 2);
    // The fourth button gives a light grey background, black letters and size 2.
    QTest::mouseClick(Control<QPushButton>("ColorTexto4Btn"), Qt::LeftButton);
    EXPECT_EQ(visor->DefBackground(), QColor(234, 234, 234));
    EXPECT_EQ(visor->DefFontColor(), QColor(Qt::black));
    // The text fits at the small size: no bar shows.
    EXPECT_FALSE(visor->verticalScrollBar()->isVisible());
    EXPECT_EQ(m_examen->TamanoTexto(), "2");
    // Without a scroll bar Down moves on; the next reading text keeps size 2.
    Tecla(Qt::Key_Down);
    EXPECT_EQ(Mostrada(), 12);
    Tecla(Qt::Key_Up);
    // Up returns to 2, Left goes to 1, the second Left stays at 1, and Right shows 2 again with
    // its text rebuilt.
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Right);
    ASSERT_EQ(Mostrada(), 2);
    // The stored size 2 is used when the passage is rebuilt.
    EXPECT_EQ(visor->Texto().rfind("<FONT SIZE=\"2\">", 0), 0u);
}

TEST_F(TFExamenPrueba, ElAvisoDelTextoSeDaUnaSolaVezYSeQuitaAlNavegar)
{
    VeA(2);
    EXPECT_TRUE(m_examen->AvisoPendiente()); // asked for, waiting 300 ms
    EXPECT_FALSE(m_examen->AvisoVisible());
    // Called directly instead of waiting for the timer, so the hint shows at once.
    m_examen->TiempoDeAviso();
    EXPECT_TRUE(m_examen->AvisoVisible());
    EXPECT_EQ(m_examen->TextoAviso(), QStringLiteral("Presiona este botón para ocultar o mostrar el texto."));
    // Moving away hides the hint. Coming back leaves none pending, because the text's hint is
    // given only once.
    Tecla(Qt::Key_Left);
    EXPECT_FALSE(m_examen->AvisoVisible());
    Tecla(Qt::Key_Right);
    EXPECT_FALSE(m_examen->AvisoPendiente()); // no second hint for the text
}

TEST_F(TFExamenPrueba, LaImagenDelProgramaTomaElDisenoAnchoYSeAlternaConUnClic)
{
    // Position 3 has a picture shown in the wide layout: the grid is hidden, the question and
    // option viewers narrow, and Shape2 frames the picture.
    VeA(3);
    const QLabel* imagen = Control<QLabel>("ImagenR");
    EXPECT_TRUE(Visible("ImagenR"));
    EXPECT_FALSE(Visible("Nmalla1"));
    EXPECT_EQ(imagen->size(), QSize(286, 251));
    EXPECT_EQ(imagen->pos(), QPoint(332, 84));
    EXPECT_TRUE(Visible("Shape2"));
    EXPECT_FALSE(Visible("Shape1"));
    EXPECT_EQ(Control<VisorHtml>("Visor")->width(), 274);
    EXPECT_EQ(Control<VisorHtml>("VOpc4")->width(), 238);
    EXPECT_TRUE(Control<TBtnCool>("BtnImg")->isEnabled());
    // Stacking: the reading text above the picture, the picture above its frame and the grid.
    const QObjectList& orden = Control<QWidget>("Panel1")->children();
    // For sibling widgets, later children() are drawn on top, so a higher index means stacked
    // above.
    EXPECT_GT(orden.indexOf(Control<QWidget>("VisorTexto")), orden.indexOf(Control<QWidget>("ImagenR")));
    EXPECT_GT(orden.indexOf(Control<QWidget>("ImagenR")), orden.indexOf(Control<QWidget>("Shape2")));
    EXPECT_GT(orden.indexOf(Control<QWidget>("Shape2")), orden.indexOf(&Malla()));
    EXPECT_TRUE(m_examen->AvisoPendiente());
    m_examen->TiempoDeAviso();
    EXPECT_TRUE(m_examen->AvisoVisible());
    EXPECT_EQ(m_examen->TextoAviso(),
              QStringLiteral("Presiona este botón para ocultar o mostrar la imagen."));

    // Clicking the picture hides it, brings back the grid, widens the question viewer to 310 and
    // clears the hint. Then 'i' shows it again.
    QTest::mouseClick(Control<QLabel>("ImagenR"), Qt::LeftButton);
    EXPECT_FALSE(Visible("ImagenR"));
    EXPECT_TRUE(Visible("Nmalla1"));
    EXPECT_FALSE(m_examen->AvisoVisible());
    EXPECT_EQ(Control<VisorHtml>("Visor")->width(), 310);
    Letra('i');
    EXPECT_TRUE(Visible("ImagenR"));
    EXPECT_FALSE(Visible("Nmalla1"));
}

TEST_F(TFExamenPrueba, LaImagenDeArchivoSeLeeEnMinusculasSinAviso)
{
    // Position 4's picture comes from a file and sits at a different spot inside Shape1. The
    // viewer keeps its full width, no hint is queued and no message is raised.
    ClicCelda(4);
    EXPECT_TRUE(Visible("ImagenR"));
    EXPECT_EQ(Control<QLabel>("ImagenR")->pos(), QPoint(418, 134));
    EXPECT_TRUE(Visible("Shape1"));
    EXPECT_EQ(Control<VisorHtml>("Visor")->width(), 310);
    EXPECT_FALSE(m_examen->AvisoPendiente());
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(TFExamenPrueba, ElSonidoSeTocaHastaTresVecesPorPregunta)
{
    VeA(5);
    TBtnCool* audio = Control<TBtnCool>("BtnAudio");
    // On failure, the first captured message is printed to show why the audio button is off.
    ASSERT_TRUE(audio->isEnabled()) << (m_mensajes.textosUtf8().empty() ? "" : m_mensajes.textosUtf8()[0]);
    // Each S plays the sound and adds one to the cell's play count, for up to three plays.
    for (int vez = 1; vez <= 3; ++vez) {
        Letra('s');
        EXPECT_EQ(Malla().Visitas(5), vez);
        EXPECT_TRUE(audio->isEnabled());
    }
    // A fourth press counts nothing and disables the button. It stays disabled after leaving and
    // coming back to position 5.
    Letra('S');
    EXPECT_EQ(Malla().Visitas(5), 3);
    EXPECT_FALSE(audio->isEnabled());
    Tecla(Qt::Key_Left);
    Tecla(Qt::Key_Right);
    EXPECT_FALSE(audio->isEnabled());
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

TEST_F(TFExamenPrueba, LasTeclasDeAyudaNoHacenNadaConSuBotonDeshabilitado)
{
    // Position 1 has no aids, so their keys change nothing and count no play.
    VeA(1);
    Letra('t');
    Letra('i');
    Letra('s');
    EXPECT_FALSE(Visible("VisorTexto"));
    EXPECT_FALSE(Visible("ImagenR"));
    EXPECT_TRUE(Visible("Nmalla1"));
    EXPECT_EQ(Malla().Visitas(1), 0);
}

TEST_F(TFExamenPrueba, ElTextoFaltanteSeAvisaYLaPreguntaSigue)
{
    VeA(6);
    // Position 6's missing reading text raises exactly one error and disables the text button, but
    // the options still answer.
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_FALSE(Control<TBtnCool>("BtnTexto")->isEnabled());
    EXPECT_TRUE(Opcion(1)->isEnabled());
    ClicOpcion(1);
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(6), 1);
}

TEST_F(TFExamenPrueba, ElTextoFaltanteNoDejaElTextoDeLaPreguntaAnterior)
{
    VeA(2);
    VisorHtml* visor = Control<VisorHtml>("VisorTexto");
    ASSERT_NE(visor->Texto().find("Lectura"), std::string::npos);
    VeA(6); // its reading text is missing
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    // The text viewer is emptied, not left holding position 2's passage.
    EXPECT_EQ(visor->Texto(), "");
    EXPECT_EQ(visor->toPlainText(), QString());
    // A colour button does not bring the earlier passage back either.
    QTest::mouseClick(Control<QPushButton>("ColorTexto1Btn"), Qt::LeftButton);
    EXPECT_EQ(visor->Texto().find("Lectura"), std::string::npos) << visor->Texto();
}

TEST_F(TFExamenPrueba, LaImagenDanadaSeAvisaYLaFlechaDevuelveLaMalla)
{
    // Position 7's picture fails to load: one error, and the picture button is disabled while the
    // grid stays hidden until an arrow moves on.
    ClicCelda(7);
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    EXPECT_FALSE(Control<TBtnCool>("BtnImg")->isEnabled());
    EXPECT_FALSE(Visible("Nmalla1"));
    Tecla(Qt::Key_Right);
    EXPECT_EQ(Mostrada(), 8);
}

TEST_F(TFExamenPrueba, ElSonidoFaltanteSeAvisaYNoCuentaReproducciones)
{
    // Position 8's audio is missing. Opening it raises one error, yet the audio button stays
    // enabled.
    ClicCelda(8);
    ASSERT_EQ(m_mensajes.mensajes().size(), 1u);
    EXPECT_EQ(m_mensajes.mensajes()[0].tipo, TipoMensaje::Error);
    ASSERT_TRUE(Control<TBtnCool>("BtnAudio")->isEnabled());
    // Pressing S then adds a second, plain message with this exact text and counts no play.
    Letra('s');
    ASSERT_EQ(m_mensajes.mensajes().size(), 2u);
    EXPECT_EQ(m_mensajes.mensajes()[1],
              (CapturaMensajes::Mensaje{TipoMensaje::Simple, "No se localiza archivo de audio "}));
    EXPECT_EQ(Malla().Visitas(8), 0);
}

TEST_F(TFExamenPrueba, UnPdfSeIgnora)
{
    // Position 9 points to a PDF: no message, the grid stays shown, and the picture button is
    // disabled.
    ClicCelda(9);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
    EXPECT_TRUE(Visible("Nmalla1"));
    EXPECT_FALSE(Control<TBtnCool>("BtnImg")->isEnabled());
}

// --- Clock, saving and finishing ---

TEST_F(TFExamenPrueba, ElRelojGrabaCadaCincoMinutosConLosMinutosUsados)
{
    VeA(1);
    ClicOpcion(4);
    // Each RelojTimer call counts as one second. 4*60+59 = 299 calls reach 00:04:59 without
    // writing anything.
    for (int s = 0; s < 4 * 60 + 59; ++s) {
        m_examen->RelojTimer();
    }
    EXPECT_FALSE(ArchivoGrabado());
    EXPECT_EQ(Texto("Lreloj"), QStringLiteral("00:04:59"));
    // The 300th call reaches five minutes and writes the sheet with 5 minutes, not ended. The
    // candidate's minutes become 5 too.
    m_examen->RelojTimer();
    EXPECT_EQ(Texto("Lreloj"), QStringLiteral("00:05:00"));
    ASSERT_TRUE(ArchivoGrabado());
    EXPECT_EQ(MinutosDelArchivo(), 5);
    EXPECT_EQ(TerminadoSegunElArchivo(), false);
    EXPECT_EQ(m_fixture->Datos().Candidato.MinutosTranscurridos, 5);
}

TEST_F(TFExamenPrueba, NoGrabaNadaNoEscribeEnNingunMomento)
{
    // With nothing to be saved and a 6-minute limit, 360 ticks end the exam and give only the
    // closing message, with no file at any point.
    m_fixture->Datos().Configuracion.NoGrabaNada = true;
    m_fixture->Datos().Configuracion.TieneLimite = true;
    m_fixture->Datos().Configuracion.Limite = 6;
    VeA(1);
    for (int s = 0; s < 6 * 60; ++s) {
        m_examen->RelojTimer();
    }
    EXPECT_FALSE(ArchivoGrabado());
    EXPECT_EQ(m_mensajes.textosUtf8(),
              std::vector<std::string>{"Fin de examen. Tiempo transcurrido :6 minutos"});
}

TEST_F(TFExamenPrueba, ElLimiteDeTiempoGrabaAvisaYTermina)
{
    m_fixture->Datos().Configuracion.TieneLimite = true;
    m_fixture->Datos().Candidato.MinutosTranscurridos = 200;
    // The clock and the candidate's minutes start at 200 with a limit set, so a single tick ends
    // the exam.
    m_examen->PonReloj(200);
    VeA(1);
    m_examen->RelojTimer();
    EXPECT_FALSE(m_examen->RelojCorriendo());
    ASSERT_TRUE(ArchivoGrabado());
    // Reaching the limit stops the clock, writes the sheet marked ended, gives one plain message
    // and ends the program once.
    EXPECT_EQ(TerminadoSegunElArchivo(), true);
    EXPECT_EQ(m_mensajes.mensajes(),
              (std::vector<CapturaMensajes::Mensaje>{
                  {TipoMensaje::Simple, "Fin de examen. Tiempo transcurrido :180 minutos"}}));
    EXPECT_EQ(m_terminaciones, 1);
}

TEST_F(TFExamenPrueba, EscapeYNoSigueElExamenSinGrabar)
{
    VeA(1);
    // Escape opens the confirmation and N answers no: nothing is written, the clock keeps running,
    // and the program goes on.
    ContestaSalida(Qt::Key_N);
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(ArchivoGrabado());
    EXPECT_TRUE(m_examen->RelojCorriendo());
    EXPECT_EQ(m_terminaciones, 0);
}

TEST_F(TFExamenPrueba, SalirYSiGrabaUnaVezYTermina)
{
    VeA(1);
    ClicOpcion(2);
    // Return answers yes to the confirmation that the button opens. The sheet is then written as
    // ended with no message shown.
    ContestaSalida(Qt::Key_Return);
    QTest::mouseClick(Control<QAbstractButton>("SalirExamenBtn"), Qt::LeftButton);
    ASSERT_TRUE(ArchivoGrabado());
    EXPECT_EQ(TerminadoSegunElArchivo(), true);
    EXPECT_FALSE(m_examen->RelojCorriendo());
    EXPECT_EQ(m_terminaciones, 1);
    EXPECT_TRUE(m_mensajes.mensajes().empty());
}

// Closes the results screen once it shows, noting that it showed and what it showed.
class ConResultados : public TFExamenPrueba
{
protected:
    void SetUp() override
    {
        TFExamenPrueba::SetUp();
        // The results screen is built from the same data and the same Permuta1 as the exam.
        m_resultados = std::make_unique<TFResult>(m_fixture->Datos(), m_examen->Permuta1());
        m_examen->setPantallaResultados(m_resultados.get());
    }
    void CierraResultadosAlMostrarse()
    {
        // Armed before the step that shows the results. It counts the screen as seen only if it is
        // visible when the timer fires, then closes it.
        QTimer::singleShot(0, m_resultados.get(), [this] {
            m_resultadosVistos += m_resultados->isVisible() ? 1 : 0;
            m_resultados->close();
        });
    }

    // Owned here, so it outlives each call that shows it.
    std::unique_ptr<TFResult> m_resultados;
    // How many times the results screen was found visible by the timer.
    int m_resultadosVistos = 0;
};

TEST_F(ConResultados, SalirYSiGrabaUnaVezYMuestraLosResultados)
{
    m_fixture->Datos().Configuracion.VerResultados = true;
    VeA(1);
    ClicOpcion(2);
    // The results screen opens only after the confirmation closes. So the closer is armed from
    // inside the confirmation's timer, right after S is sent.
    QTimer::singleShot(0, m_salir.get(), [this] {
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_S, Qt::NoModifier);
        QApplication::sendEvent(m_salir.get(), &suelta);
        CierraResultadosAlMostrarse();
    });
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(m_resultadosVistos, 1);
    EXPECT_TRUE(ArchivoGrabado());
    EXPECT_FALSE(m_examen->RelojCorriendo());
    EXPECT_EQ(m_terminaciones, 1); // closing the results ends the program
}

TEST_F(ConResultados, LaAyudaSeMuestraEnLaPantallaDeResultadosYVuelveAlExamen)
{
    // Writes a help file into the data folder before the button is pressed.
    std::ofstream(m_fixture->Datos().Configuracion.Carpetas.CarpetaDatos / "ayuda.txt") << "Ayuda del examen";
    VeA(1);
    CierraResultadosAlMostrarse();
    // The help is shown in the results screen. Closing it returns to the exam: the program goes on
    // and the clock keeps running.
    m_examen->BtnCool2Click();
    EXPECT_EQ(m_resultadosVistos, 1);
    EXPECT_EQ(m_terminaciones, 0);
    EXPECT_TRUE(m_examen->RelojCorriendo());
}

TEST_F(TFExamenPrueba, ElRelojSigueContandoDentroDeLaConfirmacion)
{
    VeA(1);
    // One tick puts the clock at 00:00:01.
    m_examen->RelojTimer();
    // The 1100 ms delay keeps the confirmation open for more than a second before Escape answers
    // it.
    QTimer::singleShot(1100, m_salir.get(), [this] {
        QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(m_salir.get(), &suelta);
    });
    Tecla(Qt::Key_Escape);
    // The clock must have moved past one second while the confirmation was up.
    EXPECT_NE(Texto("Lreloj"), QStringLiteral("00:00:01"));
}

TEST_F(TFExamenPrueba, RecuperaLasRespuestasDeUnExamenInterrumpido)
{
    VeA(3);
    ClicOpcion(4);
    // Answers position 3 and saves, then reopens a fresh screen that reads the file back.
    m_examen->GrabaRespuestas();
    Abre();
    ASSERT_TRUE(m_examen->RecuperaRespuestas());
    // The grid keeps 20 cells with 12 enabled. Position 3's answer 4 is in Valores at index 2 and
    // in Permuta1.
    EXPECT_EQ(Malla().NoBotones(), 20);
    EXPECT_EQ(Malla().Habilitados(), 12);
    EXPECT_EQ(Malla().Valores()[2], "4");
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(3), 4);
}

TEST_F(TFExamenPrueba, SinArchivoNoRecuperaNada)
{
    EXPECT_FALSE(m_examen->RecuperaRespuestas());
}

TEST_F(TFExamenPrueba, UnArchivoDanadoNoRecuperaNadaNiCambiaLaMalla)
{
    // Writes the candidate's .dat file with the fields shown, encrypted with the test key.
    GrabaEncriptado(m_fixture->Resultados() / "0000000042.dat", pruebas::ClavePrueba,
                    {"Ver 1.0 Permutaciones", "12", "false", "false", "1", "x"});
    EXPECT_FALSE(m_examen->RecuperaRespuestas());
    // A rejected file leaves the grid at 20 cells and nothing shown.
    EXPECT_EQ(Malla().NoBotones(), 20);
    EXPECT_EQ(Mostrada(), 0);
}

class BloqueoPrueba : public TFExamenPrueba
{
protected:
    // Replaces the fixture with one built from these fields, saves an earlier exam named "previo"
    // and reopens.
    void Reabre(const std::string& campos)
    {
        m_fixture = std::make_unique<ExamenDePrueba>("0", campos);
        m_fixture->GrabaExamenAnterior("previo");
        Abre();
    }
};

TEST_F(BloqueoPrueba, ElRangoTomadoQuedaBloqueadoYEnterMuestraElSiguiente)
{
    // The fields name the earlier exam "previo" and the numbers 1 and 4. Position 4 takes answer 2
    // from it, and its cell is marked inactive with "0".
    Reabre(",previo,1,4");
    EXPECT_EQ(m_examen->Permuta1().RespuestaDe(4), 2);
    EXPECT_EQ(Malla().Activas()[3], "0");
    // Enter shows 5, past the taken positions, and Left cannot go back into them.
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 5);
    Tecla(Qt::Key_Left);
    EXPECT_EQ(Mostrada(), 5);
}

TEST_F(BloqueoPrueba, UnRangoQueNoEsNumeroNoAbreElExamen)
{
    // A range bound that is not an integer keeps the screen hidden and reports that value in a
    // message.
    m_fixture = std::make_unique<ExamenDePrueba>("0", ",previo,uno,4");
    m_examen = m_fixture->CreaPantalla();
    m_examen->AbreExamen();
    EXPECT_FALSE(m_examen->isVisible());
    EXPECT_EQ(m_mensajes.textosUtf8(), std::vector<std::string>{"'uno' no es un valor entero válido"});
}

TEST_F(BloqueoPrueba, UnArchivoAnteriorIlegibleNoBloqueaNada)
{
    // An earlier exam that does not exist blocks nothing: cell 1 stays active and Enter shows
    // position 1.
    m_fixture = std::make_unique<ExamenDePrueba>("0", ",noexiste,1,4");
    Abre();
    EXPECT_EQ(Malla().Activas()[0], "1");
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Mostrada(), 1);
}

// --- The exit confirmation ---

struct CasoSalida
{
    const char* nombre;
    Qt::Key tecla;
    // Whether the confirmation hides after the key is released.
    bool cierra;
    // The Tag expected afterwards: 1 for yes, 0 for no or nothing.
    int tag;
};

class TFSalirPrueba : public testing::TestWithParam<CasoSalida>
{};

TEST_P(TFSalirPrueba, ContestaAlSoltarLaTecla)
{
    ExamenDePrueba fixture;
    auto examen = fixture.CreaPantalla();
    TFSalir salir(*examen);
    EXPECT_EQ(salir.size(), QSize(279, 92));
    // The tag is reset to 0, so the cases that expect 0 cannot pass on a value left from before.
    salir.setTag(0);
    salir.show();
    // The press is sent alone first, to check that the confirmation ignores it.
    QKeyEvent pulsa(QEvent::KeyPress, GetParam().tecla, Qt::NoModifier);
    QApplication::sendEvent(&salir, &pulsa);
    EXPECT_TRUE(salir.isVisible()); // nothing happens on press
    QKeyEvent suelta(QEvent::KeyRelease, GetParam().tecla, Qt::NoModifier);
    QApplication::sendEvent(&salir, &suelta);
    EXPECT_EQ(!salir.isVisible(), GetParam().cierra);
    EXPECT_EQ(salir.Tag(), GetParam().tag);
}

// Enter and S answer yes with Tag 1, and Esc and N answer no with Tag 0. Shift, Left and F1 leave
// it open.
INSTANTIATE_TEST_SUITE_P(
    Teclas, TFSalirPrueba,
    testing::Values(CasoSalida{"Enter", Qt::Key_Return, true, 1}, CasoSalida{"S", Qt::Key_S, true, 1},
                    CasoSalida{"Esc", Qt::Key_Escape, true, 0}, CasoSalida{"N", Qt::Key_N, true, 0},
                    CasoSalida{"Shift", Qt::Key_Shift, false, 0},
                    CasoSalida{"Flecha", Qt::Key_Left, false, 0}, CasoSalida{"F1", Qt::Key_F1, false, 0}),
    [](const testing::TestParamInfo<CasoSalida>& info) { return std::string(info.param.nombre); });

TEST(TFSalir, SeArrastraPorSuImagen)
{
    ExamenDePrueba fixture;
    auto examen = fixture.CreaPantalla();
    TFSalir salir(*examen);
    salir.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&salir));
    QWidget* imagen = salir.findChild<QWidget*>(QStringLiteral("co"));
    ASSERT_NE(imagen, nullptr);
    const QPoint antes = salir.pos();
    // Presses at (10,10) and releases at (40,30), so the window must move by (30,20).
    QTest::mousePress(imagen, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Built by hand so the move carries the left button held and a global point that matches the
    // local one.
    QMouseEvent mueve(QEvent::MouseMove, QPointF(40, 30), QPointF(imagen->mapToGlobal(QPoint(40, 30))),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(imagen, &mueve);
    QTest::mouseRelease(imagen, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    EXPECT_EQ(salir.pos() - antes, QPoint(30, 20));
}

TEST(TFSalir, LosBotonesUsanLaTiraDeLaOpcionA)
{
    ExamenDePrueba fixture;
    auto examen = fixture.CreaPantalla();
    TFSalir salir(*examen);
    auto* si = salir.findChild<TBtnCool*>(QStringLiteral("BtnTexto"));
    auto* no = salir.findChild<TBtnCool*>(QStringLiteral("BtnImg"));
    ASSERT_TRUE(si && no);
    // The Si button uses the same strip as the exam's first option button. Si and No sit 50 px
    // apart on the same row.
    EXPECT_EQ(si->Botones(), examen->NOpc1().Botones());
    EXPECT_EQ(si->Caption(), QStringLiteral("Si"));
    EXPECT_EQ(no->Caption(), QStringLiteral("No"));
    EXPECT_EQ(si->geometry(), QRect(99, 48, 42, 42));
    EXPECT_EQ(no->geometry(), QRect(149, 48, 42, 42));
    salir.show();
    // Clicking Si sets Tag 1 and hides the confirmation. The button is not left marked.
    QTest::mouseClick(si, Qt::LeftButton, Qt::NoModifier, QPoint(21, 21));
    EXPECT_EQ(salir.Tag(), 1);
    EXPECT_FALSE(salir.isVisible());
    EXPECT_FALSE(si->Selected());
}

} // namespace

// --- Pictures of the screen for a person to look at (<build>/muestras) ---

class MuestraPantalla : public TFExamenPrueba
{
protected:
    // Saves the panel's picture under the given name and returns it for pixel checks.
    QImage GuardaPanel(const char* nombre) { return GuardaMuestra(*Control<QWidget>("Panel1"), nombre); }
};

TEST_F(MuestraPantalla, PreguntaConImagen)
{
    VeA(3);
    ClicOpcion(2);
    m_examen->TiempoDeAviso();
    const QImage panel = GuardaPanel("examen_pregunta_con_imagen");
    // The picture sits in the wide frame, the frame's colour around it.
    const QLabel* imagen = Control<QLabel>("ImagenR");
    const QImage propia = imagen->pixmap().toImage();
    const QPoint centro = imagen->geometry().center();
    // The pixel at the centre of the picture on screen must match the picture's own pixel at the
    // same spot.
    EXPECT_EQ(QColor(panel.pixel(centro)), QColor(propia.pixel(centro - imagen->pos())));
    EXPECT_EQ(QColor(panel.pixel(327, 20)), QColor(57, 90, 99));
}

TEST_F(MuestraPantalla, PreguntaConTextoDeLectura)
{
    VeA(2);
    // The third colour button and answer B, captured with the text covering the grid.
    QTest::mouseClick(Control<QPushButton>("ColorTexto3Btn"), Qt::LeftButton);
    Letra('b');
    const QImage panel = GuardaPanel("examen_pregunta_con_texto");
    // The reading text on its light background covers the grid's place.
    EXPECT_EQ(QColor(panel.pixel(590, 305)), QColor(234, 234, 234)); // right of the short line "Quinto."
}

// The confirmation is its picture (title and question drawn in it) with the two round buttons over
// it, each with its caption in aqua.
TEST_F(MuestraPantalla, ConfirmacionDeSalida)
{
    // The confirmation is shown only long enough to grab it, then hidden again.
    m_salir->show();
    const QImage aviso =
        GuardaMuestra(*m_salir, "examen_confirmacion_salida").convertToFormat(QImage::Format_RGB32);
    m_salir->hide();
    QImage fondo;
    // The confirmation's own background picture, converted to the same format so pixels compare
    // directly.
    ASSERT_TRUE(CargaRecurso(fondo, "AVISO_SALIR_JPG"));
    fondo = fondo.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(aviso.size(), QSize(279, 92));
    // The two round buttons and a third strip are left out. Every other pixel must equal the
    // background.
    const QRect si(99, 48, 42, 42);
    const QRect no(149, 48, 42, 42);
    const QRect visor(196, 48, 33, 25);
    int distintos = 0;
    // The loops stop at the smaller of the two sizes, even though the size was asserted just
    // above.
    for (int y = 0; y < std::min(aviso.height(), fondo.height()); ++y) {
        for (int x = 0; x < std::min(aviso.width(), fondo.width()); ++x) {
            const QPoint punto(x, y);
            if (!si.contains(punto) && !no.contains(punto) && !visor.contains(punto) &&
                aviso.pixel(punto) != fondo.pixel(punto)) {
                ++distintos;
            }
        }
    }
    EXPECT_EQ(distintos, 0);
    // Scans the rectangle with its edges included and returns on the first aqua pixel, which marks
    // the drawn caption.
    const auto tieneAqua = [&](const QRect& boton) {
        for (int y = boton.top(); y <= boton.bottom(); ++y) {
            for (int x = boton.left(); x <= boton.right(); ++x) {
                if (aviso.pixelColor(x, y) == QColor(0, 255, 255)) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(tieneAqua(si));
    EXPECT_TRUE(tieneAqua(no));
}
