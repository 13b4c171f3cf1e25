#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace talvori {

// The backdrop picture of a borderless window: it paints the picture, gives its window the outline
// of a mask picture (black outside the window, white inside; no mask keeps the window
// rectangular), and lets the left mouse button drag the window. The screen makes itself
// frameless (Qt::FramelessWindowHint) and places this at 0,0; its other controls lie on top.
class FondoConForma final : public QWidget
{
    Q_OBJECT

public:
    explicit FondoConForma(QWidget* padre = nullptr);

    // The picture; the control takes its size.
    void PonFondo(const QImage& fondo);
    const QImage& Fondo() const { return m_fondo; }
    void PonMascara(const QImage& mascara);
    // The window's outline in this control's coordinates; empty when rectangular.
    const QRegion& Forma() const { return m_forma; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    void AplicaForma();
    static QImage PixelesClaros(const QImage& mascara);
    static QImage PixelesClarosDeUnBit(const QImage& mascara);

    QImage m_fondo;
    QImage m_fondoEnPantalla; // m_fondo with the real pixels of the window's scale
    QRegion m_forma;
    bool m_arrastrando = false;
    QPoint m_desdeEsquina;
};

} // namespace talvori
