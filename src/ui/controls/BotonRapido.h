#pragma once

#include <QAbstractButton>
#include <QColor>

namespace talvori {

// A captioned button with a flat coloured face, a thin bevel that sinks while it is held down, and
// a caption drawn with a sunken effect: a dark copy of the text one pixel up and to the left, under
// the text itself. By default it takes no keyboard focus, so the keys go to its window; a screen
// that lets it take focus gets a dotted focus mark on it. The results screen's "Cerrar" is one.
class BotonRapido final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BotonRapido(QWidget* padre = nullptr);

    QColor ColorCara() const { return m_colorCara; }
    void setColorCara(const QColor& color);
    QColor ColorTexto() const { return m_colorTexto; }
    void setColorTexto(const QColor& color);
    QColor ColorEfecto() const { return m_colorEfecto; }
    void setColorEfecto(const QColor& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void DibujaCara(QPainter& pintor) const;
    void DibujaTexto(QPainter& pintor) const;

    QColor m_colorCara = Qt::red;
    QColor m_colorTexto = Qt::white;
    QColor m_colorEfecto = Qt::black;
};

} // namespace talvori
