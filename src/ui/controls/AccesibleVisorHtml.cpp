/*
 * Presents an HTML viewer to screen readers as read-only multi-line text with one child for each
 * table of its document. Every text query reads the viewer's current document anew, so nothing
 * here goes stale when the viewer loads another one. characterRect takes a character from the
 * document layout, through the scroll offsets, to global screen coordinates; offsetAtPoint takes
 * the opposite path and checks its answer with characterRect. A table child is made on its first
 * request and registered with Qt; its id is kept in m_tablas, and the destructor deletes those
 * interfaces.
 */
#include "ui/controls/AccesibleVisorHtml.h"

#include "ui/controls/AccesibleTablaHtml.h"
#include "ui/controls/InstalaAccesibles.h"
#include "ui/controls/VisorHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace talvori {

AccesibleVisorHtml::AccesibleVisorHtml(VisorHtml* visor) : QAccessibleWidget(visor, QAccessible::StaticText)
{}

AccesibleVisorHtml::~AccesibleVisorHtml()
{
    // Each id came from registerAccessibleInterface in child(), so deleting it also takes the
    // table out of Qt's cache. A 0 is a slot that resize filled but no table was made for.
    for (const QAccessible::Id id : m_tablas) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

VisorHtml* AccesibleVisorHtml::Visor() const
{
    // The constructor hands the viewer to QAccessibleWidget as its widget, which is what makes
    // this cast hold.
    return static_cast<VisorHtml*>(widget());
}

void* AccesibleVisorHtml::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TextInterface) {
        // Only the text interface is answered by this object itself; every other kind goes to the
        // base class.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QString AccesibleVisorHtml::TextoPlano() const
{
    // Line and paragraph separators read as plain line ends.
    QString texto = Visor()->document()->toPlainText();
    texto.replace(QChar(0x2028), QLatin1Char('\n'));
    texto.replace(QChar(0x2029), QLatin1Char('\n'));
    return texto;
}

QTextDocument* AccesibleVisorHtml::DocumentoMostrado() const
{
    return Visor()->document();
}

// The document's own layout places the character; the viewer's scrolling and place on the screen
// take it to the screen. A character scrolled out of sight still has its place, outside the viewer.
QRect AccesibleVisorHtml::characterRect(int posicion) const
{
    QTextDocument* documento = Visor()->document();
    // Out-of-range positions, including any position in an empty document, give an empty
    // rectangle.
    if (posicion < 0 || posicion >= characterCount()) {
        return {};
    }
    const QTextBlock bloque = documento->findBlock(posicion);
    const QTextLayout* disposicion = bloque.layout();
    if (!bloque.isValid() || disposicion == nullptr) {
        return {};
    }
    // For example, a block that starts at position 40 puts position 43 at offset 3 inside it.
    const int enBloque = posicion - bloque.position();
    const QTextLine linea = disposicion->lineForTextPosition(enBloque);
    if (!linea.isValid()) {
        return {};
    }
    const QRectF caja = documento->documentLayout()->blockBoundingRect(bloque);
    const qreal izquierda = linea.cursorToX(enBloque);
    qreal derecha = linea.cursorToX(enBloque + 1);
    if (derecha <= izquierda) { // the block's end, or a line break: a narrow box of its own
        // With a 20-pixel line this gives a box 5 pixels wide; a line under 4 pixels still gets 1
        // pixel.
        derecha = izquierda + std::max<qreal>(1.0, linea.height() / 4);
    }
    const QPointF enDocumento(caja.left() + izquierda, caja.top() + linea.y());
    const QPoint desplazamiento(Visor()->horizontalScrollBar()->value(),
                                Visor()->verticalScrollBar()->value());
    // Scrolling moves the text up. A character at y 500 in the document, with the vertical bar at
    // 300, is drawn at y 200 in the viewport.
    const QPoint enVista = enDocumento.toPoint() - desplazamiento;
    return QRect(
        Visor()->viewport()->mapToGlobal(enVista),
        QSize(static_cast<int>(std::ceil(derecha - izquierda)), static_cast<int>(std::ceil(linea.height()))));
}

int AccesibleVisorHtml::offsetAtPoint(const QPoint& punto) const
{
    const QPoint enVista = Visor()->viewport()->mapFromGlobal(punto);
    // A point outside the visible viewport is never taken as a character, even though its layout
    // position could be computed.
    if (!Visor()->viewport()->rect().contains(enVista)) {
        return -1;
    }
    const QPoint desplazamiento(Visor()->horizontalScrollBar()->value(),
                                Visor()->verticalScrollBar()->value());
    // The layout answers with the nearest place between characters: from the right half of a
    // character that is the place after it.
    const int posicion =
        Visor()->document()->documentLayout()->hitTest(QPointF(enVista + desplazamiento), Qt::FuzzyHit);
    // If the point falls in the box of the character before the answer, that character is the one
    // drawn there.
    if (posicion > 0 && characterRect(posicion - 1).contains(punto)) {
        return posicion - 1;
    }
    // The hit test can answer with the end of the document or with -1; neither is a character.
    return posicion >= 0 && posicion < characterCount() ? posicion : -1;
}

QString AccesibleVisorHtml::text(QAccessible::Text tipo) const
{
    const QString nombre = widget()->accessibleName();
    switch (tipo) {
    case QAccessible::Name:
        return nombre.isEmpty() ? TextoPlano().simplified() : nombre;
    case QAccessible::Description:
        if (!widget()->accessibleDescription().isEmpty()) {
            return widget()->accessibleDescription();
        }
        // With an explicit name, the description carries the text so it is still read. With no
        // name the name is already the text, and it is not repeated.
        return nombre.isEmpty() ? QString() : TextoPlano().simplified();
    case QAccessible::Value:
        return TextoPlano();
    default:
        return QAccessibleWidget::text(tipo);
    }
}

QAccessible::State AccesibleVisorHtml::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.multiLine = true;
    estado.selectableText = Visor()->Seleccionable();
    // Focus is reported only for the control last given to AnunciaFoco, and only while it is
    // visible.
    if (TieneFocoAccesible(*widget())) {
        estado.focusable = true;
        estado.focused = true;
    }
    return estado;
}

int AccesibleVisorHtml::childCount() const
{
    // The tables are counted again from the document on each call, so the count follows whatever
    // the viewer shows.
    return AccesibleTablaHtml::TablasDe(*Visor());
}

QAccessibleInterface* AccesibleVisorHtml::child(int indice) const
{
    if (indice < 0 || indice >= childCount()) {
        return nullptr;
    }
    const auto k = static_cast<std::size_t>(indice);
    if (m_tablas.size() <= k) {
        // New slots start at 0, meaning no table has been made for that index yet.
        m_tablas.resize(k + 1, 0);
    }
    if (m_tablas[k] != 0) {
        // Qt can drop an interface while its id is still kept here. An id Qt no longer knows gives
        // null, and a new table is made below.
        if (QAccessibleInterface* tabla = QAccessible::accessibleInterface(m_tablas[k])) {
            return tabla;
        }
    }
    auto* tabla = new AccesibleTablaHtml(Visor(), indice);
    m_tablas[k] = QAccessible::registerAccessibleInterface(tabla);
    return tabla;
}

int AccesibleVisorHtml::indexOfChild(const QAccessibleInterface* hijo) const
{
    const auto* tabla = dynamic_cast<const AccesibleTablaHtml*>(hijo);
    // A table that belongs to another viewer gives -1 even if its index is in range.
    return tabla != nullptr && tabla->Visor() == Visor() ? tabla->Indice() : -1;
}

} // namespace talvori
