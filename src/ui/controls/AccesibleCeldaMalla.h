#pragma once

#include "ui/controls/CeldaAccesible.h"

#include <QAccessibleActionInterface>
#include <QPointer>

namespace talvori {

class TNmalla;

// One cell of the question grid as a screen reader finds it, read from the grid every time it is
// asked: "Pregunta 12, contestada", "sin contestar" or "no lo sé" (the value 5, the cell with the
// red bar), with ", actual" for the current cell and ", bloqueada" for a cell taken over from an
// earlier exam; a cell after the positions in use is "Sin pregunta". Its press action chooses it
// as a click does.
class AccesibleCeldaMalla final : public CeldaAccesible, public QAccessibleActionInterface
{
public:
    AccesibleCeldaMalla(TNmalla* malla, int numero);

    TNmalla* Malla() const { return m_malla; }
    int Numero() const { return m_numero; }
    // The name a cell is read by, from the grid's state.
    static QString Nombre(const TNmalla& malla, int numero);

    void* interface_cast(QAccessible::InterfaceType tipo) override;
    bool isValid() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text tipo) const override;
    QRect rect() const override;
    QAccessible::State state() const override;

    // Table cell: the current cell is the selected one.
    bool isSelected() const override;
    int columnIndex() const override;
    int rowIndex() const override;

    // Actions.
    QStringList actionNames() const override;
    void doAction(const QString& accion) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool PuedeElegirse() const;
    QRect RectanguloLocal() const;

    QPointer<TNmalla> m_malla;
    int m_numero;
};

} // namespace talvori
