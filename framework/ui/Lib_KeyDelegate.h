#pragma once

#include "engine/scene/Touch.h"

namespace Brelith {

/// The keys that a screen can be told of. F1 to F12 run on without a gap.
enum KEY_CODE : int { KeyUp, KeyDown, KeyLeft, KeyRight, KeyMenu, KeyOk, KeyBack, KeyOther, KeyF1, KeyF2, KeyF12 = 19 };

/// What takes keys from its scene. A release comes only if the press came to the same object.
class Lib_KeyDelegate {
public:
    virtual ~Lib_KeyDelegate() = default;

    static KEY_CODE VELDRIM_getKjhgfdKeyCode(engine::Key key);

    virtual void VELDRIM_keyKjhgfdOnPress(KEY_CODE) {}
    virtual void VELDRIM_keyKjhgfdOnRelease(KEY_CODE) {}
};

}  // namespace Brelith
