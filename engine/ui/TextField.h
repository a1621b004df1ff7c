#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Control.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text the player types into. A click focuses it; while focused
// it takes the typed characters and Backspace; Return, Escape or pressing
// anything else ends the edit (EditEnded). Its text shows in its text
// component, and the placeholder graphic is enabled while the text is empty.
class TextField : public Control, public ClickHandler {
public:
    static void Describe(Fields<TextField>& f);
    // Holds the text read to the limit, as the setters would.
    void OnAfterDeserialize();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);  // cut to the limit; ValueChanged when it changes
    void SetTextWithoutNotify(std::string text);
    // Most characters (code points) kept; 0 for no limit.
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* t);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* g);

    bool IsFocused() const { return focused_; }
    void Focus();
    void EndEdit();  // raises EditEnded when focused

    UiEvent<const std::string&>& ValueChanged() { return changed_; }
    UiEvent<const std::string&>& EditEnded() { return ended_; }

    void OnClick(PointerData& data) override;
    // Shows the text of a field read from a file, whose references resolve
    // after its fields.
    void OnCreate() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Show();

    std::string text_;
    int limit_ = 0;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UiEvent<const std::string&> changed_;
    UiEvent<const std::string&> ended_;
};

}  // namespace engine
