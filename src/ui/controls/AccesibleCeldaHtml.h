#pragma once

#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QPointer>

class QTextTableCell;

namespace talvori {

class VisorHtml;

// One cell of a table of an HTML viewer's document (AccesibleTablaHtml), named by its text.
class AccesibleCeldaHtml final : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    AccesibleCeldaHtml(VisorHtml* visor, int indiceTabla, int fila, int columna);

    VisorHtml* Visor() const { return m_visor; }
    int IndiceTabla() const { return m_indiceTabla; }

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text tipo) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    // Table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_columna; }
    int rowIndex() const override { return m_fila; }
    int columnExtent() const override;
    int rowExtent() const override;
    QAccessibleInterface* table() const override { return parent(); }

private:
    QTextTableCell Celda() const;

    QPointer<VisorHtml> m_visor;
    int m_indiceTabla;
    int m_fila;
    int m_columna;
};

} // namespace talvori
