/*
 * Turns raw device events into input that is read frame by frame. The Feed methods only queue;
 * BeginFrame, hooked to the frame start, clears the last frame's transitions, replays the queue
 * through Apply and rebuilds the touch and finger lists. Apply returns false for an event that
 * would hide a transition already shown in this frame, and BeginFrame then keeps it for the next
 * one. A key pressed and released between two frames therefore reads as pressed in one frame and
 * released in the next.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

InputState::InputState() {
    if (Engine* e = Engine::Current())
        hook_ = e->AddPhaseHook(Engine::Phase::FrameStart, [this] { BeginFrame(); });
}

// The hook captures this object, so it must be removed before the object goes.
InputState::~InputState() {
    if (Engine* e = Engine::Current(); e && hook_) e->RemovePhaseHook(hook_);
}

// ---- feed ----------------------------------------------------------------------

void InputState::FeedTouchDown(int64_t source, Vec2 position) {
    queue_.emplace_back(Kind::TouchDown, source, position);
}
void InputState::FeedTouchMove(int64_t source, Vec2 position) {
    queue_.emplace_back(Kind::TouchMove, source, position);
}
void InputState::FeedTouchUp(int64_t source, Vec2 position) {
    queue_.emplace_back(Kind::TouchUp, source, position);
}
void InputState::FeedTouchCancel(int64_t source) {
    queue_.emplace_back(Kind::TouchCancel, source);
}
void InputState::FeedMouseMove(Vec2 position) {
    queue_.emplace_back(Kind::MouseMove, 0, position);
}
void InputState::FeedMouseButton(int button, bool down) {
    // Apply later indexes the button arrays with this number unchecked, so the range has to be
    // enforced here.
    if (button < 0 || button >= kMouseButtons) {
        Log::Warning("mouse button " + std::to_string(button) + " is not tracked");
        return;
    }
    queue_.emplace_back(Kind::MouseButton, button, Vec2{}, down);
}
void InputState::FeedMouseScroll(Vec2 delta) {
    queue_.emplace_back(Kind::Scroll, 0, delta);
}
void InputState::FeedKey(Key key, bool down) {
    int k = static_cast<int>(key);
    // Guards the key arrays in the same way, but drops the key silently.
    if (k < 0 || k >= kKeyCount) return;
    queue_.emplace_back(Kind::KeyChange, k, Vec2{}, down);
}
void InputState::FeedText(std::string_view utf8) {
    if (utf8.empty()) return;
    // The text is copied because the event waits in the queue after the caller's view may have
    // ended.
    queue_.emplace_back(Kind::Text, 0, Vec2{}, false, std::string(utf8));
}

// ---- frame ---------------------------------------------------------------------

void InputState::BeginFrame() {
    if (Engine* e = Engine::Current()) {
        int64_t frame = e->TimeData().frameCount;
        // A second call within the same frame must do nothing, or it would wipe the presses and
        // releases just set.
        if (frame == frame_) return;
        frame_ = frame;
    }

    // Ended and cancelled touches stay in their slots for one frame so they can be read; dropping
    // them here also frees their finger ids.
    std::erase_if(slots_, [](const Slot& s) { return !s.touch.IsDown(); });
    for (Slot& s : slots_) {
        s.touch.deltaPosition = {};
        s.touch.phase = TouchPhase::Stationary;
    }
    Vec2 mouseBefore = mousePos_;
    // Only the transitions are cleared; the held state lasts until a release event.
    pressed_.fill(false);
    released_.fill(false);
    keyPressed_.fill(false);
    keyReleased_.fill(false);
    scroll_ = {};
    typed_.clear();

    // Once one event of a pointer, button or key waits, the later ones of the
    // same source wait behind it so their order holds.
    struct Blocked {
        Kind family;
        int64_t source;
    };
    // All touch kinds count as one family, so a waiting up also holds back the next down of the
    // same source. Keys and buttons stay separate, so key 0 does not block button 0.
    auto familyOf = [](Kind k) {
        switch (k) {
            case Kind::TouchDown:
            case Kind::TouchMove:
            case Kind::TouchUp:
            case Kind::TouchCancel:
                return Kind::TouchDown;
            default:
                return k;
        }
    };
    std::vector<Blocked> blocked;
    std::vector<Event> pending;
    pending.swap(queue_);
    std::vector<Event> later;
    for (Event& e : pending) {
        Kind fam = familyOf(e.kind);
        bool isBlocked = std::any_of(blocked.begin(), blocked.end(), [&](const Blocked& b) {
            return b.family == fam && b.source == e.source;
        });
        // The first refused event blocks its source for the rest of the pass; later ones are not
        // even tried. For down, up, down of one key, the down applies now and both others wait.
        if (isBlocked || !Apply(e)) {
            if (!isBlocked) blocked.push_back({fam, e.source});
            later.push_back(std::move(e));
        }
    }
    // Events fed while applying (none today) stay behind the waiting ones.
    later.insert(later.end(), std::make_move_iterator(queue_.begin()),
                 std::make_move_iterator(queue_.end()));
    queue_ = std::move(later);

    touches_.clear();
    for (const Slot& s : slots_) touches_.push_back(s.touch);
    // Measured over the whole frame, so several moves add up; UpdateFingers needs it and must run
    // afterwards.
    mouseDelta_ = mousePos_ - mouseBefore;
    UpdateFingers();
}

// Builds the list of fingers that are down, with the left-out ended touches still readable in the
// touch list. The mouse can appear as finger 0 when no real finger is down.
void InputState::UpdateFingers() {
    fingers_.clear();
    for (const Touch& t : touches_)
        if (t.IsDown()) fingers_.push_back(t);
    // The mouse only stands in while no finger touches, and a press that
    // began under a finger does not become one when the finger lifts.
    bool held = mouseAsFinger_ && held_[0];
    if (!fingers_.empty() || !held) {
        mouseFingerDown_ = false;
        return;
    }
    Touch m;
    m.fingerId = 0;
    m.position = mousePos_;
    if (!mouseFingerDown_) {
        // Only a press made in this very frame starts the mouse finger. A button already held when
        // the last finger lifts has no press to show, so it stays out until pressed again.
        if (!pressed_[0]) return;
        mouseFingerDown_ = true;
        mouseFingerStart_ = mousePos_;
        m.phase = TouchPhase::Began;
    } else {
        m.deltaPosition = mouseDelta_;
        m.phase = mouseDelta_ == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    m.startPosition = mouseFingerStart_;
    fingers_.push_back(m);
}

float InputState::Axis(std::string_view name) const {
    if (name == "Mouse ScrollWheel") return scroll_.y * kWheelAxisPerStep;
    if (std::find(unknownAxes_.begin(), unknownAxes_.end(), name) == unknownAxes_.end()) {
        // Unknown names are remembered so each one is warned about once, not on every frame that
        // reads it.
        unknownAxes_.emplace_back(name);
        Log::Warning("input axis \"" + std::string(name) + "\" is not known");
    }
    return 0;
}

InputState::Slot* InputState::FindSlot(int64_t source) {
    for (Slot& s : slots_)
        if (s.source == source) return &s;
    return nullptr;
}

// Returns the lowest id not in use: with 0 and 2 taken it gives 1. A touch that ended this frame
// still occupies its id.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        bool used = std::any_of(slots_.begin(), slots_.end(),
                                [id](const Slot& s) { return s.touch.fingerId == id; });
        if (!used) return id;
    }
}

// Applies one event to the current state. True means it is dealt with, even if it had no effect;
// false means it must be offered again next frame.
bool InputState::Apply(const Event& e) {
    auto ignoredIt = std::find(ignored_.begin(), ignored_.end(), e.source);
    bool ignored = ignoredIt != ignored_.end();
    switch (e.kind) {
        case Kind::TouchDown: {
            // A fresh down ends the ignoring of this source, so it is judged anew below.
            if (ignored) ignored_.erase(ignoredIt);
            Slot* s = FindSlot(e.source);
            if (s && s->touch.IsDown()) {  // a repeated down is a move
                Event move = e;
                move.kind = Kind::TouchMove;
                return Apply(move);
            }
            if (s) return false;  // ended this frame: the new touch starts next frame
            if (!multiTouch_ && std::any_of(slots_.begin(), slots_.end(),
                                            [](const Slot& o) { return o.touch.IsDown(); })) {
                // With multi-touch off, a second finger is remembered as ignored, so its moves and
                // its up are swallowed too, even once the first finger has lifted.
                ignored_.push_back(e.source);
                return true;
            }
            Touch t;
            t.fingerId = FreeFingerId();
            t.position = t.startPosition = e.pos;
            t.phase = TouchPhase::Began;
            slots_.push_back({e.source, t});
            return true;
        }
        case Kind::TouchMove: {
            Slot* s = ignored ? nullptr : FindSlot(e.source);
            if (!s || !s->touch.IsDown()) return true;
            Touch& t = s->touch;
            if (t.phase == TouchPhase::Began) {
                t.position = e.pos;  // a touch's first frame reports no movement
                return true;
            }
            // Subtracting the delta recovers the position at the start of the frame, so several
            // moves combine. From x = 10, moves to 14 and then 9 give a delta of 4, then 9 - 10 =
            // -1.
            Vec2 before = t.position - t.deltaPosition;
            t.position = e.pos;
            t.deltaPosition = e.pos - before;
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            if (ignored) {
                ignored_.erase(ignoredIt);
                return true;
            }
            Slot* s = FindSlot(e.source);
            if (!s || !s->touch.IsDown()) return true;
            Touch& t = s->touch;
            // A touch that began in this frame must be seen as begun first, so its end waits for
            // the next frame.
            if (t.phase == TouchPhase::Began) return false;
            if (e.kind == Kind::TouchUp) {
                Vec2 before = t.position - t.deltaPosition;
                t.position = e.pos;
                t.deltaPosition = e.pos - before;
                t.phase = TouchPhase::Ended;
            } else {
                // A cancel carries no position, so the touch keeps its last one.
                t.phase = TouchPhase::Cancelled;
            }
            return true;
        }
        case Kind::MouseMove:
            mousePos_ = e.pos;
            mouseSeen_ = true;
            return true;
        case Kind::Scroll:
            scroll_ += e.pos;
            mouseSeen_ = true;
            return true;
        case Kind::Text:
            typed_ += e.text;
            return true;
        case Kind::MouseButton:
        case Kind::KeyChange: {
            bool isKey = e.kind == Kind::KeyChange;
            if (!isKey) mouseSeen_ = true;
            size_t i = static_cast<size_t>(e.source);
            // References pick the key or button arrays, so both kinds share the rules below.
            bool& held = isKey ? keyHeld_[i] : held_[i];
            bool& pressed = isKey ? keyPressed_[i] : pressed_[i];
            bool& released = isKey ? keyReleased_[i] : released_[i];
            if (e.down) {
                // A repeated down, such as a key's auto-repeat, is used up without a new press.
                if (held) return true;
                // Pressing again in the frame of a release waits, so a frame never shows both
                // press and release for one key or button.
                if (released) return false;
                held = pressed = true;
            } else {
                if (!held) return true;
                if (pressed) return false;
                held = false;
                released = true;
            }
            return true;
        }
    }
    return true;
}

// ---- reads ---------------------------------------------------------------------

const Touch& InputState::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        static const Touch kNone{-1, {}, {}, {}, TouchPhase::Cancelled};
        Log::Error("touch index " + std::to_string(index) + " is out of range");
        return kNone;
    }
    return touches_[index];
}

// Searches by finger id, which stays with a touch for its lifetime, whereas its index can shift
// when an earlier touch ends. Null means no such touch this frame.
const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool InputState::MousePressed(int b) const {
    // Out-of-range buttons read as not pressed; the range test must come before the array access.
    return b >= 0 && b < kMouseButtons && pressed_[b];
}
bool InputState::MouseHeld(int b) const {
    return b >= 0 && b < kMouseButtons && held_[b];
}
bool InputState::MouseReleased(int b) const {
    return b >= 0 && b < kMouseButtons && released_[b];
}
bool InputState::KeyPressed(Key k) const {
    int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount && keyPressed_[i];
}
bool InputState::KeyHeld(Key k) const {
    int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount && keyHeld_[i];
}
bool InputState::KeyReleased(Key k) const {
    int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount && keyReleased_[i];
}

}  // namespace engine
