/*
 * Holds an editable string and pushes every change of it through Set, which cuts it to the limit,
 * drops it if nothing changed, then stores it, shows it and raises the event. While focused,
 * OnUpdate builds the next string from the frame's input and hands it to Set. Focus is shared with
 * the PointerDispatcher: Focus selects this node there, and the edit ends once the selection is
 * elsewhere.
 */
#include "engine/ui/TextField.h"

#include "engine/input/InputState.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

void TextField::Describe(Fields<TextField>& f) {
    f.Base<Control>();
    f.Field("text", &TextField::text_);
    f.Field("characterLimit", &TextField::limit_);
    f.Field("textComponent", &TextField::textComponent_);
    f.Field("placeholder", &TextField::placeholder_);
}

void TextField::SetText(std::string text) {
    Set(std::move(text), true);
}

void TextField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void TextField::Set(std::string text, bool notify) {
    // Cut before comparing: with a limit of 3 and "abc" held, setting "abcd" changes nothing and
    // raises nothing.
    if (limit_ > 0) utf8::Truncate(text, limit_);
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) changed_.Invoke(text_);
}

void TextField::OnAfterDeserialize() {
    if (limit_ < 0) limit_ = 0;
    if (limit_ > 0) utf8::Truncate(text_, limit_);
}

void TextField::SetCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    Set(text_, true);
}

void TextField::SetTextComponent(Text* t) {
    textComponent_ = t;
    Show();
}

void TextField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    Show();
}

void TextField::Show() {
    if (Text* t = textComponent_.Get()) t->SetText(text_);
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

void TextField::Focus() {
    if (!IsInteractable()) return;
    focused_ = true;
    if (Engine* e = Engine::Current()) e->Service<PointerDispatcher>().SetSelected(GetNode());
}

void TextField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls EndEdit again returns at once.
    focused_ = false;
    ended_.Invoke(text_);
}

void TextField::OnClick(PointerData& data) {
    (void)data;
    Focus();
}

void TextField::OnDisable() {
    EndEdit();
}

void TextField::OnUpdate() {
    if (!focused_) return;
    Engine& e = Engine::Get();
    if (e.Service<PointerDispatcher>().Selected() != GetNode() || !IsInteractable()) {
        EndEdit();
        return;
    }
    InputState& in = e.Service<InputState>();
    std::string next = text_;
    // Control characters are not text; a typed line break ends the edit.
    bool done = in.KeyPressed(Key::Return) || in.KeyPressed(Key::Escape);
    const std::string& typed = in.TypedText();
    for (size_t i = 0; i < typed.size();) {
        size_t start = i;
        char32_t cp = utf8::Next(typed, i);
        if (cp == '\n' || cp == '\r') {
            done = true;
            break;
        }
        if (cp == '\b') {
            utf8::PopBack(next);
            continue;
        }
        if (cp < 0x20 || cp == 0x7F) continue;
        // Counts the string being built, so an earlier backspace makes room: at limit 3, "abc"
        // with "\bd" typed gives "abd".
        if (limit_ > 0 && utf8::Length(next) >= limit_) continue;
        next.append(typed, start, i - start);
    }
    if (in.KeyPressed(Key::Backspace)) utf8::PopBack(next);
    // A ValueChanged listener may destroy this field, so the handle is checked before the field is
    // touched again.
    Handle<TextField> self(this);
    Set(std::move(next), true);
    if (done && self) EndEdit();
}

}  // namespace engine
