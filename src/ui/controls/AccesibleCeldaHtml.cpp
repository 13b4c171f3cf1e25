/*
 * Exposes one cell of a table in the viewer's document to accessibility clients, keeping only the
 * viewer, the table's index, and the row and column. Each query finds the QTextTableCell again
 * through AccesibleTablaHtml::Tabla, so a document that has changed gives an invalid cell rather
 * than a stale one. The name, the spans and validity all go through Celda. Geometry and the parent
 * come from the viewer's own accessible interface.
 */
#include "ui/controls/AccesibleCeldaHtml.h"

#include "ui/controls/AccesibleTablaHtml.h"
#include "ui/controls/VisorHtml.h"

#include <QTextCursor>
#include <QTextTable>
#include <QWindow>

namespace talvori {

AccesibleCeldaHtml::AccesibleCeldaHtml(VisorHtml* visor, int indiceTabla, int fila, int columna)
    : m_visor(visor), m_indiceTabla(indiceTabla), m_fila(fila), m_columna(columna)
{}

QTextTableCell AccesibleCeldaHtml::Celda() const
{
    // A cleared viewer pointer, or a table index past the document's current tables, gives a
    // default cell that is invalid. Row and column are checked against the table's present size
    // because the table may have shrunk since this cell was made.
    const QTextTable* tabla = m_visor ? AccesibleTablaHtml::Tabla(*m_visor, m_indiceTabla) : nullptr;
    if (tabla == nullptr || m_fila >= tabla->rows() || m_columna >= tabla->columns()) {
        return {};
    }
    return tabla->cellAt(m_fila, m_columna);
}

bool AccesibleCeldaHtml::isValid() const
{
    return Celda().isValid();
}

QWindow* AccesibleCeldaHtml::window() const
{
    return m_visor ? m_visor->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccesibleCeldaHtml::parent() const
{
    QAccessibleInterface* visor = m_visor ? QAccessible::queryAccessibleInterface(m_visor.data()) : nullptr;
    // The parent is whatever the viewer's accessible interface returns as its child at this cell's
    // table index, or null when either is missing.
    return visor ? visor->child(m_indiceTabla) : nullptr;
}

QString AccesibleCeldaHtml::text(QAccessible::Text tipo) const
{
    const QTextTableCell celda = Celda();
    if (tipo != QAccessible::Name || !celda.isValid()) {
        return {};
    }
    // Selecting from the cell's first to its last cursor position takes all its text. The
    // paragraph separators in selectedText are whitespace to simplified, so a cell of several
    // paragraphs reads as one line with single spaces.
    QTextCursor cursor = celda.firstCursorPosition();
    cursor.setPosition(celda.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().simplified();
}

QRect AccesibleCeldaHtml::rect() const
{
    const QAccessibleInterface* tabla = parent();
    // No rectangle is computed per cell: the cell reports the rectangle of its parent.
    return tabla ? tabla->rect() : QRect();
}

QAccessible::State AccesibleCeldaHtml::state() const
{
    QAccessible::State estado;
    if (!isValid()) {
        estado.invalid = true;
        return estado;
    }
    estado.readOnly = true;
    // The viewer pointer is live here, because a valid cell was found through it.
    estado.invisible = !m_visor->isVisible();
    return estado;
}

int AccesibleCeldaHtml::columnExtent() const
{
    const QTextTableCell celda = Celda();
    // An invalid cell still reports a span of 1, never 0.
    return celda.isValid() ? celda.columnSpan() : 1;
}

int AccesibleCeldaHtml::rowExtent() const
{
    const QTextTableCell celda = Celda();
    return celda.isValid() ? celda.rowSpan() : 1;
}

} // namespace talvori
