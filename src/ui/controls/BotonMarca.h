#pragma once

#include <QAbstractButton>

namespace talvori {

// The small flag button of the exam screen that marks the question on show for review. Checked,
// the flag is filled in the grid's mark colour; unchecked, only its outline shows. By default it
// takes no keyboard focus, so the keys go to its window; a screen that lets it take focus gets a
// dotted focus mark on it.
class BotonMarca final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit BotonMarca(QWidget* padre = nullptr);

    QSize sizeHint() const override { return {26, 24}; }

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace talvori
