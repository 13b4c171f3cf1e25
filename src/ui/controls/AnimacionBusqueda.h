#pragma once

#include <QTimer>
#include <QWidget>

namespace talvori {

// A small looping animation for the busy screen: a magnifying glass sweeping over an open folder,
// frame 0 to 29 and again, drawn with plain shapes so that it needs no picture file.
class AnimacionBusqueda final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Cuadros = 30;

    explicit AnimacionBusqueda(QWidget* padre = nullptr);

    int Cuadro() const { return m_cuadro; }
    // Shows the next frame (after the last, the first).
    void Avanza();

    QSize sizeHint() const override { return {80, 50}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    QTimer m_reloj;
    int m_cuadro = 0;
};

} // namespace talvori
