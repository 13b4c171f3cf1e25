#pragma once

#include <QScrollArea>

namespace talvori {

class TNmalla;

// The room of the question grid on the exam screen. While the grid's rows fit in it, the frame is
// exactly the grid's size and shows it as it is. A bigger grid (a long exam) keeps its cell size
// and layout: the frame shows the whole rows that fit and the rest is reached with the mouse wheel
// or a thin scroll bar in the colours of the dark panel around it, so that the grid never covers
// the controls below it; each cell the grid chooses (click, arrow keys, Enter) is scrolled into
// view. The frame appears and disappears with the grid, so the screen keeps showing and hiding the
// grid alone.
class MarcoMalla final : public QScrollArea
{
    Q_OBJECT

public:
    // Takes the grid as its content; altoMaximo is the height in pixels that the grid may use.
    MarcoMalla(TNmalla* malla, int altoMaximo, QWidget* padre = nullptr);

    TNmalla* Malla() const { return m_malla; }
    int AltoMaximo() const { return m_altoMaximo; }
    // Whole rows shown at once, all of them when the grid fits.
    int FilasVisibles() const;
    // Scrolls the least that shows cell n whole; a cell outside the grid is ignored.
    void MuestraCelda(int n);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Ajusta();

    TNmalla* m_malla;
    int m_altoMaximo;
};

} // namespace talvori
