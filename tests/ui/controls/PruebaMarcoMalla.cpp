/*
 * Checks that MarcoMalla, a scrolling frame with a height limit around a TNmalla, shows as many
 * whole rows as fit and adds a vertical bar only when the grid is taller. Each case sizes the grid
 * with AjustaMalla from a question count, then drives it with arrow keys, wheel notches, clicks,
 * hiding and showing. CeldaEnMarco works out where a cell lies inside the frame, and CeldaALaVista
 * tells whether the scrolled view shows it whole.
 */
#include "core/startup/AjustaMalla.h"
#include "ui/controls/MarcoMalla.h"
#include "ui/controls/TNmalla.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace talvori;

namespace {

// The exam screen's grid room: 10 columns of 25 x 20 cells from y 11 down to y 409.
constexpr int AltoMaximo = 398;
// 398 / 20 is 19.9, so 19 whole rows of 20-pixel cells fit.
constexpr int FilasQueCaben = 19;

struct CasoMarco
{
    const char* nombre;
    // Question count passed to AjustaMalla; it also bounds how far the arrow test moves down.
    int reactivos;
    int filas;        // rows of the grid
    bool desplazable; // more rows than fit
};

class MarcoMallaPrueba : public testing::TestWithParam<CasoMarco>
{
protected:
    void SetUp() override
    {
        m_ventana.resize(700, 600);
        auto* malla = new TNmalla(&m_ventana);
        // The frame is given the grid and the height limit, and takes its size from them.
        m_marco = new MarcoMalla(malla, AltoMaximo, &m_ventana);
        m_marco->move(369, 11);
        // AjustaMalla turns the question count and column count into cell counts. Demo46, for
        // example, expects 5 rows.
        const CeldasMalla celdas = AjustaMalla(GetParam().reactivos, malla->Columnas());
        malla->setNoBotones(celdas.NoBotones);
        malla->setHabilitados(celdas.Habilitados);
        m_ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_ventana));
        QTest::qWait(1); // the grid's first paint, after which it takes keys
    }

    TNmalla& Malla() const { return *m_marco->Malla(); }

    // Cell n in the frame's coordinates, where the window shows it.
    QRect CeldaEnMarco(int n) const
    {
        // Top-left of cell n in grid coordinates, row by row from 1. With 10 columns of 25 x 20
        // cells, cell 23 is at (50, 40).
        const int x = (n - 1) % Malla().Columnas() * Malla().AnchoBoton();
        const int y = (n - 1) / Malla().Columnas() * Malla().LargoBoton();
        return {Malla().mapTo(m_marco, QPoint(x, y)), QSize(Malla().AnchoBoton(), Malla().LargoBoton())};
    }

    // The whole cell must be inside the viewport. A cell that is only partly shown counts as out
    // of view.
    bool CeldaALaVista(int n) const { return m_marco->viewport()->geometry().contains(CeldaEnMarco(n)); }

    // Notches of the wheel over the cells, down when positive.
    void Rueda(int pasos)
    {
        const QPoint lugar = m_marco->viewport()->rect().center();
        for (int k = 0; k < std::abs(pasos); ++k) {
            // One notch is 120 units of angle. A negative vertical value scrolls down, hence -120
            // when the steps are positive.
            QWheelEvent rueda(lugar, m_marco->viewport()->mapToGlobal(lugar), {},
                              QPoint(0, pasos > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(m_marco->viewport(), &rueda);
        }
    }

    QWidget m_ventana;
    MarcoMalla* m_marco = nullptr;
};

TEST_P(MarcoMallaPrueba, MuestraLasFilasQueCabenYNuncaPasaDeSuLugar)
{
    const CasoMarco& caso = GetParam();
    // 10 columns of 25 pixels give 250, and every row keeps its 20 pixels.
    EXPECT_EQ(Malla().size(), QSize(250, caso.filas * 20)) << "the cells keep their size";
    const int visibles = std::min(caso.filas, FilasQueCaben);
    EXPECT_EQ(m_marco->FilasVisibles(), visibles);
    EXPECT_EQ(m_marco->verticalScrollBar()->isVisible(), caso.desplazable);
    // The bar adds 10 pixels of width. Enorme999 is expected to give 260 x 380.
    EXPECT_EQ(m_marco->size(), QSize(caso.desplazable ? 260 : 250, visibles * 20));
    // The bottom is the frame's last pixel row, which must not pass 11 + 398 - 1 = 408.
    EXPECT_LE(m_marco->geometry().bottom(), 11 + AltoMaximo - 1) << "clear of the clock and the aid buttons";
    EXPECT_EQ(m_marco->viewport()->size(), QSize(250, visibles * 20)) << "the bar lies beside the cells";
}

TEST_P(MarcoMallaPrueba, LasFlechasLlevanLaCeldaActualALaVista)
{
    const CasoMarco& caso = GetParam();
    QSignalSpy selecciones(&Malla(), &TNmalla::OnSelCelda);
    // With no current cell, the first right arrow lands on cell 1.
    ASSERT_EQ(Malla().MueveConTecla(Qt::Key_Right), 1);
    int celda = 1;
    // Each down arrow moves ten cells, one row, as long as a question exists there.
    while (celda + 10 <= caso.reactivos) {
        ASSERT_EQ(Malla().MueveConTecla(Qt::Key_Down), celda + 10);
        celda += 10;
        ASSERT_TRUE(CeldaALaVista(celda)) << "cell " << celda;
    }
    EXPECT_EQ(m_marco->verticalScrollBar()->value() > 0, caso.desplazable);
    // Back up to the first row: the view follows.
    while (celda > 10) {
        ASSERT_EQ(Malla().MueveConTecla(Qt::Key_Up), celda - 10);
        celda -= 10;
        ASSERT_TRUE(CeldaALaVista(celda)) << "cell " << celda;
    }
    EXPECT_EQ(m_marco->verticalScrollBar()->value(), 0);
    // One selection for the first arrow, then one per down and per up: 46 questions give 4 of
    // each, 9 in all.
    EXPECT_EQ(selecciones.count(), 1 + 2 * ((caso.reactivos - 1) / 10));
}

TEST_P(MarcoMallaPrueba, LaRuedaDesplazaYUnClicEligeLaCeldaQueSeVe)
{
    const CasoMarco& caso = GetParam();
    Rueda(100);
    const int ultimaFila = caso.filas - 1;
    // Largo200 has 20 rows, so this is cell 191.
    const int abajo = ultimaFila * 10 + 1; // first cell of the last row
    EXPECT_TRUE(CeldaALaVista(abajo)) << "the wheel reaches the last row";
    // Cell 1 stays in view only when the frame cannot scroll.
    EXPECT_EQ(CeldaALaVista(1), !caso.desplazable);
    QSignalSpy selecciones(&Malla(), &TNmalla::OnSelCelda);
    // The click point is mapped from the frame into the grid, so the click lands on the cell as it
    // is scrolled.
    const QPoint enMalla = Malla().mapFrom(m_marco, CeldaEnMarco(abajo).center());
    QTest::mouseClick(&Malla(), Qt::LeftButton, {}, enMalla);
    ASSERT_EQ(selecciones.count(), 1);
    EXPECT_EQ(selecciones.at(0).at(0).toInt(), abajo);
    Rueda(-100);
    EXPECT_TRUE(CeldaALaVista(1));
}

TEST_P(MarcoMallaPrueba, AparececeYDesapareceConLaMalla)
{
    Malla().hide();
    EXPECT_FALSE(m_marco->isVisible()) << "no bar is left beside a picture or a reading text";
    Malla().show();
    EXPECT_TRUE(m_marco->isVisible());
    EXPECT_TRUE(Malla().isVisible());
}

TEST_P(MarcoMallaPrueba, LaCeldaActualPuestaConLaMallaOcultaSeVeAlMostrarla)
{
    const CasoMarco& caso = GetParam();
    Malla().hide();
    Malla().setCeldaActual(caso.reactivos);
    // The cell is set and asked for while the grid is hidden. It must still be in view once the
    // grid is shown.
    m_marco->MuestraCelda(caso.reactivos);
    Malla().show();
    EXPECT_TRUE(CeldaALaVista(caso.reactivos));
}

INSTANTIATE_TEST_SUITE_P(
    Examenes, MarcoMallaPrueba,
    testing::Values(CasoMarco{"Demo46", 46, 5, false}, CasoMarco{"Justo190", 190, 19, false},
                    CasoMarco{"Largo200", 200, 20, true}, CasoMarco{"Enorme999", 999, 100, true}),
    [](const testing::TestParamInfo<CasoMarco>& info) { return std::string(info.param.nombre); });

TEST(MarcoMalla, SeAjustaCuandoLaMallaCambiaDeTamano)
{
    QWidget ventana;
    auto* malla = new TNmalla(&ventana);
    MarcoMalla marco(malla, AltoMaximo, &ventana);
    // Before the window is shown, the default grid is 250 x 200, that is 10 rows, and fits without
    // a bar.
    EXPECT_EQ(marco.size(), QSize(250, 200)) << "a new grid fits as it is";
    malla->setNoBotones(1000);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    // 1000 cells need far more than 19 rows, so the frame is capped at 19 rows and gains the bar.
    EXPECT_EQ(marco.size(), QSize(260, FilasQueCaben * 20));
    malla->setNoBotones(50);
    // At 50 cells, 5 rows fit again, and the frame shrinks and drops the bar.
    EXPECT_EQ(marco.size(), QSize(250, 100));
    EXPECT_FALSE(marco.verticalScrollBar()->isVisible());
}

} // namespace
