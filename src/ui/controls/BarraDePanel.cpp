#include "ui/controls/BarraDePanel.h"

#include <QScrollBar>

namespace talvori {

namespace {

// The dark panel of the exam's backdrop: its deep groove colour and the light edge of its bevel.
const char* const EstiloBarra =
    "QScrollBar:vertical { background: #1e242e; width: 10px; margin: 0px; border: none; }"
    "QScrollBar::handle:vertical { background: #76869c; border: 1px solid #10141a;"
    " border-radius: 4px; min-height: 20px; margin: 1px; }"
    "QScrollBar::handle:vertical:hover { background: #8fa0b6; }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }"
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }";

} // namespace

void PonBarraDePanel(QScrollBar& barra)
{
    barra.setStyleSheet(QLatin1String(EstiloBarra));
    barra.setFocusPolicy(Qt::NoFocus);
}

} // namespace talvori
