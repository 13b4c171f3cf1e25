#pragma once

#include <QAccessibleWidget>

namespace talvori {

class TBtnCool;

// What a screen reader finds in a picture button: a push button, or a radio button when it stays
// lit after a press (the answer options), named by the name the screen gives it or else by its
// caption (or by the label beside it, NombraConEtiqueta), checked while it is selected and disabled while
// faded. Its press action presses it as a left click does, after the reader's request has been answered: a
// press may open a modal window.
class AccesibleTBtnCool final : public QAccessibleWidget
{
public:
    explicit AccesibleTBtnCool(TBtnCool* boton);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text tipo) const override;

    QStringList actionNames() const override;
    void doAction(const QString& accion) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TBtnCool* Boton() const;
};

} // namespace talvori
