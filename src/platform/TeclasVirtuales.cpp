/*
 * Translates a Windows virtual-key number into Qt's key code. The digit and capital-letter ranges
 * pass through unchanged, and the F1 to F12 block is shifted onto Qt::Key_F1. A fixed list of
 * editing and navigation keys is matched one by one, and any other number gives Qt::Key_unknown.
 */
#include "platform/TeclasVirtuales.h"

namespace talvori {

Qt::Key TeclaQt(int teclaVirtual)
{
    // Digits and capital letters carry the same number in both codings.
    if ((teclaVirtual >= '0' && teclaVirtual <= '9') || (teclaVirtual >= 'A' && teclaVirtual <= 'Z')) {
        return static_cast<Qt::Key>(teclaVirtual);
    }
    // F1 to F12.
    if (teclaVirtual >= 112 && teclaVirtual <= 123) {
        // Qt's F keys are consecutive, so an offset is enough: 115 gives Qt::Key_F1 + 3, that is
        // F4.
        return static_cast<Qt::Key>(Qt::Key_F1 + (teclaVirtual - 112));
    }
    switch (teclaVirtual) {
    case 8:
        return Qt::Key_Backspace;
    case 9:
        return Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 16:
        return Qt::Key_Shift;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 33:
        return Qt::Key_PageUp;
    case 34:
        return Qt::Key_PageDown;
    case 35:
        return Qt::Key_End;
    case 36:
        return Qt::Key_Home;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 45:
        return Qt::Key_Insert;
    case 46:
        return Qt::Key_Delete;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace talvori
