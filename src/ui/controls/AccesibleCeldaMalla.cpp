/*
 * Describes one numbered cell of the question grid to accessibility clients. It keeps only the
 * grid pointer and the cell's 1-based number, and asks the grid for everything else on each call.
 * Nombre builds the spoken name from the grid's values, active flags, marks, review state and
 * current cell. State, selection and the press action depend on isValid and PuedeElegirse. The
 * cell's column, row and rectangle follow from its number, the grid's column count and its button
 * size, and the press action clicks at the centre of that rectangle through ClicAccesible.
 */
#include "ui/controls/AccesibleCeldaMalla.h"

#include "core/exam/RevisionRespuestas.h"
#include "ui/controls/ClicAccesible.h"
#include "ui/controls/TNmalla.h"

#include <QWidget>
#include <QWindow>

namespace talvori {

AccesibleCeldaMalla::AccesibleCeldaMalla(TNmalla* malla, int numero) : m_malla(malla), m_numero(numero)
{}

QString AccesibleCeldaMalla::Nombre(const TNmalla& malla, int numero)
{
    // Numbers outside 1..NoBotones give an empty name. Numbers past Habilitados get "Sin pregunta"
    // before Valores or Activas is indexed, so only positions in use are looked up.
    if (numero < 1 || numero > malla.NoBotones()) {
        return {};
    }
    if (numero > malla.Habilitados()) {
        return QStringLiteral("Sin pregunta");
    }
    // Cell numbers start at 1 and the vectors at 0: cell 12 reads element 11.
    const auto k = static_cast<std::size_t>(numero - 1);
    const std::string& valor = malla.Valores()[k];
    QString nombre = QStringLiteral("Pregunta %1, ").arg(numero);
    // In the review a cell tells how its answer went, which its colour shows; marks are not shown.
    if (malla.EnRevision()) {
        // During review the wording comes from PalabraDeRevision for the grid's review class and
        // takes the place of the contestada, sin contestar and no lo sé wording.
        const std::string_view palabra = PalabraDeRevision(malla.ClaseEnRevision(numero));
        nombre += QString::fromUtf8(palabra.data(), static_cast<qsizetype>(palabra.size()));
    } else if (valor == "5") {
        // The value 5 is the option e, the don't-know answer that the grid marks with its red bar.
        nombre += QStringLiteral("no lo sé");
    } else if (TNmalla::Contestada(valor)) {
        nombre += QStringLiteral("contestada");
    } else {
        nombre += QStringLiteral("sin contestar");
    }
    if (malla.Marcada(numero) && !malla.EnRevision()) {
        nombre += QStringLiteral(", marcada");
    }
    // Any Activas entry other than "1" is read as blocked.
    if (malla.Activas()[k] != "1") {
        nombre += QStringLiteral(", bloqueada");
    }
    if (numero == malla.CeldaActual()) {
        nombre += QStringLiteral(", actual");
    }
    return nombre;
}

void* AccesibleCeldaMalla::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::ActionInterface) {
        return static_cast<QAccessibleActionInterface*>(this);
    }
    return CeldaAccesible::interface_cast(tipo);
}

bool AccesibleCeldaMalla::isValid() const
{
    // Only cells in whole rows are valid, which matches the table's childCount. For example,
    // NoBotones 23 with Columnas 5 gives 23/5*5 = 20, so cells 21 to 23 are invalid. Checking
    // Columnas > 0 first keeps the division from being by zero.
    return m_malla && m_numero >= 1 && m_malla->Columnas() > 0 &&
           m_numero <= m_malla->NoBotones() / m_malla->Columnas() * m_malla->Columnas();
}

QWindow* AccesibleCeldaMalla::window() const
{
    return m_malla ? m_malla->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccesibleCeldaMalla::parent() const
{
    return m_malla ? QAccessible::queryAccessibleInterface(m_malla.data()) : nullptr;
}

QString AccesibleCeldaMalla::text(QAccessible::Text tipo) const
{
    if (tipo != QAccessible::Name || !isValid()) {
        return {};
    }
    return Nombre(*m_malla, m_numero);
}

QRect AccesibleCeldaMalla::RectanguloLocal() const
{
    const int columnas = m_malla->Columnas();
    // Callers check isValid first, since this divides by Columnas. For example, cell 7 with 5
    // columns and 40x30 buttons has index 6, which is column 1 and row 1, giving the rectangle
    // (40, 30, 40, 30).
    const int x = (m_numero - 1) % columnas * m_malla->AnchoBoton();
    const int y = (m_numero - 1) / columnas * m_malla->LargoBoton();
    return {x, y, m_malla->AnchoBoton(), m_malla->LargoBoton()};
}

QRect AccesibleCeldaMalla::rect() const
{
    if (!isValid()) {
        return {};
    }
    const QRect local = RectanguloLocal();
    // Only the top-left corner is mapped to screen coordinates; the size stays the same.
    return {m_malla->mapToGlobal(local.topLeft()), local.size()};
}

bool AccesibleCeldaMalla::PuedeElegirse() const
{
    // A cell can be chosen only when it is valid, its position is in use, and its Activas entry is
    // "1".
    if (!isValid() || m_numero > m_malla->Habilitados()) {
        return false;
    }
    return m_malla->Activas()[static_cast<std::size_t>(m_numero - 1)] == "1";
}

QAccessible::State AccesibleCeldaMalla::state() const
{
    QAccessible::State estado;
    if (!isValid()) {
        estado.invalid = true;
        return estado;
    }
    estado.selectable = true;
    estado.readOnly = true;
    estado.selected = isSelected();
    estado.disabled = !PuedeElegirse();
    estado.invisible = !m_malla->isVisible();
    // Both invisible and offscreen follow the grid's own visibility.
    estado.offscreen = !m_malla->isVisible();
    return estado;
}

bool AccesibleCeldaMalla::isSelected() const
{
    return isValid() && m_malla->CeldaActual() == m_numero;
}

int AccesibleCeldaMalla::columnIndex() const
{
    // Both indices are -1 for an invalid cell, such as one in a partial last row.
    return isValid() ? (m_numero - 1) % m_malla->Columnas() : -1;
}

int AccesibleCeldaMalla::rowIndex() const
{
    return isValid() ? (m_numero - 1) / m_malla->Columnas() : -1;
}

QStringList AccesibleCeldaMalla::actionNames() const
{
    // The action list is empty for a cell that cannot be chosen or for a hidden grid. doAction
    // checks the same conditions again, because a reader may act on an action list it fetched
    // earlier.
    if (!PuedeElegirse() || !m_malla->isVisible()) {
        return {};
    }
    return {QAccessibleActionInterface::pressAction()};
}

void AccesibleCeldaMalla::doAction(const QString& accion)
{
    if (accion == QAccessibleActionInterface::pressAction() && PuedeElegirse() && m_malla->isVisible()) {
        // The click point is in the grid's own coordinates: the centre of this cell's button.
        ClicAccesible(*m_malla, RectanguloLocal().center());
    }
}

} // namespace talvori
