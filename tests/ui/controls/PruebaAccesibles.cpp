// What a screen reader finds in the controls that paint themselves, walked through Qt's
// accessibility as the AT-SPI bridge walks it.
#include "core/datafiles/Cp1252.h"
#include "core/exam/RevisionRespuestas.h"
#include "ui/controls/AnimacionBusqueda.h"
#include "ui/controls/BotonRapido.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"
#include "ui/controls/TNmalla.h"
#include "ui/controls/VisorHtml.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleTextInterface>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace talvori;

namespace {

// Returns Qt's accessibility interface for the object. The tests expect a non-null interface for
// each control they query, and use it the way a screen reader would.
QAccessibleInterface* Accesible(QObject* objeto)
{
    return QAccessible::queryAccessibleInterface(objeto);
}

// Requests the press action only when the interface lists it. It returns false without acting when
// there are no actions or no press among them, so a test can tell a control that offers no press
// from one whose press had no effect.
bool Pulsa(QAccessibleInterface* interfaz)
{
    QAccessibleActionInterface* acciones = interfaz->actionInterface();
    if (acciones == nullptr || !acciones->actionNames().contains(QAccessibleActionInterface::pressAction())) {
        return false;
    }
    acciones->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents(); // the click comes after the reader's request is answered
    return true;
}

// Fixture that gives every test a shown 640 x 480 window. Controls are created as its children, so
// they are destroyed with it and shown along with it.
class AccesiblesPrueba : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ventana.resize(640, 480);
        m_ventana.show();
        // The window must be exposed before any check that uses screen geometry, such as rect,
        // childAt or characterRect. If this fatal assertion fails in SetUp, gtest does not run the
        // test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ventana));
    }

    QWidget m_ventana;
};

// --- The picture button ----------------------------------------------------------------------

TEST_F(AccesiblesPrueba, ElBotonSeLlamaPorSuNombreOSuEtiquetaOSuCaption)
{
    // Until a label or an accessible name is added, the caption is the only source of the name, so
    // the first check reads it back.
    auto* boton = new TBtnCool(&m_ventana);
    boton->setCaption(QStringLiteral("..."));
    boton->show();
    QAccessibleInterface* interfaz = Accesible(boton);
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(interfaz->role(), QAccessible::Button);
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("..."));

    // A label beside it names it as the label reads now.
    auto* etiqueta = new QLabel(QStringLiteral("Continuar"), &m_ventana);
    // Once the button is linked to the label, its name is expected to follow the label's current
    // text. The check after setText shows that the name is read on each query, not copied when the
    // two are linked.
    NombraConEtiqueta(*boton, *etiqueta);
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Continuar"));
    etiqueta->setText(QStringLiteral("Registrar"));
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Registrar"));

    // A name of its own comes first.
    boton->setAccessibleName(QStringLiteral("Buscar"));
    // An accessible name set on the button itself wins over both the linked label and the caption.
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Buscar"));
}

TEST_F(AccesiblesPrueba, LaOpcionEsUnBotonDeRadioMarcadoMientrasEstaSeleccionado)
{
    auto* opcion = new TBtnCool(&m_ventana);
    opcion->setCaption(QStringLiteral("c"));
    // Being selectable is what changes the role from Button to RadioButton and makes the button
    // checkable.
    opcion->setSelectable(true);
    opcion->show();
    QAccessibleInterface* interfaz = Accesible(opcion);
    EXPECT_EQ(interfaz->role(), QAccessible::RadioButton);
    EXPECT_TRUE(interfaz->state().checkable);
    EXPECT_FALSE(interfaz->state().checked);

    opcion->setSelected(true);
    EXPECT_TRUE(interfaz->state().checked);

    // Disabling the button must not clear its checked state: the reader is expected to report both
    // at once.
    opcion->setEnabled(false);
    EXPECT_TRUE(interfaz->state().disabled);
    EXPECT_TRUE(interfaz->state().checked);
}

