#pragma once

#include <QStyledItemDelegate>

namespace talvori {

// Draws the rows of a list (the carrera drop-down of the entry screen) at one fixed height in
// pixels, whatever the font and the style would give them.
class FilaDeAltoFijo final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FilaDeAltoFijo(int alto, QObject* padre = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;

private:
    int m_alto;
};

} // namespace talvori
