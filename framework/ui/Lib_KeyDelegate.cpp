/*
 * Translates engine keys into the smaller KEY_CODE set, so that arrows, pad buttons and letters
 * with one meaning give one code, and the rest give KeyOther.
 */
#include "framework/ui/Lib_KeyDelegate.h"

using engine::Key;

namespace Brelith {

KEY_CODE Lib_KeyDelegate::VELDRIM_getKjhgfdKeyCode(Key key) {
    // Needs F1 to F12 without a gap in both enums: F3 gives KeyF1 + 2 = 10.
    if (key >= Key::F1 && key <= Key::F12) {
        return static_cast<KEY_CODE>(KeyF1 + static_cast<int>(key) - static_cast<int>(Key::F1));
    }
    switch (key) {
        case Key::Up:
        case Key::PadUp: return KeyUp;
        case Key::Down:
        case Key::PadDown: return KeyDown;
        case Key::Left:
        case Key::PadLeft: return KeyLeft;
        case Key::Right:
        case Key::PadRight: return KeyRight;
        case Key::Menu:
        case Key::Digit9:
        case Key::M: return KeyMenu;
        case Key::Enter:
        case Key::PadCenter:
        case Key::A: return KeyOk;
        case Key::Back:
        case Key::B: return KeyBack;
        default: return KeyOther;
    }
}

}  // namespace Brelith