TEST_F(AccesiblesPrueba, LaAccionPulsarEsUnClicIzquierdoYUnBotonDeshabilitadoNoLaTiene)
{
    auto* opcion = new TBtnCool(&m_ventana);
    opcion->setSelectable(true);
    opcion->show();
    // The spy keeps MouseUp's arguments so the test can check that the button sent with the press
    // is the left one.
    QSignalSpy sueltas(opcion, &TBtnCool::MouseUp);
    QSignalSpy clics(opcion, &TBtnCool::Click);
    QAccessibleInterface* interfaz = Accesible(opcion);

    // A single press must produce exactly one MouseUp and one Click, with nothing doubled.
    ASSERT_TRUE(Pulsa(interfaz));
    ASSERT_EQ(sueltas.count(), 1);
    EXPECT_EQ(sueltas.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clics.count(), 1);
    // On a selectable button the press also selects it, and the reader sees it as checked.
    EXPECT_TRUE(opcion->Selected());
    EXPECT_TRUE(interfaz->state().checked);

    opcion->setEnabled(false);
    // Once disabled, press is no longer listed among the actions, so Pulsa refuses to act.
    EXPECT_FALSE(Pulsa(interfaz));
    // Calls doAction directly, skipping the check in Pulsa, to show that even a forced press on a
    // disabled button sends no MouseUp. The count stays at the earlier 1.
    interfaz->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(sueltas.count(), 1);
}

TEST_F(AccesiblesPrueba, ElBotonRapidoEsUnBotonConSuCaptionYSuAccion)
{
    // A QAbstractButton: Qt's own button interface reads it; nothing of ours is needed.
    auto* boton = new BotonRapido(&m_ventana);
    boton->setText(QStringLiteral("Cerrar"));
    boton->show();
    QSignalSpy clics(boton, &BotonRapido::clicked);
    QAccessibleInterface* interfaz = Accesible(boton);
    EXPECT_EQ(interfaz->role(), QAccessible::Button);
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Cerrar"));
    ASSERT_TRUE(Pulsa(interfaz));
    // Qt's button interface presses by an animated click, which emits clicked only after a short
    // timer. The spy therefore waits up to a second instead of counting at once.
    EXPECT_TRUE(clics.wait(1000));
}

TEST_F(AccesiblesPrueba, LaAnimacionDeBusquedaEsUnaAnimacionConNombre)
{
    auto* animacion = new AnimacionBusqueda(&m_ventana);
    animacion->setAccessibleName(QStringLiteral("Buscando"));
    QAccessibleInterface* interfaz = Accesible(animacion);
    // The animation gets the Animation role, and its name here comes only from setAccessibleName.
    EXPECT_EQ(interfaz->role(), QAccessible::Animation);
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Buscando"));
}

// --- The question grid -----------------------------------------------------------------------

class MallaAccesiblePrueba : public AccesiblesPrueba
{
protected:
    // Builds 20 cells of which only 17 are usable. Cells 18 to 20 are the ones past the used
    // questions: the "Sin pregunta" case reads 18, and cell 18 is also expected to be disabled.
    void SetUp() override
    {
        AccesiblesPrueba::SetUp();
        m_malla = new TNmalla(&m_ventana);
        m_malla->setNoBotones(20);
        m_malla->setHabilitados(17);
        m_malla->show();
        // The grab forces a full paint even before the window has painted.
        m_malla->grab(); // the grid takes clicks only after its first full paint
        m_tabla = Accesible(m_malla);
        ASSERT_NE(m_tabla, nullptr);
    }

    // Takes a 1-based question number and reads the 0-based child: Celda(4) reads child 3.
    QString Celda(int n) const { return m_tabla->child(n - 1)->text(QAccessible::Name); }

    TNmalla* m_malla = nullptr;
    QAccessibleInterface* m_tabla = nullptr;
};

