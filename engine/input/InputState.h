#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// The engine's input for one frame, fed by the backends (and by scripts in
// headless runs). Fed events queue up and take effect together at the start
// of the next frame, so every reader in a frame sees the same state.
//
// A press and its release fed between the same two frames are spread over
// two frames (down in one, up in the next), so a quick tap is never lost.
class InputState final : public EngineService {
public:
    static constexpr int kMouseButtons = 3;  // 0 left, 1 right, 2 middle

    InputState();  // made by Engine::Service; hooks into the running engine
    ~InputState() override;
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // The running engine's input, created on first use.
    static InputState& Get() { return Engine::Get().Service<InputState>(); }

    // ---- feed ------------------------------------------------------------
    // `source` is the backend's own pointer id; the state maps it to a finger id.
    void FeedTouchDown(int64_t source, Vec2 position);
    void FeedTouchMove(int64_t source, Vec2 position);
    void FeedTouchUp(int64_t source, Vec2 position);
    void FeedTouchCancel(int64_t source);
    void FeedMouseMove(Vec2 position);
    void FeedMouseButton(int button, bool down);
    void FeedMouseScroll(Vec2 delta);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view utf8);

    // Applies the queued events. The engine calls it at the start of every
    // frame; later calls in the same frame do nothing.
    void BeginFrame();

    // ---- touches ---------------------------------------------------------
    // Touches of this frame in the order their fingers came down; a finger
    // that ended is listed once more, with phase Ended or Cancelled.
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const;  // out of range: logged, an ended touch
    const std::vector<Touch>& Touches() const { return touches_; }
    const Touch* FindTouch(int fingerId) const;
    // With multi-touch off only the first finger down is seen.
    bool MultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Fingers touching in this frame, in the order they came down: the
    // touches without the ended and cancelled ones. While no finger touches,
    // the mouse's held left button stands in as one finger (id 0, phases
    // like a touch), so gesture code runs the same on a desktop; on by
    // default, and a device that never sees a mouse is unaffected.
    const std::vector<Touch>& Fingers() const { return fingers_; }
    bool MouseAsFinger() const { return mouseAsFinger_; }
    void SetMouseAsFinger(bool on) { mouseAsFinger_ = on; }

    // ---- mouse -----------------------------------------------------------
    bool MousePressed(int button) const;   // went down this frame
    bool MouseHeld(int button) const;      // down in this frame
    bool MouseReleased(int button) const;  // went up this frame
    Vec2 MousePosition() const { return mousePos_; }
    Vec2 MouseDelta() const { return mouseDelta_; }
    Vec2 ScrollDelta() const {
        return scroll_;
    }  // wheel steps this frame; +y is away from the user
    // A mouse has been fed at least once (touch-only devices never have one).
    bool MouseSeen() const { return mouseSeen_; }

    // A named input axis of this frame; 0 (logged once per name) for a name
    // it does not know. "Mouse ScrollWheel": the vertical wheel, 0.1 a step.
    float Axis(std::string_view name) const;
    static constexpr float kWheelAxisPerStep = 0.1f;

    // ---- keys and text ---------------------------------------------------
    bool KeyPressed(Key key) const;
    bool KeyHeld(Key key) const;
    bool KeyReleased(Key key) const;
    // Characters typed this frame (UTF-8), for text fields.
    const std::string& TypedText() const { return typed_; }

private:
    enum class Kind : uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseButton,
        Scroll,
        KeyChange,
        Text
    };
    struct Event {
        Event(Kind k, int64_t s, Vec2 p = {}, bool d = false, std::string t = {})
            : kind(k), source(s), pos(p), down(d), text(std::move(t)) {}
        Kind kind;
        int64_t source;  // touch source, mouse button or key index
        Vec2 pos;
        bool down;
        std::string text;
    };
    struct Slot {  // a live touch and the backend pointer behind it
        int64_t source;
        Touch touch;
    };

    // False when the event must wait for the next frame.
    bool Apply(const Event& e);
    Slot* FindSlot(int64_t source);
    void UpdateFingers();
    int FreeFingerId() const;

    int hook_ = 0;
    int64_t frame_ = -1;
    std::vector<Event> queue_;
    std::vector<Slot> slots_;
    std::vector<Touch> touches_;
    std::vector<int64_t> ignored_;  // sources dropped while multi-touch is off
    bool multiTouch_ = true;
    std::vector<Touch> fingers_;
    bool mouseAsFinger_ = true;
    mutable std::vector<std::string> unknownAxes_;  // logged once each
    bool mouseFingerDown_ = false;
    Vec2 mouseFingerStart_;

    Vec2 mousePos_, mouseDelta_, scroll_;
    bool mouseSeen_ = false;
    std::array<bool, kMouseButtons> held_{}, pressed_{}, released_{};
    std::array<bool, kKeyCount> keyHeld_{}, keyPressed_{}, keyReleased_{};
    std::string typed_;
};

}  // namespace engine
