#pragma once

#include <map>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/InputState.h"

namespace engine {

// Touches, mouse and keys from a script (headless runs and tests), fed into
// the running engine's input like a backend would. Each call queues events
// that take effect at the start of the next frame; the caller steps frames.
// Script fingers are numbered by the script and never collide with a
// backend's pointer ids.
class ScriptedInput {
public:
    ScriptedInput() : ScriptedInput(InputState::Get()) {}
    explicit ScriptedInput(InputState& state) : state_(state) {}

    // A finger that is already down is moved instead; releasing or moving a
    // finger that is not down is logged and ignored.
    void Press(int finger, Vec2 screen);
    void Move(int finger, Vec2 screen);
    void Release(int finger);  // where the finger last was
    void Cancel(int finger);
    bool IsDown(int finger) const { return fingers_.count(finger) > 0; }

    void MouseMove(Vec2 screen);
    void MouseDown(int button = 0);
    void MouseUp(int button = 0);
    void Scroll(Vec2 delta);

    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::string_view utf8);

private:
    static int64_t Source(int finger) { return (int64_t{1} << 40) + finger; }

    InputState& state_;
    std::map<int, Vec2> fingers_;  // fingers down, at their last position
};

}  // namespace engine