TEST_F(MallaAccesiblePrueba, EsUnaTablaDeFilasCompletasConUnaCeldaPorPosicion)
{
    EXPECT_EQ(m_tabla->role(), QAccessible::Table);
    QAccessibleTableInterface* tabla = m_tabla->tableInterface();
    ASSERT_NE(tabla, nullptr);
    // 20 cells in rows of 10 give 2 rows. The same count over 5 columns gives 4 rows further down.
    EXPECT_EQ(tabla->columnCount(), 10);
    EXPECT_EQ(tabla->rowCount(), 2);
    EXPECT_EQ(m_tabla->childCount(), 20);

    // Row 1, column 2 is child 1 * 10 + 2 = 12, which is question 13. That is why the name says 13
    // and indexOfChild says 12.
    QAccessibleInterface* celda = tabla->cellAt(1, 2);
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->role(), QAccessible::Cell);
    EXPECT_EQ(celda->text(QAccessible::Name), QStringLiteral("Pregunta 13, sin contestar"));
    EXPECT_EQ(m_tabla->indexOfChild(celda), 12);
    EXPECT_EQ(celda->parent(), m_tabla);
    EXPECT_EQ(celda->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(celda->tableCellInterface()->columnIndex(), 2);
    // Asked twice, the reader meets the same cell.
    EXPECT_EQ(tabla->cellAt(1, 2), celda);
    // Its place on screen is the cell's, so that a reader can point at it.
    const QPoint centro = celda->rect().center();
    // childAt takes screen coordinates, the same ones rect() reports, so the centre of the cell's
    // rectangle must hit that very cell.
    EXPECT_EQ(m_tabla->childAt(centro.x(), centro.y()), celda);

    // A grid of another size is read at its new size.
    m_malla->setNoBotones(30);
    // 30 cells over 10 columns give 3 rows, and the counts are read again rather than cached.
    EXPECT_EQ(m_tabla->childCount(), 30);
    EXPECT_EQ(tabla->rowCount(), 3);
    m_malla->setNoBotones(10);
    // Shrinking to 10 cells drops row 1. The interface kept since the start becomes invalid
    // instead of standing for a cell that no longer exists.
    EXPECT_FALSE(celda->isValid());
    EXPECT_EQ(m_tabla->childCount(), 10);
}

// One case per test instance: a test name, a step that puts the grid in some state, the 1-based
// cell to read, and the expected spoken name as UTF-8.
struct CasoCelda
{
    const char* nombre;
    // Runs on the fixture's 20-cell grid before the name is read; it may do nothing.
    std::function<void(TNmalla&)> prepara;
    // 1-based, as Celda expects.
    int celda;
    // Converted with fromUtf8 so that accented words such as "sé" compare correctly.
    const char* leida;
};

// Positions 1 to 5 answered right, wrong, don't-know (and marked), not at all, right; the review
// of a sheet of five, on position 1.
void PonRevisionPrueba(TNmalla& malla)
{
    // Position 4 gets no value, so in the review it is the omitted one. Value 5 is the one the
    // CincoEsNoLoSe case reads as don't-know.
    for (const auto& [posicion, valor] : {std::pair{1, 1}, {2, 3}, {3, 5}, {5, 2}}) {
        malla.PonValor(posicion, valor);
    }
    malla.PonMarca(3, true);
    // With no current cell, a right arrow makes cell 1 current. This is why the RevisionCorrecta
    // case ends in "actual".
    malla.MueveConTecla(Qt::Key_Right);
    // One review class per position, in order from 1 to 5. The mark put on cell 3 above is
    // expected to vanish from its name.
    malla.PonRevision({ClaseRevision::Correcta, ClaseRevision::Incorrecta, ClaseRevision::NoSe,
                       ClaseRevision::Omitida, ClaseRevision::Correcta});
}

class NombreDeCeldaPrueba : public MallaAccesiblePrueba, public testing::WithParamInterface<CasoCelda>
{};

TEST_P(NombreDeCeldaPrueba, SeLeeSuEstado)
{
    // Each case starts from the fixture's untouched grid, so only the preparation step decides the
    // state that is read.
    GetParam().prepara(*m_malla);
    EXPECT_EQ(Celda(GetParam().celda), QString::fromUtf8(GetParam().leida));
}

