/*
 * Makes every row one height, while the width stays what the style asks for.
 */
#include "ui/controls/FilaDeAltoFijo.h"

namespace talvori {

FilaDeAltoFijo::FilaDeAltoFijo(int alto, QObject* padre) : QStyledItemDelegate(padre), m_alto(alto)
{}

QSize FilaDeAltoFijo::sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const
{
    return {QStyledItemDelegate::sizeHint(opcion, indice).width(), m_alto};
}

} // namespace talvori
