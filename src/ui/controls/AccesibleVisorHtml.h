#pragma once

#include "ui/controls/TextoAccesible.h"

#include <QAccessibleWidget>

#include <vector>

namespace talvori {

class VisorHtml;

// What a screen reader finds in an HTML viewer: read-only text named by the name the screen gives
// it, whose description and text are the document as plain text, so that a reader that moves to
// it says what it holds; with no name it is named by its text. The tables of the document are its
// children (AccesibleTablaHtml), so that a report is read row by row and cell by cell. The scroll
// bars are not offered: no viewer takes the keyboard, and the screens scroll them themselves.
class AccesibleVisorHtml final : public QAccessibleWidget, public TextoAccesible
{
public:
    explicit AccesibleVisorHtml(VisorHtml* visor);
    ~AccesibleVisorHtml() override;

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    QString text(QAccessible::Text tipo) const override;
    QAccessible::State state() const override;
    QString TextoPlano() const override;
    QTextDocument* DocumentoMostrado() const override;
    // Where a character is drawn, on the screen; the character drawn at a point of the screen.
    QRect characterRect(int posicion) const override;
    int offsetAtPoint(const QPoint& punto) const override;

    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* hijo) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

private:
    VisorHtml* Visor() const;

    mutable std::vector<QAccessible::Id> m_tablas;
};

} // namespace talvori
