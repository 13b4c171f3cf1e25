/*
 * Simulates a left click by posting two mouse events. Both are queued and are handled later, once
 * control returns to the event loop.
 */
#include "ui/controls/ClicAccesible.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace talvori {

void ClicAccesible(QWidget& control, QPoint punto)
{
    const QPointF local(punto);
    const QPointF global(control.mapToGlobal(punto));
    QCoreApplication::postEvent(&control, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // The release reports no buttons held, since the left button was just let go.
    QCoreApplication::postEvent(&control, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                          Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace talvori
