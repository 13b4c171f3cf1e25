#pragma once

#include "ui/controls/TextoAccesible.h"

#include <QAccessibleWidget>

class QLabel;

namespace talvori {

// A label of the screens whose text changes by itself (the exam clock every second, the position
// shown, the ficha), as a screen reader finds it: static text named "<its name>: <its text>" and
// read whenever the reader asks, but never announced when it changes. The label keeps the fixed
// name the screen gave it, so that Qt sends no name change with each new text.
class AccesibleEtiquetaAPedido final : public QAccessibleWidget, public TextoAccesible
{
public:
    explicit AccesibleEtiquetaAPedido(QLabel* etiqueta);

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    QString text(QAccessible::Text tipo) const override;
    QAccessible::State state() const override;
    QString TextoPlano() const override;
};

} // namespace talvori
