/*
 * Tests a grid widget of numbered cells, painted either from a five-frame image strip or in raised
 * and sunken relief, by grabbing its pixels and counting its signals. The fixture puts the grid in
 * a shown window and spies on OnSelCelda and MouseDown. Celda turns a cell number into its
 * rectangle from Columnas, AnchoBoton and LargoBoton. CuadroDe, TintaEn and TieneBarraRoja then
 * read a cell's frame, its number's ink and its red bar from a grabbed image. The tests cover
 * sizing in whole rows, range messages, mouse and key selection, answered and inactive cells,
 * number placement, and which changes wipe answers and visit counters.
 */
#include "apoyo/CapturaMensajes.h"
#include "ui/controls/TNmalla.h"

#include <QApplication>
#include <QFontInfo>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace talvori;

namespace {

// One solid colour per frame of the strip (25 by 20 pixels each, like the exam's).
const QRgb ColoresCuadro[5] = {qRgb(40, 40, 90), qRgb(20, 20, 50), qRgb(128, 128, 128), qRgb(220, 200, 0),
                               qRgb(150, 130, 0)};

// Each of the five frames is anchoCuadro wide and one solid colour. Pixels past the fifth frame
// take the last colour because x / anchoCuadro is clamped to 4. For example, 25 and extra 2 give a
// 127-wide strip whose x 125 and 126 give 5, clamped to 4.
QImage Tira(int anchoCuadro = 25, int alto = 20, int extra = 0)
{
    QImage tira(anchoCuadro * 5 + extra, alto, QImage::Format_RGB32);
    for (int x = 0; x < tira.width(); ++x) {
        for (int y = 0; y < alto; ++y) {
            tira.setPixel(x, y, ColoresCuadro[std::min(x / anchoCuadro, 4)]);
        }
    }
    return tira;
}

class TNmallaPrueba : public testing::Test
{
protected:
    // The window is large enough for the widest grid the geometry test makes (600 wide, moved to x
    // 10).
    void SetUp() override
    {
        m_ventana.resize(700, 600);
        // The window is the parent and owns the grid, so the grid is deleted with the fixture.
        m_malla = new TNmalla(&m_ventana);
        m_malla->move(10, 10);
        m_ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ventana));
        // The spies are made after the window is exposed, so a test counts only the signals its
        // own actions cause.
        m_selecciones = std::make_unique<QSignalSpy>(m_malla, &TNmalla::OnSelCelda);
        m_presiones = std::make_unique<QSignalSpy>(m_malla, &TNmalla::MouseDown);
    }

    void ConTira() { m_malla->setBotones(Tira()); }

    // Cells are numbered from 1, row by row. With 10 columns of 25 by 20, cell 15 is column 4, row
    // 1, giving the rectangle (100, 20, 25, 20). Xdist and Ydist are not added, so this matches
    // the grid only while both are 0.
    QRect Celda(int n) const
    {
        const int columna = (n - 1) % m_malla->Columnas();
        const int fila = (n - 1) / m_malla->Columnas();
        return {columna * m_malla->AnchoBoton(), fila * m_malla->LargoBoton(), m_malla->AnchoBoton(),
                m_malla->LargoBoton()};
    }

    // Converting to RGB32 lets pixels be compared with qRgb values whatever format the grab
    // returns.
    QImage Vista() const { return m_malla->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The strip frame a cell shows, read at its bottom-right corner (clear of number and bar).
    int CuadroDe(int n) const
    {
        // One pixel in from the bottom-right corner, inside the face and clear of the number and
        // the bar rows.
        const QRgb pixel = Vista().pixel(Celda(n).bottomRight() - QPoint(1, 1));
        for (int k = 0; k < 5; ++k) {
            if (pixel == ColoresCuadro[k]) {
                return k;
            }
        }
        return -1;
    }

    // The pixels inside a cell (edges and red-bar rows left out) that differ from its face.
    int TintaEn(int n, const QImage& imagen) const
    {
        // Drops the one-pixel edges and the top five rows, where the red bar lies (rows 2 and 3 of
        // a cell). The face colour is read at the same spot CuadroDe uses, so a count of 0 means
        // no number was drawn.
        const QRect celda = Celda(n).adjusted(1, 5, -1, -1);
        const QRgb cara = imagen.pixel(Celda(n).bottomRight() - QPoint(1, 1));
        int tinta = 0;
        for (int y = celda.top(); y <= celda.bottom(); ++y) {
            for (int x = celda.left(); x <= celda.right(); ++x) {
                tinta += imagen.pixel(x, y) != cara ? 1 : 0;
            }
        }
        return tinta;
    }

    bool TieneBarraRoja(int n) const
    {
        const QImage imagen = Vista();
        const QRect celda = Celda(n);
        // Every pixel of rows top+2 and top+3, from three pixels inside the left edge to four
        // inside the right, must be pure red. A single other pixel rejects the bar.
        for (int x = celda.left() + 3; x < celda.right() - 3; ++x) {
            for (int y : {celda.top() + 2, celda.top() + 3}) {
                if (imagen.pixel(x, y) != qRgb(255, 0, 0)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Press and release land on the cell's centre, so CuadroDe and TintaEn, which read away from
    // the centre, are not affected by where the pointer is.
    void Presiona(int n) { QTest::mousePress(m_malla, Qt::LeftButton, {}, Celda(n).center()); }
    void Suelta(int n) { QTest::mouseRelease(m_malla, Qt::LeftButton, {}, Celda(n).center()); }
    void Pulsa(int n)
    {
        Presiona(n);
        Suelta(n);
    }

    QWidget m_ventana;
    TNmalla* m_malla = nullptr;
    std::unique_ptr<QSignalSpy> m_selecciones;
    std::unique_ptr<QSignalSpy> m_presiones;
};

} // namespace

// The defaults are 100 cells in 10 columns of 25 by 20, which gives 250 by 200. All values start
// as "0", all cells active as "1" and all counters at "0".
TEST_F(TNmallaPrueba, RecienCreada)
{
    EXPECT_EQ(m_malla->size(), QSize(250, 200));
    EXPECT_EQ(m_malla->NoBotones(), 100);
    EXPECT_EQ(m_malla->Habilitados(), 100);
    EXPECT_EQ(m_malla->Valores(), std::vector<std::string>(100, "0"));
    EXPECT_EQ(m_malla->Activas(), std::vector<std::string>(100, "1"));
    EXPECT_EQ(m_malla->Contadores(), std::vector<std::string>(100, "0"));
    EXPECT_EQ(m_malla->font().pixelSize(), 11);
    // Not busy, because the fixture showed and exposed the window, so the grid has painted once.
    EXPECT_FALSE(m_malla->Ocupada()) << "painted once on screen";
}

// A grid with no parent that has never been shown stays busy with a redraw pending. MueveConTecla
// then returns 0 and moves nothing. After grab paints it, Key_Right from no current cell picks
// cell 1 and announces it.
TEST(TNmalla, IgnoraTeclasHastaSuPrimerPintado)
{
    TNmalla malla;
    QSignalSpy selecciones(&malla, &TNmalla::OnSelCelda);
    EXPECT_TRUE(malla.Ocupada());
    EXPECT_TRUE(malla.RedibujoPendiente());
    EXPECT_EQ(malla.MueveConTecla(Qt::Key_Right), 0);
    EXPECT_EQ(malla.CeldaActual(), 0);
    malla.grab();
    EXPECT_FALSE(malla.Ocupada());
    EXPECT_EQ(malla.MueveConTecla(Qt::Key_Right), 1);
    EXPECT_EQ(selecciones.count(), 1);
}

// The cases run in order on one grid, and each starts from what the earlier cases left. For
// example, 20 columns give 5 rows of 25, so 500 by 100. Then 7, 0 and 101 columns are rejected and
// 20 remains, and 125 cells with 10 columns keep 12 whole rows, so 240 high.
TEST_F(TNmallaPrueba, GeometriaEnFilasCompletas)
{
    struct Caso
    {
        const char* nombre;
        std::function<void(TNmalla&)> cambio;
        QSize medida;
    };
    const Caso casos[] = {
        {"20 columns", [](TNmalla& m) { m.setColumnas(20); }, {500, 100}},
        {"7 does not divide 100", [](TNmalla& m) { m.setColumnas(7); }, {500, 100}},
        {"0 columns", [](TNmalla& m) { m.setColumnas(0); }, {500, 100}},
        {"101 columns", [](TNmalla& m) { m.setColumnas(101); }, {500, 100}},
        {"10 columns", [](TNmalla& m) { m.setColumnas(10); }, {250, 200}},
        {"120 cells, 12 whole rows", [](TNmalla& m) { m.setNoBotones(120); }, {250, 240}},
        {"125 cells, partial row not shown", [](TNmalla& m) { m.setNoBotones(125); }, {250, 240}},
        {"cell width 50", [](TNmalla& m) { m.setAnchoBoton(50); }, {500, 240}},
        {"cell width 51 ignored", [](TNmalla& m) { m.setAnchoBoton(51); }, {500, 240}},
        {"cell width 0 ignored", [](TNmalla& m) { m.setAnchoBoton(0); }, {500, 240}},
        {"cell height 1", [](TNmalla& m) { m.setLargoBoton(1); }, {500, 12}},
        {"cell height 51 ignored", [](TNmalla& m) { m.setLargoBoton(51); }, {500, 12}},
        {"strip 300 wide gives 60", [](TNmalla& m) { m.setBotones(Tira(60, 20)); }, {600, 240}},
        {"strip 127 wide gives 25", [](TNmalla& m) { m.setBotones(Tira(25, 20, 2)); }, {250, 240}},
        {"empty strip keeps the size", [](TNmalla& m) { m.setBotones(QImage()); }, {250, 240}},
        {"0 cells", [](TNmalla& m) { m.setNoBotones(0); }, {250, 0}},
    };
    // Unlike the range test, none of these rejected values shows a message.
    pruebas::CapturaMensajes captura;
    for (const Caso& caso : casos) {
        caso.cambio(*m_malla);
        EXPECT_EQ(m_malla->size(), caso.medida) << caso.nombre;
        // With 0 cells the grid is 250 by 0 and its Lienzo image is null.
        if (caso.medida.isEmpty()) {
            EXPECT_TRUE(m_malla->Lienzo().isNull()) << caso.nombre;
        } else {
            EXPECT_EQ(m_malla->Lienzo().size(), caso.medida) << caso.nombre;
        }
    }
    EXPECT_TRUE(captura.mensajes().empty());
    // Ends at 25 because the last strip set the cell width.
    EXPECT_EQ(m_malla->AnchoBoton(), 25);
}

// The cells alone decide the size: 30 cells in 10 columns are 3 rows, so 250 by 60. setGeometry
// moves the grid but does not resize it, and resize does nothing.
TEST_F(TNmallaPrueba, GuardaElTamanoDeSusCeldas)
{
    m_malla->setNoBotones(30);
    ASSERT_EQ(m_malla->size(), QSize(250, 60));
    m_malla->setGeometry(5, 6, 250, 200);
    EXPECT_EQ(m_malla->geometry(), QRect(5, 6, 250, 60)) << "moved, but not made larger";
    m_malla->resize(100, 20);
    EXPECT_EQ(m_malla->size(), QSize(250, 60)) << "nor smaller";
    m_malla->setNoBotones(40);
    EXPECT_EQ(m_malla->size(), QSize(250, 80)) << "the cells still size it";
    // Every pixel of the grid is painted from Lienzo.
    EXPECT_EQ(Vista(), m_malla->Lienzo());
}

// From the messages, setNoBotones accepts 0 to 1000 and setHabilitados accepts 1 to 1000. Each
// rejected value shows one Simple message and leaves the count unchanged.
TEST_F(TNmallaPrueba, CantidadesFueraDeRangoDanMensajeYNoCambian)
{
    pruebas::CapturaMensajes captura;
    m_malla->setNoBotones(1001);
    m_malla->setNoBotones(-1);
    EXPECT_EQ(m_malla->NoBotones(), 100);
    m_malla->setHabilitados(0);
    m_malla->setHabilitados(101);
    EXPECT_EQ(m_malla->Habilitados(), 100);
    const std::vector<std::string> esperados = {
        "Sólo se permiten valores entre 0 y 1000", "Sólo se permiten valores entre 0 y 1000",
        "Sólo se permiten valores entre 1 y 1000", "Sólo se permiten valores entre 1 y 1000"};
    EXPECT_EQ(captura.textosUtf8(), esperados);
    for (const auto& mensaje : captura.mensajes()) {
        EXPECT_EQ(mensaje.tipo, TipoMensaje::Simple);
    }

    // Silently ignored.
    m_malla->setXdist(25);
    m_malla->setYdist(20);
    EXPECT_EQ(m_malla->Xdist(), 0);
    EXPECT_EQ(m_malla->Ydist(), 0);
    m_malla->setXdist(-30);
    EXPECT_EQ(m_malla->Xdist(), -30);
    EXPECT_EQ(captura.mensajes().size(), 4u);

    // Raising NoBotones to 1000 raises Habilitados to 1000 with it here, and setting the same 1000
    // again shows nothing.
    m_malla->setNoBotones(1000);
    EXPECT_EQ(m_malla->Habilitados(), 1000);
    m_malla->setHabilitados(1000);
    EXPECT_EQ(captura.mensajes().size(), 4u);
}

// With the strip, a pressed cell shows frame 1, the current cell frame 2 and an idle one frame 0.
// OnSelCelda fires only on release and carries the cell number and its value.
TEST_F(TNmallaPrueba, ClicEligeLaCeldaYLaMarcaComoActual)
{
    ConTira();
    Presiona(5);
    EXPECT_EQ(CuadroDe(5), 1) << "down while pressed";
    EXPECT_EQ(m_selecciones->count(), 0);
    EXPECT_EQ(m_presiones->count(), 1);
    Suelta(5);
    EXPECT_EQ(CuadroDe(5), 2) << "current";
    ASSERT_EQ(m_selecciones->count(), 1);
    EXPECT_EQ(m_selecciones->front(), (QList<QVariant>{5, 0}));
    EXPECT_EQ(m_malla->CeldaPulsada(), 5);
    EXPECT_EQ(m_malla->CeldaActual(), 5);

    // The value 3 given to cell 7 arrives as the signal's second argument.
    m_malla->CambiaValor(7, 3);
    Pulsa(7);
    EXPECT_EQ(CuadroDe(5), 0) << "back up";
    EXPECT_EQ(CuadroDe(7), 2);
    EXPECT_EQ(m_selecciones->back(), (QList<QVariant>{7, 3}));

    // The release need not be over the pressed cell.
    Presiona(8);
    Suelta(30);
    EXPECT_EQ(m_selecciones->back(), (QList<QVariant>{8, 0}));
}

// Cells 114 to 120 lie past Habilitados 113. They show frame 1 with no number.
TEST_F(TNmallaPrueba, CeldasTrasLasHabilitadasAbajoSinNumeroYSinEvento)
{
    ConTira();
    m_malla->setNoBotones(120);
    m_malla->setHabilitados(113);
    const QImage imagen = Vista();
    for (int n = 114; n <= 120; ++n) {
        EXPECT_EQ(CuadroDe(n), 1) << n;
        EXPECT_EQ(TintaEn(n, imagen), 0) << n;
    }
    EXPECT_EQ(CuadroDe(113), 0);
    EXPECT_GT(TintaEn(113, imagen), 0);

    // Pressing cell 116 still emits MouseDown but not OnSelCelda. It clears CeldaPulsada to 0 and
    // leaves CeldaActual at 110.
    Pulsa(110);
    Pulsa(116);
    EXPECT_EQ(m_selecciones->count(), 1);
    EXPECT_EQ(m_presiones->count(), 2);
    EXPECT_EQ(m_malla->CeldaPulsada(), 0);
    EXPECT_EQ(m_malla->CeldaActual(), 110);

    m_malla->setCeldaActual(113);
    // Moving right from the last enabled cell is refused and returns 0.
    EXPECT_EQ(m_malla->MueveConTecla(Qt::Key_Right), 0);
    EXPECT_EQ(m_malla->CeldaActual(), 113);
}

// An inactive cell looks like the cells past Habilitados: frame 1 with no number. Unlike them, a
// press on it emits no MouseDown and leaves the pressed and current cells as they were.
TEST_F(TNmallaPrueba, CeldaInactivaNoSeEligeNiAvisa)
{
    ConTira();
    Pulsa(5);
    m_malla->Habilita(7, false);
    EXPECT_EQ(CuadroDe(7), 1);
    EXPECT_EQ(TintaEn(7, Vista()), 0) << "no number";
    Pulsa(7);
    EXPECT_EQ(m_selecciones->count(), 1) << "neither cell 7 nor the previous cell is chosen";
    EXPECT_EQ(m_presiones->count(), 1) << "the press is not passed on";
    EXPECT_EQ(m_malla->CeldaPulsada(), 5);
    EXPECT_EQ(m_malla->CeldaActual(), 5);
    m_malla->Habilita(7, true);
    EXPECT_EQ(CuadroDe(7), 0);
}

// A key from a current cell: where the current cell ends, what MueveConTecla returns, and the cell
// announced (0: none).
struct CasoTecla
{
    const char* nombre;
    int actual;
    int tecla;
    int inactiva; // 0: all cells active
    // The current cell expected after the key.
    int finalActual;
    // The value MueveConTecla must return: 0 when a move is refused or there is nothing to do.
    int resultado;
    int anunciada;
};

class TeclasTNmalla : public TNmallaPrueba, public testing::WithParamInterface<CasoTecla>
{};

// The inactive cell is set first. The current cell is then made by a click, and the spy is cleared
// so only the key's announcement is counted.
TEST_P(TeclasTNmalla, MueveConfirmaORechaza)
{
    const CasoTecla& caso = GetParam();
    if (caso.inactiva > 0) {
        m_malla->Habilita(caso.inactiva, false);
    }
    if (caso.actual > 0) {
        Pulsa(caso.actual);
        m_selecciones->clear();
    }
    EXPECT_EQ(m_malla->MueveConTecla(caso.tecla), caso.resultado);
    EXPECT_EQ(m_malla->CeldaActual(), caso.finalActual);
    if (caso.anunciada == 0) {
        EXPECT_EQ(m_selecciones->count(), 0);
    } else {
        ASSERT_EQ(m_selecciones->count(), 1);
        EXPECT_EQ(m_selecciones->front().at(0).toInt(), caso.anunciada);
    }
}

// With 10 columns, cell 15 moves to 14, 16, 5 or 25. Right from 10 goes on to 11. Enter confirms
// 15 without moving. A key at an edge returns the current cell and announces nothing. A move onto
// inactive cell 7 or 15 returns 0 and keeps the current cell.
INSTANTIATE_TEST_SUITE_P(
    Casos, TeclasTNmalla,
    testing::Values(CasoTecla{"SinActualDerechaEligeLaPrimera", 0, Qt::Key_Right, 0, 1, 1, 1},
                    CasoTecla{"SinActualAbajoEligeLaDeLaColumna", 0, Qt::Key_Down, 0, 10, 10, 10},
                    CasoTecla{"SinActualIzquierdaNada", 0, Qt::Key_Left, 0, 0, 0, 0},
                    CasoTecla{"SinActualArribaNada", 0, Qt::Key_Up, 0, 0, 0, 0},
                    CasoTecla{"SinActualEnterNada", 0, Qt::Key_Return, 0, 0, 0, 0},
                    CasoTecla{"IzquierdaDesdeLaPrimeraNoMueve", 1, Qt::Key_Left, 0, 1, 1, 0},
                    CasoTecla{"ArribaDesdeLaPrimeraFilaNoMueve", 4, Qt::Key_Up, 0, 4, 4, 0},
                    CasoTecla{"AbajoDesdeLaUltimaFilaNoMueve", 95, Qt::Key_Down, 0, 95, 95, 0},
                    CasoTecla{"DerechaDesdeLaUltimaNoMueve", 100, Qt::Key_Right, 0, 100, 100, 0},
                    CasoTecla{"Izquierda", 15, Qt::Key_Left, 0, 14, 14, 14},
                    CasoTecla{"Derecha", 15, Qt::Key_Right, 0, 16, 16, 16},
                    CasoTecla{"Arriba", 15, Qt::Key_Up, 0, 5, 5, 5},
                    CasoTecla{"Abajo", 15, Qt::Key_Down, 0, 25, 25, 25},
                    CasoTecla{"DerechaPasaDeFila", 10, Qt::Key_Right, 0, 11, 11, 11},
                    CasoTecla{"EnterConfirmaSinMover", 15, Qt::Key_Return, 0, 15, 15, 15},
                    CasoTecla{"DerechaHaciaInactivaSeRechaza", 6, Qt::Key_Right, 7, 6, 0, 0},
                    CasoTecla{"IzquierdaHaciaInactivaSeRechaza", 8, Qt::Key_Left, 7, 8, 0, 0},
                    CasoTecla{"AbajoHaciaInactivaSeRechaza", 5, Qt::Key_Down, 15, 5, 0, 0},
                    CasoTecla{"EnterDelTecladoNumerico", 15, Qt::Key_Enter, 0, 15, 15, 15},
                    CasoTecla{"OtraTeclaNada", 15, Qt::Key_A, 0, 15, 15, 0},
                    // Qt's codes for "%", "&", "'" and "(" are the Windows numbers of the arrows.
                    CasoTecla{"PorcentajeNoEsIzquierda", 15, Qt::Key_Percent, 0, 15, 15, 0},
                    CasoTecla{"AmpersandNoEsArriba", 15, Qt::Key_Ampersand, 0, 15, 15, 0},
                    CasoTecla{"ApostrofoNoEsDerecha", 15, Qt::Key_Apostrophe, 0, 15, 15, 0},
                    CasoTecla{"ParentesisNoEsAbajo", 15, Qt::Key_ParenLeft, 0, 15, 15, 0},
                    CasoTecla{"TreceNoEsEnter", 15, 13, 0, 15, 15, 0}),
    [](const testing::TestParamInfo<CasoTecla>& info) { return std::string(info.param.nombre); });

// A key move redraws the old cell as idle and the new one as current, and also sets CeldaPulsada
// to the new cell.
TEST_F(TNmallaPrueba, MoverConTeclaDibujaLaNuevaActual)
{
    ConTira();
    Pulsa(15);
    m_malla->MueveConTecla(Qt::Key_Right);
    EXPECT_EQ(CuadroDe(15), 0);
    EXPECT_EQ(CuadroDe(16), 2);
    EXPECT_EQ(m_malla->CeldaPulsada(), 16);
}

// With Habilitados 50, cell numbers 0, -1, 51, 100 and 101 are out of range. Each setter ignores
// them and Visitas gives 0. The vectors are indexed from 0, so cell 3 is Valores()[2].
TEST_F(TNmallaPrueba, ValoresVisitasYCeldasFueraDeRango)
{
    m_malla->setHabilitados(50);
    m_malla->PonValor(3, 2);
    m_malla->SumaVisita(3);
    m_malla->SumaVisita(3);
    EXPECT_EQ(m_malla->Valores()[2], "2");
    EXPECT_EQ(m_malla->Visitas(3), 2);
    EXPECT_EQ(m_malla->Visitas(4), 0);
    for (int n : {0, -1, 51, 100, 101}) {
        m_malla->PonValor(n, 4);
        m_malla->CambiaValor(n, 4);
        m_malla->SumaVisita(n);
        m_malla->Habilita(n, false);
        EXPECT_EQ(m_malla->Visitas(n), 0) << n;
    }
    EXPECT_EQ(std::count(m_malla->Valores().begin(), m_malla->Valores().end(), "4"), 0);
    EXPECT_EQ(std::count(m_malla->Activas().begin(), m_malla->Activas().end(), "0"), 0);
}

// PonValor only stores the value; the cell keeps frame 0 until RedibujaCelda. CambiaValor shows
// the change at once. An answered cell shows frame 3, and frame 4 while pressed.
TEST_F(TNmallaPrueba, PonValorEsperaAlRedibujoYCambiaValorSeVeYa)
{
    ConTira();
    m_malla->PonValor(4, 2);
    EXPECT_EQ(CuadroDe(4), 0);
    m_malla->RedibujaCelda(4);
    EXPECT_EQ(CuadroDe(4), 3);
    m_malla->CambiaValor(6, 1);
    EXPECT_EQ(CuadroDe(6), 3);
    Presiona(6);
    EXPECT_EQ(CuadroDe(6), 4) << "answered and down";
}

// Only the first character counts: "05" is not answered and "15" is. The empty string is not
// answered.
TEST(TNmalla, SoloElPrimerCaracterDecideSiEstaContestada)
{
    EXPECT_FALSE(TNmalla::Contestada("0"));
    EXPECT_FALSE(TNmalla::Contestada("05"));
    EXPECT_FALSE(TNmalla::Contestada(""));
    EXPECT_TRUE(TNmalla::Contestada("5"));
    EXPECT_TRUE(TNmalla::Contestada("15"));
}

// The red bar marks only the value 5, never 15. It stays through the idle, pressed, current and
// inactive states.
TEST_F(TNmallaPrueba, BarraRojaSoloParaElValorCinco)
{
    ConTira();
    m_malla->CambiaValor(3, 5);
    m_malla->CambiaValor(4, 15);
    m_malla->CambiaValor(8, 5);
    EXPECT_TRUE(TieneBarraRoja(3)) << "state 1";
    EXPECT_FALSE(TieneBarraRoja(4)) << "15 is answered but is not 5";
    EXPECT_EQ(CuadroDe(4), 3);
    Presiona(3);
    EXPECT_TRUE(TieneBarraRoja(3)) << "state 0";
    Suelta(3);
    EXPECT_TRUE(TieneBarraRoja(3)) << "state 3";
    m_malla->Habilita(8, false);
    EXPECT_TRUE(TieneBarraRoja(8)) << "inactive";
    EXPECT_FALSE(TieneBarraRoja(9));
}

// Without a strip, an idle cell is filled with Color, an answered one with the palette's Highlight
// and the current one with grey 128. Idle cells are raised, with a white top-left and a Shadow
// bottom-right. Inactive cells are sunken, with Shadow at the top and Midlight at the bottom.
TEST_F(TNmallaPrueba, SinTiraCeldasEnRelieve)
{
    m_malla->setColor(QColor(200, 200, 200));
    m_malla->CambiaValor(2, 1);
    Pulsa(5);
    m_malla->Habilita(9, false);
    const QImage imagen = Vista();
    const QPalette& paleta = m_malla->palette();
    const auto cara = [&](int n) {
        return imagen.pixel(Celda(n).bottomRight() - QPoint(2, 2));
    };
    EXPECT_EQ(cara(1), qRgb(200, 200, 200));
    EXPECT_EQ(cara(2), paleta.color(QPalette::Highlight).rgb());
    EXPECT_EQ(cara(5), qRgb(128, 128, 128));
    // Raised: white top-left, dark bottom-right; sunken the other way round.
    EXPECT_EQ(imagen.pixel(Celda(1).topLeft() + QPoint(3, 0)), qRgb(255, 255, 255));
    EXPECT_EQ(imagen.pixel(Celda(1).bottomRight() - QPoint(3, 0)), paleta.color(QPalette::Shadow).rgb());
    EXPECT_EQ(imagen.pixel(Celda(9).topLeft() + QPoint(3, 0)), paleta.color(QPalette::Shadow).rgb());
    EXPECT_EQ(imagen.pixel(Celda(9).bottomRight() - QPoint(3, 0)), paleta.color(QPalette::Midlight).rgb());
}

// The number's left offset depends on its digits: one digit starts about 7 pixels in, two about 4
// and three about 3, within 2 pixels. The top of the number is at least 5 rows down, below the bar
// rows.
TEST_F(TNmallaPrueba, NumerosSegunSusCifras)
{
    m_malla->setNoBotones(1000);
    m_malla->setColor(Qt::white);
    m_malla->setColorFont(Qt::black);
    const QImage imagen = Vista();
    struct Caso
    {
        int celda;
        int desde;
    };
    for (const Caso caso : {Caso{5, 7}, Caso{45, 4}, Caso{123, 3}}) {
        const QRect celda = Celda(caso.celda);
        // Starting at 1000 means a cell with no ink fails the upper-bound check.
        int izquierda = 1000;
        int arriba = 1000;
        for (int y = celda.top() + 1; y < celda.bottom(); ++y) {
            for (int x = celda.left() + 1; x < celda.right(); ++x) {
                if (imagen.pixel(x, y) != qRgb(255, 255, 255)) {
                    izquierda = std::min(izquierda, x - celda.left());
                    arriba = std::min(arriba, y - celda.top());
                }
            }
        }
        EXPECT_GE(izquierda, caso.desde) << caso.celda;
        EXPECT_LE(izquierda, caso.desde + 2) << caso.celda;
        EXPECT_GE(arriba, 5) << caso.celda;
    }
    // Cell 1000 gets no number, while cell 999 does.
    EXPECT_EQ(TintaEn(1000, imagen), 0) << "cell 1000 carries no number";
    EXPECT_GT(TintaEn(999, imagen), 0);
}

// Each setter in the list resets cell 3's value, its visits and the current and pressed cells.
// This includes setNoBotones with the count it already has. The grid is rebuilt at once because it
// is on screen.
TEST_F(TNmallaPrueba, CambiarUnaPropiedadBorraRespuestasYContadores)
{
    const std::vector<std::pair<const char*, std::function<void(TNmalla&)>>> cambios = {
        {"Color",
         [](TNmalla& m) {
             m.setColor(Qt::darkBlue);
         }},
        {"font",
         [](TNmalla& m) {
             m.setFont(QFont(QStringLiteral("Arial"), 9));
         }},
        {"font colour",
         [](TNmalla& m) {
             m.setColorFont(Qt::lightGray);
         }},
        {"Columnas",
         [](TNmalla& m) {
             m.setColumnas(20);
         }},
        {"AnchoBoton",
         [](TNmalla& m) {
             m.setAnchoBoton(20);
         }},
        {"LargoBoton",
         [](TNmalla& m) {
             m.setLargoBoton(18);
         }},
        {"Xdist",
         [](TNmalla& m) {
             m.setXdist(1);
         }},
        {"Ydist",
         [](TNmalla& m) {
             m.setYdist(1);
         }},
        {"Botones",
         [](TNmalla& m) {
             m.setBotones(Tira());
         }},
        {"Habilitados",
         [](TNmalla& m) {
             m.setHabilitados(90);
         }},
        {"NoBotones",
         [](TNmalla& m) {
             m.setNoBotones(100);
         }},
    };
    for (const auto& [nombre, cambio] : cambios) {
        Pulsa(3);
        m_malla->PonValor(3, 2);
        m_malla->SumaVisita(3);
        cambio(*m_malla);
        EXPECT_EQ(m_malla->Valores()[2], "0") << nombre;
        EXPECT_EQ(m_malla->Visitas(3), 0) << nombre;
        EXPECT_EQ(m_malla->CeldaActual(), 0) << nombre;
        EXPECT_EQ(m_malla->CeldaPulsada(), 0) << nombre;
        EXPECT_FALSE(m_malla->RedibujoPendiente()) << nombre << ": rebuilt at once on screen";
    }
}

// A font change that reaches the grid only from its parent or the application keeps its answers,
// visits, current cell and own font.
TEST_F(TNmallaPrueba, LaLetraDelPadreODeLaAplicacionNoBorraLasRespuestas)
{
    const auto negrita = [](QFont letra) {
        letra.setBold(true);
        return letra;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> cambios = {
        {"bold parent font",
         [&] {
             m_ventana.setFont(negrita(m_ventana.font()));
         }},
        {"parent font size and family",
         [&] {
             m_ventana.setFont(QFont(QStringLiteral("Liberation Serif"), 20));
         }},
        {"application font",
         [&] {
             QApplication::setFont(negrita(QApplication::font()));
         }},
    };
    const QFont original = QApplication::font();
    const QFont propia = m_malla->font();
    for (const auto& [nombre, cambio] : cambios) {
        Pulsa(3);
        m_malla->PonValor(3, 2);
        m_malla->SumaVisita(3);
        const int visitas = m_malla->Visitas(3);
        cambio();
        QApplication::processEvents();
        EXPECT_EQ(m_malla->Valores()[2], "2") << nombre;
        EXPECT_EQ(m_malla->Visitas(3), visitas) << nombre;
        EXPECT_EQ(m_malla->CeldaActual(), 3) << nombre;
        EXPECT_EQ(m_malla->font(), propia) << nombre;
        // Redibuja between cases brings the grid back to a state where cell 3 can be clicked
        // afresh.
        m_malla->Redibuja();
    }
    // Puts the application font back so later tests see the usual one.
    QApplication::setFont(original);

    // A partial font of the grid's own rebuilds once and is then the grid's whole.
    QFont soloTamano;
    soloTamano.setPixelSize(12);
    m_malla->PonValor(3, 2);
    m_malla->setFont(soloTamano);
    EXPECT_EQ(m_malla->Valores()[2], "0");
    m_malla->PonValor(3, 2);
    m_ventana.setFont(QFont(QStringLiteral("Liberation Mono"), 7));
    QApplication::processEvents();
    EXPECT_EQ(m_malla->Valores()[2], "2");
    EXPECT_EQ(m_malla->font().pixelSize(), 12);
}

// The grid's font resolves to Liberation Sans. The rightmost ink of every three-digit number lies
// past x 10 and clear of the cell's right edge.
TEST_F(TNmallaPrueba, LosNumerosDeTresCifrasCabenEnLaCeldaConLaLetraDeArial)
{
    EXPECT_EQ(QFontInfo(m_malla->font()).family().toStdString(), "Liberation Sans");
    m_malla->setNoBotones(1000);
    m_malla->setColumnas(10);
    m_malla->setColor(Qt::white);
    m_malla->setColorFont(Qt::black);
    const QImage imagen = Vista();
    for (int n : {100, 108, 188, 555, 888, 999}) {
        const QRect celda = Celda(n);
        int derecha = -1;
        for (int y = celda.top() + 1; y < celda.bottom(); ++y) {
            for (int x = celda.left() + 1; x < celda.right(); ++x) {
                if (imagen.pixel(x, y) != qRgb(255, 255, 255)) {
                    derecha = std::max(derecha, x - celda.left());
                }
            }
        }
        EXPECT_GT(derecha, 10) << n;
        EXPECT_LT(derecha, celda.width() - 2) << n << ": clear of the cell's right edge";
    }
}

// Redibuja keeps values and visit counters. Cell 3, clicked earlier and then answered, is drawn
// with the answered frame, not as current.
TEST_F(TNmallaPrueba, RedibujaConservaValoresYContadores)
{
    ConTira();
    Pulsa(3);
    m_malla->PonValor(3, 2);
    m_malla->PonValor(4, 5);
    m_malla->SumaVisita(4);
    m_malla->Redibuja();
    EXPECT_EQ(CuadroDe(3), 3) << "answered, no longer drawn as current";
    EXPECT_TRUE(TieneBarraRoja(4));
    EXPECT_EQ(m_malla->Visitas(4), 1);
    EXPECT_EQ(m_malla->Valores()[2], "2");
}

// The grid is filled while hidden, then shown. Cell 3 spans x 50 to 74, so (73, 18) is inside its
// face. Cell 5 starts at x 100, and y 2 is a red-bar row.
TEST(TNmalla, LaPantallaDelExamenLaPreparaOcultaYLaMuestraConSusValores)
{
    QWidget ventana;
    ventana.resize(700, 600);
    auto* malla = new TNmalla(&ventana);
    malla->hide();
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    malla->setBotones(Tira());
    malla->setNoBotones(120);
    malla->setHabilitados(113);
    malla->PonValor(3, 2);
    malla->PonValor(5, 5);
    malla->Redibuja();
    malla->show();
    const QImage imagen = malla->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(imagen.pixel(3 * 25 - 2, 18), ColoresCuadro[3]) << "cell 3 answered";
    EXPECT_EQ(imagen.pixel(4 * 25 + 5, 2), qRgb(255, 0, 0)) << "cell 5 red bar";
    EXPECT_EQ(malla->Valores()[2], "2");
}

// Changes made before the window is first painted must still appear. With 10 columns, cell 51 is
// column 0 of row 5, so y 100 to 119. The scan skips its edges and top five rows.
TEST(TNmalla, UnCambioEnUnaVentanaAunSinPintarNoSePierde)
{
    QWidget ventana;
    ventana.resize(400, 300);
    auto* malla = new TNmalla(&ventana);
    ventana.show(); // not yet exposed: nothing has painted
    malla->setNoBotones(60);
    malla->CambiaValor(1, 2);
    const QImage imagen = malla->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb cara = malla->Color().rgb();
    int tinta = 0;
    for (int y = 5 * 20 + 5; y < 6 * 20 - 1; ++y) {
        for (int x = 1; x < 24; ++x) {
            tinta += imagen.pixel(x, y) != cara ? 1 : 0;
        }
    }
    EXPECT_GT(tinta, 0) << "cell 51 is drawn with its number";
    EXPECT_EQ(malla->Valores()[0], "2");
}
