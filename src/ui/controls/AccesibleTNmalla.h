#pragma once

#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

#include <vector>

namespace talvori {

class TNmalla;

// The question grid as a screen reader finds it: a table of Columnas columns whose cells are the
// grid's cells, in the order of their numbers (AccesibleCeldaMalla). The current cell is the
// selected one. Cells are made when a reader first asks for them and read the grid anew every
// time, so a grid that changes size or values never leaves a reader with stale cells.
class AccesibleTNmalla final : public QAccessibleWidget, public QAccessibleTableInterface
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
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TNmalla* Malla() const;

    // The accessible ids of the cells made so far, by index (0: not made yet).
    mutable std::vector<QAccessible::Id> m_celdas;
};

} // namespace talvori