INSTANTIATE_TEST_SUITE_P(
    Estados, NombreDeCeldaPrueba,
    testing::Values(
        CasoCelda{"SinContestar", [](TNmalla&) {}, 4, "Pregunta 4, sin contestar"},
        CasoCelda{"Contestada", [](TNmalla& m) { m.PonValor(4, 2); }, 4, "Pregunta 4, contestada"},
        CasoCelda{"DosCifrasCuentaComoContestada", [](TNmalla& m) { m.PonValor(4, 15); }, 4,
                  "Pregunta 4, contestada"},
        CasoCelda{"CincoEsNoLoSe", [](TNmalla& m) { m.PonValor(4, 5); }, 4, "Pregunta 4, no lo sé"},
        CasoCelda{"Actual", [](TNmalla& m) { m.MueveConTecla(Qt::Key_Right); }, 1,
                  "Pregunta 1, sin contestar, actual"},
        CasoCelda{"Bloqueada",
                  [](TNmalla& m) {
                      // An answered cell that is then disabled keeps "contestada" and adds
                      // "bloqueada".
                      m.PonValor(4, 3);
                      m.Habilita(4, false);
                  },
                  4, "Pregunta 4, contestada, bloqueada"},
        CasoCelda{"Marcada",
                  [](TNmalla& m) {
                      m.PonValor(4, 2);
                      m.PonMarca(4, true);
                  },
                  4, "Pregunta 4, contestada, marcada"},
        CasoCelda{"MarcaQuitada",
                  [](TNmalla& m) {
                      // Clearing the mark must remove the word from the name, leaving the same
                      // name as a cell that was never marked.
                      m.PonMarca(4, true);
                      m.PonMarca(4, false);
                  },
                  4, "Pregunta 4, sin contestar"},
        CasoCelda{"DespuesDeLasUsadas", [](TNmalla&) {}, 18, "Sin pregunta"},
        // In the review each cell says how its answer went, not only by its colour; marks are gone.
        CasoCelda{"RevisionCorrecta", PonRevisionPrueba, 1, "Pregunta 1, correcta, actual"},
        CasoCelda{"RevisionIncorrecta", PonRevisionPrueba, 2, "Pregunta 2, incorrecta"},
        CasoCelda{"RevisionNoLoSeSinSuMarca", PonRevisionPrueba, 3, "Pregunta 3, no lo sé"},
        CasoCelda{"RevisionOmitida", PonRevisionPrueba, 4, "Pregunta 4, omitida"}),
    [](const testing::TestParamInfo<CasoCelda>& info) { return std::string(info.param.nombre); });

TEST_F(MallaAccesiblePrueba, LaAccionDeUnaCeldaLaEligeComoUnClic)
{
    // OnSelCelda carries the 1-based number of the chosen cell, so pressing child 6 is expected to
    // report 7.
    QSignalSpy elegidas(m_malla, &TNmalla::OnSelCelda);
    ASSERT_TRUE(Pulsa(m_tabla->child(6)));
    ASSERT_EQ(elegidas.count(), 1);
    EXPECT_EQ(elegidas.at(0).at(0).toInt(), 7);
    EXPECT_EQ(m_malla->CeldaActual(), 7);
    EXPECT_TRUE(m_tabla->child(6)->state().selected);
    // The table interface's selection must be exactly that one cell, with nothing left over from
    // before.
    EXPECT_EQ(m_tabla->tableInterface()->selectedCells(), QList<QAccessibleInterface*>{m_tabla->child(6)});

    // Cells that cannot be chosen have no action and are disabled.
    m_malla->Habilita(3, false);
    for (const int n : {3, 18}) {
        QAccessibleInterface* celda = m_tabla->child(n - 1);
        EXPECT_TRUE(celda->state().disabled) << n;
        EXPECT_FALSE(Pulsa(celda)) << n;
    }
    // The count is still 1: neither refused press reached OnSelCelda.
    EXPECT_EQ(elegidas.count(), 1);
}

