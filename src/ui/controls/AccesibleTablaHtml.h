#pragma once

#include "ui/controls/TablaAccesibleDeLectura.h"

#include <QAccessibleInterface>
#include <QPointer>

#include <map>
#include <utility>

class QTextTable;

namespace talvori {

class VisorHtml;

// A table of the document an HTML viewer shows (the score report's sections and totals), as a
// screen reader finds it: rows and columns of cells (AccesibleCeldaHtml) that read their text.
// It is the viewer's table number Indice, in the order the document holds them, and reads the
// document anew every time: a viewer that loads another document is read as it is now.
class AccesibleTablaHtml final : public QAccessibleInterface, public TablaAccesibleDeLectura
{
public:
    AccesibleTablaHtml(VisorHtml* visor, int indice);
    ~AccesibleTablaHtml() override;

    // How many tables the viewer's document holds, and the one numbered indice (null when none).
    static int TablasDe(const VisorHtml& visor);
    static QTextTable* Tabla(const VisorHtml& visor, int indice);

    VisorHtml* Visor() const { return m_visor; }
    int Indice() const { return m_indice; }
    QTextTable* Tabla() const;

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    bool isValid() const override { return Tabla() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int indice) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Named by its first row, which in the program's documents is the table's heading.
    QString text(QAccessible::Text tipo) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;

    // Table.
    QAccessibleInterface* cellAt(int fila, int columna) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }

private:
    QPointer<VisorHtml> m_visor;
    int m_indice;
    // The accessible ids of the cells made so far, by row and column.
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_celdas;
};

} // namespace talvori
