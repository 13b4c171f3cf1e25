#include "platform/FondoConForma.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace talvori {

FondoConForma::FondoConForma(QWidget* padre) : QWidget(padre)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FondoConForma::PonFondo(const QImage& fondo)
{
    m_fondo = fondo;
    if (!m_fondo.isNull()) {
        resize(m_fondo.size());
    }
    update();
}

void FondoConForma::PonMascara(const QImage& mascara)
{
    m_forma = QRegion();
    if (!mascara.isNull()) {
        // Light pixels are inside; a mask picture saved with slight noise still gives a clean edge.
        const QImage gris = mascara.convertToFormat(QImage::Format_Grayscale8);
        QImage alfa(gris.size(), QImage::Format_ARGB32);
        alfa.fill(Qt::transparent);
        for (int y = 0; y < gris.height(); ++y) {
            const uchar* fila = gris.constScanLine(y);
            auto* destino = reinterpret_cast<QRgb*>(alfa.scanLine(y));
            for (int x = 0; x < gris.width(); ++x) {
                if (fila[x] >= 128) {
                    destino[x] = qRgba(255, 255, 255, 255);
                }
            }
        }
        m_forma = QRegion(QBitmap::fromImage(alfa.createAlphaMask()));
    }
    AplicaForma();
}

void FondoConForma::AplicaForma()
{
    QWidget* ventana = window();
    if (m_forma.isEmpty()) {
        ventana->clearMask();
    } else {
        ventana->setMask(m_forma.translated(mapTo(ventana, QPoint(0, 0))));
    }
}

QSize FondoConForma::sizeHint() const
{
    return m_fondo.isNull() ? QWidget::sizeHint() : m_fondo.size();
}

void FondoConForma::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().color(QPalette::Window));
    pintor.drawImage(0, 0, m_fondo);
}

void FondoConForma::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    AplicaForma();
}

void FondoConForma::mousePressEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        m_arrastrando = true;
        m_desdeEsquina = evento->globalPosition().toPoint() - window()->pos();
        evento->accept();
        return;
    }
    QWidget::mousePressEvent(evento);
}

void FondoConForma::mouseMoveEvent(QMouseEvent* evento)
{
    if (m_arrastrando && (evento->buttons() & Qt::LeftButton)) {
        window()->move(evento->globalPosition().toPoint() - m_desdeEsquina);
        evento->accept();
        return;
    }
    QWidget::mouseMoveEvent(evento);
}

void FondoConForma::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::LeftButton) {
        m_arrastrando = false;
    }
    QWidget::mouseReleaseEvent(evento);
}

} // namespace talvori
