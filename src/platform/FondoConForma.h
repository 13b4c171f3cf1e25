#pragma once

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace talvori {

// The backdrop picture of a borderless window: it paints the picture, gives its window the outline
// of a mask picture (black outside the window, white inside; no mask keeps the window
// rectangular), and lets the left mouse button drag the window. The screen makes itself
// frameless (Qt::FramelessWindowHint) and places this at 0,0 over its whole area; its other
// controls lie on top.
//
// Where the window system cuts windows to an outline (X11, Windows) the mask becomes the window's
// shape. Wayland has no such request: there the window is made translucent and only the inside is
// painted, and the mask still limits where the window takes clicks. A drag starts once the pointer
// has moved past the platform's drag distance with the button held; it is handed to the window
// system when it can move windows itself (Wayland, and X11 under a window manager); otherwise the
// control moves the window. A dialog drawn inside another window (CapaModal) is shaped and moved in
// that window by the control itself.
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
    // Whether the outline is drawn as transparency instead of cutting the window; chosen from the
    // window system, and set before the window is shown.
    bool RecortaConTransparencia() const { return m_conTransparencia; }
    void PonRecorteConTransparencia(bool conTransparencia);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    QWidget* Ventana();
    void AplicaForma();
    bool MueveConElSistema();
    static QImage PixelesClaros(const QImage& mascara);
    static QImage PixelesClarosDeUnBit(const QImage& mascara);

    QImage m_fondo;
    QImage m_fondoEnPantalla; // m_fondo with the real pixels of the window's scale
    QRegion m_forma;
    bool m_conTransparencia;
    bool m_pulsado = false;     // the left button went down on the backdrop and is held
    bool m_arrastrando = false; // this control moves the window
    QPoint m_desdePulsacion;
    QPoint m_desdeEsquina;
};

} // namespace talvori
