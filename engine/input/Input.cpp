/*
 * Forwards game code's input queries to the InputState service of the current engine. State looks
 * the service up on every call, so no pointer outlives its engine. Each method supplies its own
 * fallback for when State returns null: zero, false or an empty value, except that multi-touch
 * reads as enabled.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {
namespace {
InputState* State() {
    Engine* e = Engine::Current();
    return e ? &e->Service<InputState>() : nullptr;
}
}  // namespace

int Input::TouchCount() {
    InputState* s = State();
    return s ? s->TouchCount() : 0;
}
const Touch& Input::GetTouch(int index) {
    // The method returns a reference, so the fallback must be static to outlive the call. Its
    // finger id of -1 and cancelled phase mark it as no real touch.
    static const Touch kNone{-1, {}, {}, {}, TouchPhase::Cancelled};
    InputState* s = State();
    return s ? s->GetTouch(index) : kNone;
}
bool Input::MultiTouchEnabled() {
    InputState* s = State();
    return s ? s->MultiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool on) {
    if (InputState* s = State()) s->SetMultiTouchEnabled(on);
}
bool Input::MousePressed(int b) {
    InputState* s = State();
    return s && s->MousePressed(b);
}
bool Input::MouseHeld(int b) {
    InputState* s = State();
    return s && s->MouseHeld(b);
}
bool Input::MouseReleased(int b) {
    InputState* s = State();
    return s && s->MouseReleased(b);
}
Vec2 Input::MousePosition() {
    InputState* s = State();
    return s ? s->MousePosition() : Vec2{};
}
Vec2 Input::ScrollDelta() {
    InputState* s = State();
    return s ? s->ScrollDelta() : Vec2{};
}
bool Input::KeyPressed(Key k) {
    InputState* s = State();
    return s && s->KeyPressed(k);
}
bool Input::KeyHeld(Key k) {
    InputState* s = State();
    return s && s->KeyHeld(k);
}
bool Input::KeyReleased(Key k) {
    InputState* s = State();
    return s && s->KeyReleased(k);
}

}  // namespace engine
