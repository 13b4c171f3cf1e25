#include "ui/controls/AccesibleVisorHtml.h"

#include "ui/controls/AccesibleTablaHtml.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/VisorHtml.h"

namespace talvori {

AccesibleVisorHtml::AccesibleVisorHtml(VisorHtml* visor) : QAccessibleWidget(visor, QAccessible::StaticText)
{}

AccesibleVisorHtml::~AccesibleVisorHtml()
{
    for (const QAccessible::Id id : m_tablas) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

VisorHtml* AccesibleVisorHtml::Visor() const
{
    return static_cast<VisorHtml*>(widget());
}

void* AccesibleVisorHtml::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QString AccesibleVisorHtml::TextoPlano() const
{
    // Line and paragraph separators read as plain line ends.
    QString texto = Visor()->document()->toPlainText();
    texto.replace(QChar(0x2028), QLatin1Char('\n'));
    texto.replace(QChar(0x2029), QLatin1Char('\n'));
    return texto;
}

QString AccesibleVisorHtml::text(QAccessible::Text tipo) const
{
    const QString nombre = widget()->accessibleName();
    switch (tipo) {
    case QAccessible::Name:
        return nombre.isEmpty() ? TextoPlano().simplified() : nombre;
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty()) {
            return widget()->accessibleDescription();
        }
        return nombre.isEmpty() ? QString() : TextoPlano().simplified();
    case QAccessible::Value:
        return TextoPlano();
    default:
        return QAccessibleWidget::text(tipo);
    }
}

QAccessible::State AccesibleVisorHtml::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.multiLine = true;
    estado.selectableText = Visor()->Seleccionable();
    if (TieneFocoAccesible(*widget())) {
        estado.focusable = true;
        estado.focused = true;
    }
    return estado;
}

int AccesibleVisorHtml::childCount() const
{
    return AccesibleTablaHtml::TablasDe(*Visor());
}

QAccessibleInterface* AccesibleVisorHtml::child(int indice) const
{
    if (indice < 0 || indice >= childCount()) {
        return nullptr;
    }
    const auto k = static_cast<std::size_t>(indice);
    if (m_tablas.size() <= k) {
        m_tablas.resize(k + 1, 0);
    }
    if (m_tablas[k] != 0) {
        if (QAccessibleInterface* tabla = QAccessible::accessibleInterface(m_tablas[k])) {
            return tabla;
        }
    }
    auto* tabla = new AccesibleTablaHtml(Visor(), indice);
    m_tablas[k] = QAccessible::registerAccessibleInterface(tabla);
    return tabla;
}

int AccesibleVisorHtml::indexOfChild(const QAccessibleInterface* hijo) const
{
    const auto* tabla = dynamic_cast<const AccesibleTablaHtml*>(hijo);
    return tabla != nullptr && tabla->Visor() == Visor() ? tabla->Indice() : -1;
}

} // namespace talvori
