/*
 * Maps Qt keys to virtual-key codes: digits and letters by range, the rest through a switch.
 */
#include "app/keys.h"

namespace trevalo {

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The pad's 5 gives 96 + 5 = 101; the main row's 5 keeps Qt's own code, 53.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (modifiers & Qt::KeypadModifier) ? VirtualKey::Numpad0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // the same codes, 65..90
    switch (qtKey) {
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Space: return 32;
    // Both give 13, so a caller cannot tell them apart.
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
    }
}

}  // namespace trevalo
