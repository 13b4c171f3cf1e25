#pragma once

#include "ui/controls/TextoAccesible.h"

#include <QAccessibleWidget>

class QLineEdit;

namespace talvori {

// What a screen reader finds in a one-line entry box (the ficha, the name): editable text with its
// caret and selection, like Qt's own, but whose text attributes cover the whole text. Qt's own
// reports an empty run at every character, and a reader that joins the runs (Orca) then reads the
// text without its last character: "3141" for 31415.
class AccesibleLineaDeTexto final : public QAccessibleWidget,
                                    public TextoAccesible,
                                    public QAccessibleEditableTextInterface
{
public:
    explicit AccesibleLineaDeTexto(QLineEdit* linea);

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text tipo) const override;
    void setText(QAccessible::Text tipo, const QString& texto) override;

    // The text as shown: a password's bullets, never the password.
    QString TextoPlano() const override;
    int cursorPosition() const override;
    void setCursorPosition(int posicion) override;
    int selectionCount() const override;
    void selection(int seleccion, int* inicio, int* fin) const override;
    void addSelection(int inicio, int fin) override;
    void removeSelection(int seleccion) override;
    void setSelection(int seleccion, int inicio, int fin) override;
    QRect characterRect(int posicion) const override;
    int offsetAtPoint(const QPoint& punto) const override;
    void scrollToSubstring(int inicio, int fin) override;

    void deleteText(int inicio, int fin) override;
    void insertText(int posicion, const QString& texto) override;
    void replaceText(int inicio, int fin, const QString& texto) override;

private:
    QLineEdit* Linea() const;
};

} // namespace talvori
