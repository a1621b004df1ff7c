/*
 * Turns script calls into the events a backend would feed. Touch calls go through the map of
 * fingers that are down, which decides what is fed and remembers each finger's last position;
 * mouse, key and text calls are passed on without such bookkeeping.
 */
#include "engine/input/ScriptedInput.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void ScriptedInput::Press(int finger, Vec2 screen) {
    if (fingers_.count(finger)) {
        // A second press becomes a move, so the state is never fed two downs for one source
        // without an up or cancel between.
        Move(finger, screen);
        return;
    }
    fingers_[finger] = screen;
    state_.FeedTouchDown(Source(finger), screen);
}

void ScriptedInput::Move(int finger, Vec2 screen) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        Log::Warning("script moves finger " + std::to_string(finger) + ", which is not down");
        return;
    }
    it->second = screen;
    state_.FeedTouchMove(Source(finger), screen);
}

void ScriptedInput::Release(int finger) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        Log::Warning("script releases finger " + std::to_string(finger) + ", which is not down");
        return;
    }
    // Fed before the erase, because the position is read through the iterator that the erase
    // invalidates.
    state_.FeedTouchUp(Source(finger), it->second);
    fingers_.erase(it);
}

void ScriptedInput::Cancel(int finger) {
    // The count erase returns tells whether the finger was down, so one call both checks and
    // forgets it.
    if (fingers_.erase(finger) == 0) {
        Log::Warning("script cancels finger " + std::to_string(finger) + ", which is not down");
        return;
    }
    state_.FeedTouchCancel(Source(finger));
}

void ScriptedInput::MouseMove(Vec2 screen) {
    state_.FeedMouseMove(screen);
}
void ScriptedInput::MouseDown(int button) {
    state_.FeedMouseButton(button, true);
}
void ScriptedInput::MouseUp(int button) {
    state_.FeedMouseButton(button, false);
}
void ScriptedInput::Scroll(Vec2 delta) {
    state_.FeedMouseScroll(delta);
}
void ScriptedInput::KeyDown(Key key) {
    state_.FeedKey(key, true);
}
void ScriptedInput::KeyUp(Key key) {
    state_.FeedKey(key, false);
}
void ScriptedInput::Type(std::string_view utf8) {
    state_.FeedText(utf8);
}

}  // namespace engine
