#pragma once

#include "ui/controls/CeldaAccesible.h"

#include <QPointer>

class QTextTableCell;

namespace talvori {

class VisorHtml;

// One cell of a table of an HTML viewer's document (AccesibleTablaHtml), named by its text.
class AccesibleCeldaHtml final : public CeldaAccesible
{
public:
    AccesibleCeldaHtml(VisorHtml* visor, int indiceTabla, int fila, int columna);

    VisorHtml* Visor() const { return m_visor; }
    int IndiceTabla() const { return m_indiceTabla; }

    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text tipo) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    // Table cell: a cell of the document may span several rows or columns.
    int columnIndex() const override { return m_columna; }
    int rowIndex() const override { return m_fila; }
    int columnExtent() const override;
    int rowExtent() const override;

private:
    QTextTableCell Celda() const;

    QPointer<VisorHtml> m_visor;
    int m_indiceTabla;
    int m_fila;
    int m_columna;
};

} // namespace talvori
