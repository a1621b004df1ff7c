#pragma once

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// Static front to the running engine's input, for game code. Without a
// running engine everything reads as released and empty.
class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    static bool MousePressed(int button);
    static bool MouseHeld(int button);
    static bool MouseReleased(int button);
    static Vec2 MousePosition();
    static Vec2 ScrollDelta();

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key);
    static bool KeyReleased(Key key);
};

}  // namespace engine
