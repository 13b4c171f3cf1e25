/*
 * Pushes the wait cursor onto the application's override stack in the constructor and pops it in
 * the destructor.
 */
#include "platform/RelojDeArena.h"

#include <QApplication>
#include <QCursor>

namespace talvori {

RelojDeArena::RelojDeArena()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

RelojDeArena::~RelojDeArena()
{
    QApplication::restoreOverrideCursor();
}

} // namespace talvori
