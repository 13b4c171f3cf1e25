/*
 * Presents a QLineEdit to accessibility clients as editable text, answering text, caret,
 * selection, geometry and editing requests straight from the box each time. TextoPlano is the
 * source both of the value and of character positions. Deletion and insertion both go through
 * replaceText, which selects a range and inserts over it. Only selection index 0 exists, and a
 * read-only box refuses value setting and edits.
 */
#include "ui/controls/AccesibleLineaDeTexto.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

namespace talvori {

AccesibleLineaDeTexto::AccesibleLineaDeTexto(QLineEdit* linea)
    : QAccessibleWidget(linea, QAccessible::EditableText)
{}

QLineEdit* AccesibleLineaDeTexto::Linea() const
{
    // The widget is always the QLineEdit given to the constructor, so the static_cast holds.
    return static_cast<QLineEdit*>(widget());
}

void* AccesibleLineaDeTexto::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (tipo == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(tipo);
}

QAccessible::State AccesibleLineaDeTexto::state() const
{
    QAccessible::State estado = QAccessibleWidget::state();
    const QLineEdit* linea = Linea();
    estado.editable = !linea->isReadOnly();
    estado.readOnly = linea->isReadOnly();
    // Every echo mode other than Normal counts as a password field.
    estado.passwordEdit = linea->echoMode() != QLineEdit::Normal;
    estado.selectable = true;
    return estado;
}

QString AccesibleLineaDeTexto::text(QAccessible::Text tipo) const
{
    if (tipo == QAccessible::Value) {
        return TextoPlano();
    }
    return QAccessibleWidget::text(tipo);
}

void AccesibleLineaDeTexto::setText(QAccessible::Text tipo, const QString& texto)
{
    // A Value write to an editable box replaces the whole text. Other kinds, and any write to a
    // read-only box, go to QAccessibleWidget::setText.
    if (tipo == QAccessible::Value && !Linea()->isReadOnly()) {
        Linea()->setText(texto);
        return;
    }
    QAccessibleWidget::setText(tipo, texto);
}

QString AccesibleLineaDeTexto::TextoPlano() const
{
    // Outside Normal echo mode the shown text is returned, so a password's characters never reach
    // the reader.
    return Linea()->echoMode() == QLineEdit::Normal ? Linea()->text() : Linea()->displayText();
}

int AccesibleLineaDeTexto::cursorPosition() const
{
    return Linea()->cursorPosition();
}

void AccesibleLineaDeTexto::setCursorPosition(int posicion)
{
    Linea()->setCursorPosition(posicion);
}

int AccesibleLineaDeTexto::selectionCount() const
{
    // A QLineEdit holds at most one selection, so the count is 0 or 1.
    return Linea()->hasSelectedText() ? 1 : 0;
}

void AccesibleLineaDeTexto::selection(int seleccion, int* inicio, int* fin) const
{
    *inicio = 0;
    *fin = 0;
    // Both outputs are zeroed first, so any other index, or a box with no selection, yields 0 and
    // 0.
    if (seleccion == 0 && Linea()->hasSelectedText()) {
        *inicio = Linea()->selectionStart();
        *fin = Linea()->selectionEnd();
    }
}

void AccesibleLineaDeTexto::addSelection(int inicio, int fin)
{
    setSelection(0, inicio, fin);
}

void AccesibleLineaDeTexto::removeSelection(int seleccion)
{
    if (seleccion == 0) {
        Linea()->deselect();
    }
}

void AccesibleLineaDeTexto::setSelection(int seleccion, int inicio, int fin)
{
    if (seleccion == 0) {
        // QLineEdit takes a start and a length, so the end is turned into a length here.
        Linea()->setSelection(inicio, fin - inicio);
    }
}

// Measured from the caret, which the box places itself: its scrolling and margins come with it.
QRect AccesibleLineaDeTexto::characterRect(int posicion) const
{
    const QString texto = TextoPlano();
    // Positions outside the text give an empty rectangle, and so does the position just past the
    // last character.
    if (posicion < 0 || posicion >= texto.size()) {
        return {};
    }
    const QLineEdit* linea = Linea();
    const QFontMetrics medidas(linea->font());
    const QRect caret = linea->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // This moves from the caret's centre by the width difference between the two prefixes. For
    // example, with the caret at 3 and a position of 1, the x is the caret centre minus the width
    // of characters 1 and 2.
    const int x = caret.center().x() + medidas.horizontalAdvance(texto.left(posicion)) -
                  medidas.horizontalAdvance(texto.left(linea->cursorPosition()));
    // The width is that one character's advance, and the height is the caret's.
    const QRect local(x, caret.top(), medidas.horizontalAdvance(texto.at(posicion)), caret.height());
    return {linea->mapToGlobal(local.topLeft()), local.size()};
}

int AccesibleLineaDeTexto::offsetAtPoint(const QPoint& punto) const
{
    const QPoint local = Linea()->mapFromGlobal(punto);
    // A point outside the box gives -1 instead of the nearest position.
    if (!Linea()->rect().contains(local)) {
        return -1;
    }
    return Linea()->cursorPositionAt(local);
}

void AccesibleLineaDeTexto::scrollToSubstring(int inicio, int)
{
    // Only the start of the range is used. Moving the caret there makes the box scroll it into
    // view.
    Linea()->setCursorPosition(inicio);
}

void AccesibleLineaDeTexto::deleteText(int inicio, int fin)
{
    // A deletion is a replacement with empty text.
    replaceText(inicio, fin, {});
}

void AccesibleLineaDeTexto::insertText(int posicion, const QString& texto)
{
    // An insertion replaces the empty range at the position.
    replaceText(posicion, posicion, texto);
}

// Through the box's own editing, so that its filter and its length limit still apply.
void AccesibleLineaDeTexto::replaceText(int inicio, int fin, const QString& texto)
{
    QLineEdit* linea = Linea();
    if (linea->isReadOnly()) {
        return;
    }
    const int largo = static_cast<int>(linea->text().size());
    // fin is clamped first so that it is a valid upper bound for inicio. For example, with a
    // length of 5, the range 7..9 becomes 5..5, an insertion at the end, and 4..2 becomes 2..2.
    fin = std::clamp(fin, 0, largo);
    inicio = std::clamp(inicio, 0, fin);
    linea->setSelection(inicio, fin - inicio);
    // The insert replaces the selection just made.
    linea->insert(texto);
}

} // namespace talvori
