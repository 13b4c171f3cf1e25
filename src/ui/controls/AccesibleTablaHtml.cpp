/*
 * Exposes one table of the viewer's document, chosen by its index among all tables found by a
 * depth-first walk of the frame tree. It keeps only the viewer and the index, and looks the
 * QTextTable up again on each call, so the counts follow the document as it changes. Cells are
 * AccesibleCeldaHtml objects made when cellAt first asks for them, registered with QAccessible,
 * and keyed by (row, column) in m_celdas. The table's name is the joined text of its first row.
 */
#include "ui/controls/AccesibleTablaHtml.h"

#include "ui/controls/AccesibleCeldaHtml.h"
#include "ui/controls/VisorHtml.h"

#include <QTextFrame>
#include <QTextTable>
#include <QWindow>

#include <vector>

namespace talvori {

namespace {

// The document's tables in the order they begin, nested ones after the table that holds them.
void ReuneTablas(QTextFrame* marco, std::vector<QTextTable*>& tablas)
{
    // Each table is pushed before the walk descends into its own frames, which puts nested tables
    // after their holder. Frames that are not tables are searched too.
    for (QTextFrame* hijo : marco->childFrames()) {
        if (auto* tabla = qobject_cast<QTextTable*>(hijo)) {
            tablas.push_back(tabla);
        }
        ReuneTablas(hijo, tablas);
    }
}

std::vector<QTextTable*> Tablas(const VisorHtml& visor)
{
    std::vector<QTextTable*> tablas;
    // The list is rebuilt on every call, so no table pointer is kept between queries.
    ReuneTablas(visor.document()->rootFrame(), tablas);
    return tablas;
}

} // namespace

AccesibleTablaHtml::AccesibleTablaHtml(VisorHtml* visor, int indice) : m_visor(visor), m_indice(indice)
{}

AccesibleTablaHtml::~AccesibleTablaHtml()
{
    // Every cell this table registered is deleted with it.
    for (const auto& [lugar, id] : m_celdas) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

int AccesibleTablaHtml::TablasDe(const VisorHtml& visor)
{
    return static_cast<int>(Tablas(visor).size());
}

QTextTable* AccesibleTablaHtml::Tabla(const VisorHtml& visor, int indice)
{
    const std::vector<QTextTable*> tablas = Tablas(visor);
    // An index past the document's current tables gives null, so a table that has gone reports
    // zero rows and columns.
    if (indice < 0 || indice >= static_cast<int>(tablas.size())) {
        return nullptr;
    }
    return tablas[static_cast<std::size_t>(indice)];
}

QTextTable* AccesibleTablaHtml::Tabla() const
{
    return m_visor ? Tabla(*m_visor, m_indice) : nullptr;
}

void* AccesibleTablaHtml::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    // Only the table interface is offered; every other kind gives null.
    return nullptr;
}

QWindow* AccesibleTablaHtml::window() const
{
    return m_visor ? m_visor->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccesibleTablaHtml::parent() const
{
    return m_visor ? QAccessible::queryAccessibleInterface(m_visor.data()) : nullptr;
}

QString AccesibleTablaHtml::text(QAccessible::Text tipo) const
{
    // A table with no rows has an empty name.
    if (tipo != QAccessible::Name || rowCount() == 0) {
        return {};
    }
    QStringList encabezado;
    for (int columna = 0; columna < columnCount(); ++columna) {
        // cellAt cannot return null here, because row 0 exists and the column is in range. Empty
        // header cells are skipped: "Pregunta", "" and "Respuesta" give "Pregunta, Respuesta".
        const QString celda = cellAt(0, columna)->text(QAccessible::Name);
        if (!celda.isEmpty()) {
            encabezado << celda;
        }
    }
    return encabezado.join(QStringLiteral(", "));
}

int AccesibleTablaHtml::rowCount() const
{
    const QTextTable* tabla = Tabla();
    return tabla ? tabla->rows() : 0;
}

int AccesibleTablaHtml::columnCount() const
{
    const QTextTable* tabla = Tabla();
    return tabla ? tabla->columns() : 0;
}

int AccesibleTablaHtml::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface* AccesibleTablaHtml::child(int indice) const
{
    const int columnas = columnCount();
    // Checking for zero columns keeps the division below from being by zero.
    if (indice < 0 || indice >= childCount() || columnas == 0) {
        return nullptr;
    }
    // For example, index 7 in a table of 3 columns is row 2, column 1.
    return cellAt(indice / columnas, indice % columnas);
}

QAccessibleInterface* AccesibleTablaHtml::cellAt(int fila, int columna) const
{
    if (fila < 0 || fila >= rowCount() || columna < 0 || columna >= columnCount()) {
        return nullptr;
    }
    const auto lugar = std::make_pair(fila, columna);
    const auto hallada = m_celdas.find(lugar);
    if (hallada != m_celdas.end()) {
        // An id whose interface has been deleted is replaced with a new cell under the same key.
        if (QAccessibleInterface* celda = QAccessible::accessibleInterface(hallada->second)) {
            return celda;
        }
    }
    // This line is reached only with a live viewer, since rowCount is 0 without one.
    auto* celda = new AccesibleCeldaHtml(m_visor.data(), m_indice, fila, columna);
    m_celdas[lugar] = QAccessible::registerAccessibleInterface(celda);
    return celda;
}

int AccesibleTablaHtml::indexOfChild(const QAccessibleInterface* hijo) const
{
    const auto* celda = dynamic_cast<const AccesibleCeldaHtml*>(hijo);
    if (celda == nullptr || celda->Visor() != m_visor || celda->IndiceTabla() != m_indice) {
        return -1;
    }
    // The index is in row order, the inverse of child. Cells of another viewer or another table
    // give -1.
    return celda->rowIndex() * columnCount() + celda->columnIndex();
}

QRect AccesibleTablaHtml::rect() const
{
    const QAccessibleInterface* visor = parent();
    // The table reports the viewer's whole rectangle rather than its own.
    return visor ? visor->rect() : QRect();
}

QAccessible::State AccesibleTablaHtml::state() const
{
    QAccessible::State estado;
    if (!isValid()) {
        estado.invalid = true;
        return estado;
    }
    estado.readOnly = true;
    estado.invisible = !m_visor->isVisible();
    return estado;
}

} // namespace talvori
