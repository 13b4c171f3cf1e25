/*
 * Exposes the picture button to accessibility clients as a push button or, when it is selectable,
 * as a radio button. Its checked, pressed and focused states are read from the button on each
 * call. Its name is the accessible name, or else the label found by NombreDeEtiqueta, or else its
 * caption. The press action clicks the centre of the button through ClicAccesible.
 */
#include "ui/controls/AccesibleTBtnCool.h"

#include "ui/controls/ClicAccesible.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/TBtnCool.h"

namespace talvori {

namespace {

constexpr std::uint8_t Presionado = 3;

} // namespace

AccesibleTBtnCool::AccesibleTBtnCool(TBtnCool* boton) : QAccessibleWidget(boton, QAccessible::Button)
{}

TBtnCool* AccesibleTBtnCool::Boton() const
{
    return static_cast<TBtnCool*>(widget());
}

QAccessible::Role AccesibleTBtnCool::role() const
{
    return Boton()->Selectable() ? QAccessible::RadioButton : QAccessible::Button;
}

QAccessible::State AccesibleTBtnCool::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    const TBtnCool* boton = Boton();
    if (boton->Selectable()) {
        estado.checkable = true;
        estado.checked = boton->Selected();
    }
    // Pressed is reported only while Estado holds the Presionado value.
    estado.pressed = boton->Estado() == Presionado;
    // Focus comes from TieneFocoAccesible and is added on top of the base state. When that returns
    // false, the base state's focus flags are left as they were.
    if (TieneFocoAccesible(*boton)) {
        estado.focusable = true;
        estado.focused = true;
    }
    return estado;
}

QString AccesibleTBtnCool::text(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Name) {
        QString nombre = widget()->accessibleName();
        if (nombre.isEmpty()) {
            nombre = NombreDeEtiqueta(*widget());
        }
        // An empty accessible name and an empty label both fall through to the caption.
        return nombre.isEmpty() ? Boton()->Caption() : nombre;
    }
    return QAccessibleWidget::text(tipo);
}

QStringList AccesibleTBtnCool::actionNames() const
{
    // The action list is empty for a disabled or hidden button. doAction checks again, because a
    // reader may act on an action list it fetched earlier.
    if (!widget()->isEnabled() || !widget()->isVisible()) {
        return {};
    }
    return {QAccessibleActionInterface::pressAction()};
}

void AccesibleTBtnCool::doAction(const QString& accion)
{
    if (accion == QAccessibleActionInterface::pressAction() && widget()->isEnabled() &&
        widget()->isVisible()) {
        ClicAccesible(*widget(), widget()->rect().center());
    }
}

} // namespace talvori
