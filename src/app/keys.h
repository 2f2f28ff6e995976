#pragma once
// Keys as the program knows them: the virtual-key codes of the desktop it was first written for.
#include <Qt>

namespace trevalo {

namespace VirtualKey {
constexpr int Up = 38;
constexpr int Down = 40;
constexpr int Numpad0 = 96;  // the pad's digits run up to Numpad0 + 9
}  // namespace VirtualKey

// The code of a pressed key; 0 for keys without one. Digits of the numeric pad are told apart from those
// of the main rows; with Num Lock off the pad's 8 and 2 arrive as Up and Down, as they do there too.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace trevalo
