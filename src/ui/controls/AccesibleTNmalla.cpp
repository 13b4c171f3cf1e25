/*
 * Presents the question grid as an accessible table whose cells are AccesibleCeldaMalla objects,
 * numbered from 1 in row order. Cells are made only when child first asks for them, registered
 * with QAccessible, and their ids kept in m_celdas. A kept id whose interface is gone is replaced
 * with a new cell. A partial last row is left out, and the only selected cell is the grid's
 * current cell.
 */
#include "ui/controls/AccesibleTNmalla.h"

#include "ui/controls/AccesibleCeldaMalla.h"
#include "ui/controls/TNmalla.h"

namespace talvori {

AccesibleTNmalla::AccesibleTNmalla(TNmalla* malla) : QAccessibleWidget(malla, QAccessible::Table)
{}

AccesibleTNmalla::~AccesibleTNmalla()
{
    // Slots holding 0 were never filled, so only registered cells are deleted.
    for (const QAccessible::Id id : m_celdas) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

TNmalla* AccesibleTNmalla::Malla() const
{
    return static_cast<TNmalla*>(widget());
}

void* AccesibleTNmalla::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessible::State AccesibleTNmalla::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    return estado;
}

int AccesibleTNmalla::columnCount() const
{
    return Malla()->Columnas();
}

int AccesibleTNmalla::rowCount() const
{
    const TNmalla* malla = Malla();
    // For example, NoBotones 23 with Columnas 5 gives 4 rows, and so 20 children.
    return malla->Columnas() > 0 ? malla->NoBotones() / malla->Columnas() : 0;
}

// Only whole rows are shown, so only their cells are in the table.
int AccesibleTNmalla::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* AccesibleTNmalla::child(int indice) const
{
    if (indice < 0 || indice >= childCount()) {
        return nullptr;
    }
    const auto k = static_cast<std::size_t>(indice);
    if (m_celdas.size() <= k) {
        // The id vector grows with zeros up to the requested index.
        m_celdas.resize(k + 1, 0);
    }
    if (m_celdas[k] != 0) {
        // accessibleInterface gives null for an id whose interface has been deleted, and a fresh
        // cell is then made for that slot.
        if (QAccessibleInterface* celda = QAccessible::accessibleInterface(m_celdas[k])) {
            return celda;
        }
    }
    // Child index 0 is cell number 1.
    auto* celda = new AccesibleCeldaMalla(Malla(), indice + 1);
    m_celdas[k] = QAccessible::registerAccessibleInterface(celda);
    return celda;
}

int AccesibleTNmalla::indexOfChild(const QAccessibleInterface* hijo) const
{
    const auto* celda = dynamic_cast<const AccesibleCeldaMalla*>(hijo);
    // Only cells of this same grid are recognised, and a cell's index is its number minus one.
    return celda != nullptr && celda->Malla() == Malla() ? celda->Numero() - 1 : -1;
}

QAccessibleInterface* AccesibleTNmalla::childAt(int x, int y) const
{
    const TNmalla* malla = Malla();
    const QPoint punto = malla->mapFromGlobal(QPoint(x, y));
    if (!malla->rect().contains(punto) || malla->AnchoBoton() <= 0 || malla->LargoBoton() <= 0) {
        return nullptr;
    }
    // The point is mapped to a row and column by integer division by the button size. For example,
    // a local point (85, 40) with 40x30 buttons is row 1, column 2. A point in a partial last row
    // falls outside cellAt's range and gives null.
    return cellAt(punto.y() / malla->LargoBoton(), punto.x() / malla->AnchoBoton());
}

QAccessibleInterface* AccesibleTNmalla::cellAt(int fila, int columna) const
{
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount()) {
        return nullptr;
    }
    return child(fila * columnCount() + columna);
}

int AccesibleTNmalla::selectedCellCount() const
{
    // The count is always 0 or 1.
    return selectedCells().size();
}

QList<QAccessibleInterface*> AccesibleTNmalla::selectedCells() const
{
    const int actual = Malla()->CeldaActual();
    // A current cell outside the whole rows, or no current cell at all, leaves nothing selected.
    if (actual < 1 || actual > childCount()) {
        return {};
    }
    return {child(actual - 1)};
}

} // namespace talvori
