#pragma once

#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>

namespace talvori {

// What every cell of a table read by a screen reader shares: a leaf with no object of its own, a
// text that is read and never set, and its table as parent. Each kind of cell says where it lies,
// what it reads and what its table is; a cell spans one row and one column unless it says more.
class CeldaAccesible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        return tipo == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Cell; }

    // Table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }
};

} // namespace talvori
