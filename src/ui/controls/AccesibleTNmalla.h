#pragma once

#include "ui/controls/TablaAccesibleDeLectura.h"

#include <QAccessibleWidget>

#include <vector>

namespace talvori {

class TNmalla;

// The question grid as a screen reader finds it: a table of Columnas columns whose cells are the
// grid's cells, in the order of their numbers (AccesibleCeldaMalla). The current cell is the
// selected one. Cells are made when a reader first asks for them and read the grid anew every
// time, so a grid that changes size or values never leaves a reader with stale cells.
class AccesibleTNmalla final : public QAccessibleWidget, public TablaAccesibleDeLectura
{
public:
    explicit AccesibleTNmalla(TNmalla* malla);
    ~AccesibleTNmalla() override;

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Table.
    QAccessibleInterface* cellAt(int fila, int columna) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;

private:
    TNmalla* Malla() const;

    // The accessible ids of the cells made so far, by index (0: not made yet).
    mutable std::vector<QAccessible::Id> m_celdas;
};

} // namespace talvori
