#include "platform/FondoConForma.h"

#include "platform/CapaModal.h"
#include "platform/ImagenEscalada.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <QWindow>

namespace talvori {

namespace {

// Wayland lets a client neither shape nor place its windows; X11, Windows and the offscreen
// platform cut a window to a region.
bool ElSistemaRecortaVentanas()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

FondoConForma::FondoConForma(QWidget* padre) : QWidget(padre), m_conTransparencia(!ElSistemaRecortaVentanas())
{
    setAttribute(Qt::WA_OpaquePaintEvent, !m_conTransparencia);
}

void FondoConForma::PonRecorteConTransparencia(bool conTransparencia)
{
    m_conTransparencia = conTransparencia;
    setAttribute(Qt::WA_OpaquePaintEvent, !m_conTransparencia);
    AplicaForma();
}

void FondoConForma::PonFondo(const QImage& fondo)
{
    m_fondo = fondo;
    m_fondoEnPantalla = QImage();
    if (!m_fondo.isNull()) {
        resize(m_fondo.size());
    }
    update();
}

void FondoConForma::PonMascara(const QImage& mascara)
{
    m_forma = mascara.isNull() ? QRegion() : QRegion(QBitmap::fromImage(PixelesClaros(mascara)));
    AplicaForma();
}

QImage FondoConForma::PixelesClaros(const QImage& mascara)
{
    if ((mascara.format() == QImage::Format_Mono || mascara.format() == QImage::Format_MonoLSB) &&
        mascara.colorCount() == 2) {
        return PixelesClarosDeUnBit(mascara);
    }
    // Light pixels are inside; a mask picture saved with slight noise still gives a clean edge. The
    // one-bit picture is made straight from the colour rows, without a grey or alpha copy of a
    // window-sized picture in between.
    const QImage colores = mascara.convertToFormat(QImage::Format_RGB32);
    QImage bits(colores.size(), QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // a set bit is inside
    bits.fill(0);
    for (int y = 0; y < colores.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(colores.constScanLine(y));
        uchar* destino = bits.scanLine(y);
        for (int x = 0; x < colores.width(); ++x) {
            if (qGray(fila[x]) >= 128) {
                destino[x >> 3] |= static_cast<uchar>(1u << (x & 7));
            }
        }
    }
    return bits;
}

QImage FondoConForma::PixelesClarosDeUnBit(const QImage& mascara)
{
    // Each of the two colours is inside or outside as a whole: the bits stay as they are, are
    // inverted, or are all the same.
    const bool claro0 = qGray(mascara.color(0)) >= 128;
    const bool claro1 = qGray(mascara.color(1)) >= 128;
    QImage bits = mascara.convertToFormat(QImage::Format_MonoLSB);
    if (claro0 == claro1) {
        bits.fill(claro1 ? 1 : 0);
    } else if (claro0) {
        bits.invertPixels();
    }
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // a set bit is inside
    return bits;
}

// The window it belongs to, or the dialog drawn inside a window that it belongs to: what it shapes
// and drags.
QWidget* FondoConForma::Ventana()
{
    QWidget* dialogo = CapaModal::DialogoDe(*this);
    return dialogo != nullptr ? dialogo : window();
}

void FondoConForma::AplicaForma()
{
    QWidget* ventana = Ventana();
    if (m_forma.isEmpty()) {
        ventana->clearMask();
        return;
    }
    if (m_conTransparencia) {
        // What lies outside the outline is never painted, so it stays see-through; the window's
        // own fill would cover it.
        ventana->setAttribute(Qt::WA_TranslucentBackground);
        ventana->setAutoFillBackground(false);
    }
    ventana->setMask(m_forma.translated(mapTo(ventana, QPoint(0, 0))));
}

QSize FondoConForma::sizeHint() const
{
    return m_fondo.isNull() ? QWidget::sizeHint() : m_fondo.size();
}

void FondoConForma::paintEvent(QPaintEvent*)
{
    // On scaled windows the picture is enlarged smoothly once, then only copied.
    const qreal escala = devicePixelRatioF();
    if (m_fondoEnPantalla.isNull() || m_fondoEnPantalla.devicePixelRatio() != escala) {
        m_fondoEnPantalla = ImagenEscalada(m_fondo, escala);
    }
    QPainter pintor(this);
    if (m_conTransparencia && !m_forma.isEmpty()) {
        pintor.setClipRegion(m_forma);
    }
    pintor.fillRect(rect(), palette().color(QPalette::Window));
    pintor.drawImage(0, 0, m_fondoEnPantalla);
}

void FondoConForma::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    AplicaForma();
}

void FondoConForma::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        evento->accept();
        m_pulsado = true;
        m_arrastrando = false;
        m_desdePulsacion = evento->globalPosition().toPoint();
        m_desdeEsquina = m_desdePulsacion - Ventana()->pos();
        return;
    }
    QWidget::mousePressEvent(evento);
}

bool FondoConForma::MueveConElSistema()
{
    // The window manager's own move keeps its rules (edges, other screens); a window system
    // without one answers false.
    const QWidget* movil = Ventana();
    QWindow* ventana = movil->isWindow() ? movil->windowHandle() : nullptr;
    return ventana != nullptr && ventana->startSystemMove();
}

void FondoConForma::mouseMoveEvent(QMouseEvent* evento)
{
    if (!m_pulsado || !(evento->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(evento);
        return;
    }
    evento->accept();
    const QPoint puntero = evento->globalPosition().toPoint();
    if (!m_arrastrando) {
        // A move starts only once the pointer has gone past the drag distance with the button
        // held: a click or a tap, whose release may come before a window manager's move begins,
        // must never leave the window stuck to the pointer.
        if ((puntero - m_desdePulsacion).manhattanLength() <
            QGuiApplication::styleHints()->startDragDistance()) {
            return;
        }
        if (MueveConElSistema()) {
            m_pulsado = false; // the window system moves it from here until the release
            return;
        }
        m_arrastrando = true;
    }
    Ventana()->move(puntero - m_desdeEsquina);
}

void FondoConForma::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        m_pulsado = false;
        m_arrastrando = false;
    }
    QWidget::mouseReleaseEvent(evento);
}

} // namespace talvori
