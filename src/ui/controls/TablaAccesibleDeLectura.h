#pragma once

#include <QAccessibleTableInterface>

namespace talvori {

// A table a screen reader reads and never changes: no caption or summary, no described, selected
// or selectable rows and columns, and no model to follow (its cells read their control anew each
// time). Each kind of table says its size, its cells and which of them are selected.
class TablaAccesibleDeLectura : public QAccessibleTableInterface
{
public:
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

} // namespace talvori
