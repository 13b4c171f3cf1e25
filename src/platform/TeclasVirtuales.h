#pragma once

#include <Qt>

namespace talvori {

// The one place where the Windows virtual-key numbers of the exam's key rules (Enter 13, the arrows
// 37 to 40, Escape 27, F1 112...) meet Qt's key codes. Controls and screens take only Qt's codes
// (QKeyEvent::key()); a rule written with a Windows number goes through here. Numbers that stand
// for no key the program knows give Qt::Key_unknown.
Qt::Key TeclaQt(int teclaVirtual);

} // namespace talvori
