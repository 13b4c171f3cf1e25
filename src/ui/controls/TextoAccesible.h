#pragma once

#include <QAccessibleTextInterface>
#include <QString>

class QTextDocument;

namespace talvori {

// The read-only text interface of the program's accessible controls: a screen reader reads the
// text whole, by character, word, sentence, line or paragraph, but never moves a caret or selects,
// since no control of the screens takes text input through it. Each control says what its text is.
class TextoAccesible : public QAccessibleTextInterface
{
public:
    // The text as a screen reader reads it, plain.
    virtual QString TextoPlano() const = 0;
    // The laid-out document that shows that text, character for character, when the control has
    // one: its lines are then the lines seen on the screen. Without one, lines end at line breaks.
    virtual QTextDocument* DocumentoMostrado() const { return nullptr; }

    void selection(int seleccion, int* inicio, int* fin) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int inicio, int fin) const override;
    QString textBeforeOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                             int* fin) const override;
    QString textAfterOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                            int* fin) const override;
    QString textAtOffset(int posicion, QAccessible::TextBoundaryType limite, int* inicio,
                         int* fin) const override;
    int characterCount() const override { return static_cast<int>(TextoPlano().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // No attributes, over the whole text: a reader that reads by runs of attributes reads it whole.
    QString attributes(int posicion, int* inicio, int* fin) const override;
};

} // namespace talvori
