#pragma once

#include <QDialog>

class QLabel;

namespace talvori {

class AnimacionBusqueda;

// The small window that asks the user to wait while the program creates its screens at start-up.
// It has no close button and no handlers: the program shows it first and closes it before the
// entry screen appears.
class TFOcupado final : public QDialog
{
    Q_OBJECT

public:
    explicit TFOcupado(QWidget* parent = nullptr);

private:
    QLabel* Label1 = nullptr;
    AnimacionBusqueda* Animate1 = nullptr;
};

} // namespace talvori
