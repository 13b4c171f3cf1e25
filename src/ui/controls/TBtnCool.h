#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <cstdint>

class QPainter;

namespace talvori {

// The program's picture button. It shows one frame of a five-frame strip by its state (0 normal,
// 1 selected, 2 disabled, 3 pressed; the fifth frame belongs to no state) and writes its caption
// over it. A Selectable button stays selected after a press, which is how an answer option stays
// lit. By default it takes no keyboard focus; a screen that lets it take focus (setFocusPolicy) gets
// a dotted focus mark on it and a press by Enter or Space (on its release), as by a click. It covers its
// whole rectangle. Its picture is kept in Lienzo and drawn anew only when something it shows has changed.
class TBtnCool final : public QWidget
{
    Q_OBJECT

public:
    explicit TBtnCool(QWidget* padre = nullptr);

    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);

    bool Selected() const { return m_selected; }
    void setSelected(bool seleccionado);
    bool Selectable() const { return m_selectable; }
    void setSelectable(bool seleccionable) { m_selectable = seleccionable; }
    bool CentraTexto() const { return m_centraTexto; }
    void setCentraTexto(bool centra);
    bool MostrarTextoDeshabilitado() const { return m_mostrarTextoDeshabilitado; }
    void setMostrarTextoDeshabilitado(bool mostrar);

    int xText() const { return m_xText; }
    void setXText(int x);
    int yText() const { return m_yText; }
    void setYText(int y);

    // The caption's colour; the font itself is the widget's font.
    QColor ColorFont() const;
    void setColorFont(const QColor& color);
    // The caption's font while disabled; by default Arial's metric twin at 11 pixels.
    const QFont& FontDeshabilitado() const { return m_fontDeshabilitado; }
    void setFontDeshabilitado(const QFont& letra);
    QColor ColorDeshabilitado() const { return m_colorDeshabilitado; }
    void setColorDeshabilitado(const QColor& color);

    // The strip of five frames side by side. A picture with a size takes the button to one frame's
    // size (the strip's width / 5, the fraction dropped, by its height).
    const QImage& Botones() const { return m_botones; }
    void setBotones(const QImage& tira);

    std::uint8_t Estado() const { return m_estado; }
    std::uint8_t EstadoAnterior() const { return m_estadoAnterior; }
    bool Pendiente() const { return m_pendiente; }

    QSize sizeHint() const override;

signals:
    // A left press and release over the button; a double click raises one Click, then DobleClick.
    void Click();
    void DobleClick();
    void MouseDown(Qt::MouseButton boton, QPoint punto);
    void MouseUp(Qt::MouseButton boton, QPoint punto);
    void MouseMove(QPoint punto);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    void Cambia();           // Pendiente, repaint in the next paint cycle
    void CambiaAlInstante(); // Pendiente, repaint before returning
    void DibujaLienzo();
    void AvisaSeleccion(bool antes);

    QImage m_botones;
    int m_xText = 4;
    int m_yText = 4;
    QImage m_lienzo;
    std::uint8_t m_estado = 0;
    std::uint8_t m_estadoAnterior = 0;
    bool m_selected = false;
    bool m_selectable = false;
    bool m_pendiente = true;
    bool m_centraTexto = false;
    bool m_mostrarTextoDeshabilitado = false;
    bool m_presionado = false; // a mouse button went down on the button and has not come up
    bool m_dobleClic = false;  // the coming release ends a double click, which raises no Click
    bool m_teclaAbajo = false; // Enter or Space went down on the focused button
    QFont m_fontDeshabilitado;
    QColor m_colorDeshabilitado = Qt::black;
    QColor m_colorFont; // invalid: the palette's text colour
    QString m_caption;
};

} // namespace talvori
