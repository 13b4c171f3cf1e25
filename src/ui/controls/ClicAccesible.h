#pragma once

#include <QPoint>

class QWidget;

namespace talvori {

// A left click at punto of the control, asked for by a screen reader's action: the press and the
// release are queued, so the reader's request is answered before the control acts on them (a click
// may open a modal window, which would hold the answer back until it closes).
void ClicAccesible(QWidget& control, QPoint punto);

} // namespace talvori
