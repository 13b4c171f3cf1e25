/*
 * Presents a QLabel as static text with a text interface, reading the label's current text on
 * every query instead of keeping a copy. The Name joins the widget's accessible name to the text,
 * Value is the text alone, and every other kind goes to QAccessibleWidget. The state is the
 * widget's own state with readOnly set.
 */
#include "ui/controls/AccesibleEtiquetaAPedido.h"

#include <QLabel>

namespace talvori {

AccesibleEtiquetaAPedido::AccesibleEtiquetaAPedido(QLabel* etiqueta)
    : QAccessibleWidget(etiqueta, QAccessible::StaticText)
{}

void* AccesibleEtiquetaAPedido::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QString AccesibleEtiquetaAPedido::TextoPlano() const
{
    // The widget is always the QLabel given to the constructor, which is what makes the
    // static_cast hold.
    return static_cast<const QLabel*>(widget())->text();
}

QString AccesibleEtiquetaAPedido::text(QAccessible::Text tipo) const
{
    switch (tipo) {
    case QAccessible::Name:
        // Without a name of its own the label is its text alone (the clock's "Revisión").
        return widget()->accessibleName().isEmpty()
                   ? TextoPlano()
                   : widget()->accessibleName() + QStringLiteral(": ") + TextoPlano();
    case QAccessible::Value:
        return TextoPlano();
    default:
        return QAccessibleWidget::text(tipo);
    }
}

QAccessible::State AccesibleEtiquetaAPedido::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    return estado;
}

} // namespace talvori
