#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "level/IElmement.h"
#include "level/LevelTypes.h"

// A scene element that says a line in a bubble when tapped; task items and
// givers derive from it. It stays silent (tap box off) until Init_Chat or
// Init_ClickFind prepares it; then a tap shows its line, and further taps are
// ignored until that bubble has ended.
//
// Subclasses that override one Init_Chat form should bring the other into
// scope (`using ChatElement::Init_Chat;`), or it is hidden.
class ChatElement : public IElmement {
public:
    static void Describe(engine::Fields<ChatElement>& f);

    // ---- virtual operations, in slot order (after IElmement's creation hook) --
    // First frame: the localized line of elementID replaces the authored one
    // when the level uses localized chats.
    void OnStart() override;
    // Optionally a new line; the only code tap action becomes OnClickChat,
    // colour variant 0, taps and tap box on, box off again for a silent line.
    virtual void Init_Chat(bool setChatstr, const std::string& chatStr);
    // Delegation find mode: the only code tap action becomes the find tap.
    virtual void Init_ClickFind();
    // As the first form with this colour variant kept, and the tap box never
    // switched on (only off for a silent line).
    virtual void Init_Chat(int colorType, bool setChatstr, const std::string& chatStr);
    // Shows the line, unless a bubble of this element is up or it is silent.
    virtual void OnClickChat();
    // For city scripts: makes the element speak (virtual call of OnClickChat).
    virtual void ClickChat();

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    int ElementID() const { return elementID; }
    void SetElementID(int id) { elementID = id; }

    // An empty line, or one of blanks only, shows nothing: such an element is
    // silent and cannot be tapped.
    static bool IsSilentLine(const std::string& line);

    // ---- fields, in declaration order -------------------------------------------
    std::string chatStr;
    bool isAutoInitChat = true;
    bool isChatFollowTarget = false;
    bool isShowingChat = false;  // a bubble of this element is on show
    int strLimit = 8;            // characters per bubble line
    ChatOffset chatOffset = ChatOffset::mid;
    int sortingOrder = 0;  // stored only; no level logic reads it
    int colorType = 0;     // bubble colour variant 0, 1 or 2
    // Find-mode effects, created on the first and second find tap.
    std::array<engine::Handle<engine::Node>, 2> _findEffectGo;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> _spriteRenderer;
    float scaleMultiple = 0;  // size of the find effects, fixed at the first find tap
    int _findItemIndex = 0;   // this target's tile in the find bar
    bool isNotBeFindItem = false;
    int elementID = -1;  // line id in the city's chat table; -1 = none

protected:
    // The bubble's end step: the element may speak again.
    void OnChatEnd() { isShowingChat = false; }

private:
    void OnClickFind();
    // A find-effect object under MainObj, showing `sprite`.
    engine::SpriteRenderer* CreateFindEffect(const char* name, engine::SpritePtr sprite,
                                             engine::SpriteRenderer* elementSprite);
    void EndFindEffect();

    int findRememberedOrder_ = 0;  // the sprite's render order before a find tap
};