TEST_F(MallaAccesiblePrueba, LaCeldaActualSeMueveConLasFlechasYUnCambioDeColumnasSeLee)
{
    m_malla->MueveConTecla(Qt::Key_Right); // none current: cell 1
    // The second arrow moves on to cell 2, so only cell 2 carries "actual" and the selected state.
    m_malla->MueveConTecla(Qt::Key_Right);
    EXPECT_EQ(Celda(1), QStringLiteral("Pregunta 1, sin contestar"));
    EXPECT_EQ(Celda(2), QStringLiteral("Pregunta 2, sin contestar, actual"));
    EXPECT_FALSE(m_tabla->child(0)->state().selected);
    EXPECT_TRUE(m_tabla->child(1)->state().selected);

    // A property change rebuilds the whole grid: no current cell, and the new shape.
    m_malla->setColumnas(5);
    // 20 cells over 5 columns give 4 rows.
    EXPECT_EQ(m_tabla->tableInterface()->columnCount(), 5);
    EXPECT_EQ(m_tabla->tableInterface()->rowCount(), 4);
    EXPECT_EQ(Celda(2), QStringLiteral("Pregunta 2, sin contestar"));
    // After the rebuild no cell is current, so nothing is selected.
    EXPECT_TRUE(m_tabla->tableInterface()->selectedCells().isEmpty());
}

// --- The HTML viewer -------------------------------------------------------------------------

TEST_F(AccesiblesPrueba, ElVisorSeLeeComoTextoYUnoSinNombreSeLlamaPorSuTexto)
{
    auto* visor = new VisorHtml(&m_ventana);
    visor->show();
    // LoadFromLines takes CP1252 bytes, so the UTF-8 literals are converted first. The B tags are
    // not read, and BR becomes a line break in the text.
    visor->LoadFromLines({Utf8ACp1252("<B>¿Cuánto es</B> 2 + 3?"), Utf8ACp1252("<BR>Elige una opción.")});
    QAccessibleInterface* interfaz = Accesible(visor);
    EXPECT_EQ(interfaz->role(), QAccessible::StaticText);
    EXPECT_TRUE(interfaz->state().readOnly);
    // The joined text keeps a space before the break. The Name is this text after simplified(),
    // which turns the break and the runs of spaces into single spaces.
    const QString texto = QString::fromUtf8("¿Cuánto es 2 + 3? \nElige una opción.");
    EXPECT_EQ(interfaz->text(QAccessible::Name), texto.simplified());

    visor->setAccessibleName(QStringLiteral("Pregunta 3"));
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Pregunta 3"));
    // Once an accessible name is set, the document text moves from the Name to the Description.
    EXPECT_EQ(interfaz->text(QAccessible::Description), texto.simplified());

    QAccessibleTextInterface* lectura = interfaz->textInterface();
    ASSERT_NE(lectura, nullptr);
    EXPECT_EQ(lectura->text(0, lectura->characterCount()), texto);
    int inicio = 0;
    int fin = 0;
    // Offset 2 is inside the first word. "¿Cuánto" is 7 UTF-16 units long, so the word runs from 0
    // to 7.
    EXPECT_EQ(lectura->textAtOffset(2, QAccessible::WordBoundary, &inicio, &fin),
              QString::fromUtf8("¿Cuánto"));
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(fin, 7);
    // The next word after offset 2 is "es", which begins at 8, after the space at 7.
    EXPECT_EQ(lectura->textAfterOffset(2, QAccessible::WordBoundary, &inicio, &fin), QStringLiteral("es"));
    EXPECT_EQ(inicio, 8);
    // Offset 9 is inside "es", so the word before it is the first one.
    EXPECT_EQ(lectura->textBeforeOffset(9, QAccessible::WordBoundary, &inicio, &fin),
              QString::fromUtf8("¿Cuánto"));
    // The first line "¿Cuánto es 2 + 3? " takes offsets 0 to 17 and the break is at 18. The second
    // line therefore starts at 19, and offset 25 falls in it.
    EXPECT_EQ(lectura->textAtOffset(25, QAccessible::LineBoundary, &inicio, &fin),
              QString::fromUtf8("Elige una opción."));
    EXPECT_TRUE(lectura->textBeforeOffset(25, QAccessible::LineBoundary, &inicio, &fin)
                    .startsWith(QString::fromUtf8("¿Cuánto es 2 + 3?")));
    // There is no line after the last one, so the result is empty and the start is reported as -1.
    EXPECT_TRUE(lectura->textAfterOffset(25, QAccessible::LineBoundary, &inicio, &fin).isEmpty());
    EXPECT_EQ(inicio, -1);
    // No viewer has tables here, and its scroll bars are not offered.
    EXPECT_EQ(interfaz->childCount(), 0);
}

