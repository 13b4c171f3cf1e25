/*
 * Puts the question grid in a scroll area that takes the grid's own size while it fits the height
 * allowed, and otherwise shows only whole rows with a vertical bar. An event filter on the grid
 * drives the frame: each resize of the grid sets the frame's size anew and scrolls back to the
 * current cell, and the grid's own show and hide are repeated on the frame. Each cell the grid
 * reports through OnSelCelda is scrolled into view.
 */
#include "ui/controls/MarcoMalla.h"

#include "ui/controls/BarraDePanel.h"
#include "ui/controls/TNmalla.h"

#include <QEvent>
#include <QScrollBar>

#include <algorithm>

namespace talvori {

MarcoMalla::MarcoMalla(TNmalla* malla, int altoMaximo, QWidget* padre)
    : QScrollArea(padre), m_malla(malla), m_altoMaximo(altoMaximo)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PonBarraDePanel(*verticalScrollBar());
    // Read before setWidget: reparenting a widget leaves it hidden, so the grid's earlier
    // visibility is kept here and put back on both grid and frame below.
    const bool oculta = malla->isHidden();
    setWidget(malla);
    // The grid paints every pixel of itself; the area's own fill is not needed.
    malla->setAutoFillBackground(false);
    malla->setVisible(!oculta);
    setVisible(!oculta);
    malla->installEventFilter(this);
    // Keys reach the grid through the screen; the wheel scrolls by rows.
    connect(malla, &TNmalla::OnSelCelda, this, [this](int numero, int) { MuestraCelda(numero); });
    Ajusta();
}

// Rows the grid has, capped by the rows that fit in altoMaximo and never less than one. Example:
// cells 20 high, grid 600 high, altoMaximo 250: min(30, max(12, 1)) = 12. The max(…, 1) guards
// keep a zero cell height from dividing by zero.
int MarcoMalla::FilasVisibles() const
{
    const int largo = m_malla->LargoBoton();
    const int filas = m_malla->height() / std::max(largo, 1);
    return std::min(filas, std::max(m_altoMaximo / std::max(largo, 1), 1));
}

void MarcoMalla::MuestraCelda(int n)
{
    const int columnas = m_malla->Columnas();
    if (n < 1 || n > m_malla->NoBotones() || columnas < 1) {
        return;
    }
    const int ancho = m_malla->AnchoBoton();
    const int largo = m_malla->LargoBoton();
    const int x = (n - 1) % columnas * ancho;
    const int y = (n - 1) / columnas * largo;
    // The point asked for is the cell's centre, and the margins reach each of its edges, so the
    // least scroll that shows that point with its margins shows the whole cell.
    ensureVisible(x + ancho / 2, y + largo / 2, ancho - ancho / 2, largo - largo / 2);
}

bool MarcoMalla::eventFilter(QObject* objeto, QEvent* evento)
{
    // The base class filters first and its answer is returned unchanged, so the grid still
    // receives every event it watches here.
    const bool atendido = QScrollArea::eventFilter(objeto, evento);
    if (objeto == m_malla) {
        switch (evento->type()) {
        case QEvent::Resize:
            Ajusta();
            MuestraCelda(m_malla->CeldaActual());
            break;
        case QEvent::ShowToParent:
            show();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        default:
            break;
        }
    }
    return atendido;
}

void MarcoMalla::showEvent(QShowEvent* evento)
{
    QScrollArea::showEvent(evento);
    // A hidden frame learns its sizes only when shown: the current cell set meanwhile comes in view now.
    MuestraCelda(m_malla->CeldaActual());
}

void MarcoMalla::Ajusta()
{
    const QSize malla = m_malla->size();
    const int largo = std::max(m_malla->LargoBoton(), 1);
    verticalScrollBar()->setSingleStep(largo);
    // A grid no taller than altoMaximo needs no bar: the frame is exactly its size.
    if (malla.height() <= m_altoMaximo) {
        resize(malla);
        return;
    }
    // Wider by the bar's width so the grid's columns are not covered, and as high as the whole
    // rows that fit.
    resize(malla.width() + AnchoBarraDePanel, FilasVisibles() * largo);
}

} // namespace talvori