TEST_F(AccesiblesPrueba, LasTablasDelDocumentoSeLeenCeldaPorCelda)
{
    auto* visor = new VisorHtml(&m_ventana);
    visor->setAccessibleName(QStringLiteral("Informe de resultados"));
    visor->show();
    // As the score report writes them: cells before the first row, a row closed by the next TR.
    visor->LoadFromLines({"<TABLE BORDER>",
                          "<TD><B>SECCI&Oacute;N</TD><TD><B>ACIERTOS</TD><TD><B>ERRORES</TD><TR></B>",
                          "<TD>Lectura </TD> <TD ALIGN=RIGHT>7</TD><TD ALIGN=RIGHT>2</TD><TR>",
                          "<TD>TOTALES</TD><TD ALIGN=RIGHT>7</TD><TD ALIGN=RIGHT>2</TD>", "</TABLE>",
                          "<CENTER><TABLE BORDER><TD> PUNTUACI&Oacute;N : </TD><TD>512</TD></TABLE>"});
    QAccessibleInterface* interfaz = Accesible(visor);
    // Each TABLE block becomes one child of the viewer, in document order.
    ASSERT_EQ(interfaz->childCount(), 2);
    QAccessibleInterface* secciones = interfaz->child(0);
    EXPECT_EQ(secciones->role(), QAccessible::Table);
    // The table is named by its first row's cells joined with commas, with entities such as
    // &Oacute; decoded.
    EXPECT_EQ(secciones->text(QAccessible::Name), QString::fromUtf8("SECCIÓN, ACIERTOS, ERRORES"));
    EXPECT_EQ(secciones->parent(), interfaz);
    EXPECT_EQ(interfaz->indexOfChild(secciones), 0);
    QAccessibleTableInterface* tabla = secciones->tableInterface();
    // Three rows: the cells before the first TR, the row closed by the second TR, and the last
    // row, which is closed by /TABLE.
    ASSERT_EQ(tabla->rowCount(), 3);
    ASSERT_EQ(tabla->columnCount(), 3);
    const char* const esperadas[3][3] = {
        {"SECCIÓN", "ACIERTOS", "ERRORES"}, {"Lectura", "7", "2"}, {"TOTALES", "7", "2"}};
    for (int fila = 0; fila < 3; ++fila) {
        for (int columna = 0; columna < 3; ++columna) {
            QAccessibleInterface* celda = tabla->cellAt(fila, columna);
            ASSERT_NE(celda, nullptr);
            EXPECT_EQ(celda->role(), QAccessible::Cell);
            EXPECT_EQ(celda->text(QAccessible::Name), QString::fromUtf8(esperadas[fila][columna]))
                << fila << "," << columna;
            // Cells are numbered row by row: cell (2, 1) is child 2 * 3 + 1 = 7.
            EXPECT_EQ(secciones->indexOfChild(celda), fila * 3 + columna);
        }
    }
    QAccessibleTableInterface* puntuacion = interfaz->child(1)->tableInterface();
    // The score table has a single row, and its second cell holds the score.
    EXPECT_EQ(puntuacion->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("512"));

    // Another document: the tables are read as it is now.
    QAccessibleInterface* celda = tabla->cellAt(2, 1);
    visor->LoadFromText("Sin tablas");
    EXPECT_EQ(interfaz->childCount(), 0);
    // After a document without tables, the interfaces held for the old table and cell are invalid
    // rather than pointing into the new text.
    EXPECT_FALSE(celda->isValid());
    EXPECT_FALSE(secciones->isValid());
}

// --- Entry boxes -------------------------------------------------------------------------------

// A reader that joins the runs of text attributes reads the whole text: one run over all of it.
TEST_F(AccesiblesPrueba, UnaCajaDeTextoSeLeeEnteraYSeEditaComoLaCaja)
{
    InstalaAccesibles(); // as the screens' own controls do before their boxes are made
    auto* caja = new QLineEdit(&m_ventana);
    // The limit of 6 matters later: of the three characters inserted after the fifth, only one
    // fits.
    caja->setMaxLength(6);
    caja->setGeometry(10, 10, 120, 25);
    caja->show();
    // Typing through key events leaves the cursor after the fifth character, which is the 5
    // checked below.
    QTest::keyClicks(caja, QStringLiteral("31415"));
    QAccessibleInterface* interfaz = Accesible(caja);
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(interfaz->role(), QAccessible::EditableText);
    EXPECT_TRUE(interfaz->state().editable);
    EXPECT_EQ(interfaz->text(QAccessible::Value), QStringLiteral("31415"));
    QAccessibleTextInterface* texto = interfaz->textInterface();
    ASSERT_NE(texto, nullptr);
    // Probes the first, a middle and the last character. Each must report the same single run, 0
    // to 5.
    for (const int posicion : {0, 2, 4}) {
        int inicio = -1;
        int fin = -1;
        texto->attributes(posicion, &inicio, &fin);
        EXPECT_EQ(std::pair(inicio, fin), std::pair(0, 5)) << "en " << posicion;
    }
    EXPECT_EQ(texto->cursorPosition(), 5);
    EXPECT_EQ(texto->text(0, texto->characterCount()), QStringLiteral("31415"));

    // Each character's box lies inside the box, left to right; a point there finds it again.
    const QRect caja0 = texto->characterRect(0);
    const QRect caja4 = texto->characterRect(4);
    EXPECT_TRUE(QRect(caja->mapToGlobal(QPoint(0, 0)), caja->size()).contains(caja4));
    EXPECT_LT(caja0.right(), caja4.left());
    // A point a quarter of the box's width left of the centre of character 4 still lies in its
    // box, so it must map back to 4.
    EXPECT_EQ(texto->offsetAtPoint(caja4.center() - QPoint(caja4.width() / 4, 0)), 4);

    // Edits from a reader go through the box's own rules: its length limit still holds.
    QAccessibleEditableTextInterface* edicion = interfaz->editableTextInterface();
    ASSERT_NE(edicion, nullptr);
    // "31415" plus "926" is cut to "314159" by the length limit of 6.
    edicion->insertText(5, QStringLiteral("926"));
    EXPECT_EQ(caja->text(), QStringLiteral("314159"));
    // Deleting the range 0 to 1 removes the first character.
    edicion->deleteText(0, 1);
    EXPECT_EQ(caja->text(), QStringLiteral("14159"));
    caja->setReadOnly(true);
    // The box is now read-only, so the reader's replace is ignored and the text stays "14159".
    edicion->replaceText(0, 5, QStringLiteral("x"));
    EXPECT_EQ(caja->text(), QStringLiteral("14159"));
    EXPECT_TRUE(interfaz->state().readOnly);
}

// --- Labels read on demand -------------------------------------------------------------------

TEST_F(AccesiblesPrueba, ElRelojSeLeeAPedidoConSuNombreYSuHora)
{
    auto* reloj = new QLabel(QStringLiteral("00:00:00"), &m_ventana);
    reloj->show();
    // LeeAPedido gives the label a prefix. The name is expected to be "prefix: text", read when
    // asked, so after two setText calls only the latest time is heard.
    LeeAPedido(*reloj, QStringLiteral("Tiempo transcurrido"));
    QAccessibleInterface* interfaz = Accesible(reloj);
    EXPECT_EQ(interfaz->role(), QAccessible::StaticText);

    reloj->setText(QStringLiteral("00:00:01"));
    reloj->setText(QStringLiteral("00:00:02"));
    EXPECT_EQ(interfaz->text(QAccessible::Name), QStringLiteral("Tiempo transcurrido: 00:00:02"));
    ASSERT_NE(interfaz->textInterface(), nullptr);
    // The text interface gives the label's text alone, without the prefix.
    EXPECT_EQ(interfaz->textInterface()->text(0, -1), QStringLiteral("00:00:02"));

    // A label that shows a word instead of a time is read as that word alone.
    reloj->setText(QStringLiteral("Revisión"));
    // With an empty prefix, the name is the label's text with nothing before it.
    LeeAPedido(*reloj, QString());
    EXPECT_EQ(Accesible(reloj)->text(QAccessible::Name), QStringLiteral("Revisión"));
}

} // namespace

// A reader's review finds each character where it is drawn, and the lines as the viewer wraps them.
TEST_F(AccesiblesPrueba, ElVisorDaLaCajaDeCadaCaracterYSusLineasComoSeVen)
{
    auto* visor = new VisorHtml(&m_ventana);
    // 160 pixels is narrow enough that the paragraph wraps, which the line checks below depend on.
    visor->setGeometry(10, 10, 160, 200);
    visor->show();
    const QString parrafo =
        QStringLiteral("Un texto de lectura bastante largo que no cabe en una sola linea del visor.");
    visor->LoadFromText(parrafo.toStdString());
    QAccessibleTextInterface* lectura = Accesible(visor)->textInterface();
    ASSERT_NE(lectura, nullptr);
    const QRect visorEnPantalla(visor->mapToGlobal(QPoint(0, 0)), visor->size());

    const QRect u = lectura->characterRect(0);
    const QRect n = lectura->characterRect(1);
    EXPECT_TRUE(u.isValid() && n.isValid()) << "empty boxes";
    EXPECT_TRUE(visorEnPantalla.contains(u)) << "the first character is drawn inside the viewer";
    EXPECT_EQ(n.top(), u.top());
    EXPECT_GT(n.left(), u.left());
    EXPECT_EQ(lectura->offsetAtPoint(n.center()), 1);
    // A point above and to the left of the viewer's corner is outside the viewer, so no character
    // is found there and the result is -1.
    EXPECT_EQ(lectura->offsetAtPoint(visorEnPantalla.topLeft() - QPoint(5, 5)), -1);
    // An offset equal to the character count is one past the last character and has no box.
    EXPECT_FALSE(lectura->characterRect(lectura->characterCount()).isValid());

    // The first line ends where the viewer wraps it, and the last character lies lower down.
    int inicio = 0;
    int fin = 0;
    // The first line is expected to end where the viewer wraps it, before the end of the
    // paragraph.
    const QString linea = lectura->textAtOffset(0, QAccessible::LineBoundary, &inicio, &fin);
    EXPECT_EQ(inicio, 0);
    EXPECT_GT(fin, 0);
    EXPECT_LT(fin, parrafo.size());
    EXPECT_TRUE(parrafo.startsWith(linea));
    // The last character lies below the bottom of the first character's box, which shows that the
    // text did wrap.
    EXPECT_GT(lectura->characterRect(static_cast<int>(parrafo.size()) - 1).top(), u.bottom());

    // No attributes, over the whole text, wherever it is asked.
    EXPECT_TRUE(lectura->attributes(20, &inicio, &fin).isEmpty());
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(fin, lectura->characterCount());
}
