#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SpecialtyCFG;
class SouvenirCFG;

// A collectible cell of a city's collection (the map's level choice, the
// level handbook): picture, taken badge, button and title, each found by
// name on first use and cached while it lives.
//
// Children: "target" (Image), "AlreadyGot", "btn" (Button), "txt_title" (Text).
class LevelChoose_BaseItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevelChoose_BaseItem>& f);

    // Sets the target picture's sprite; subclasses fill the rest.
    virtual void Init(engine::SpritePtr sprite, bool isLock, int id);
    // The picture, activated when it is not active and enabled.
    virtual engine::Image* Img_Target();
    virtual engine::Node* AlreadyGot_Img();
    virtual engine::Button* Btn_Item();
    virtual engine::Text* Txt_Title();

    engine::Handle<engine::Image> img_Target;
    engine::Handle<engine::Button> btn_Item;
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Node> alreadyGot_Img;

protected:
    // The picture at a child path, found once and activated.
    engine::Image* TargetAt(const char* path);
    // The title in the current language's font and the picture lit; a
    // locked cell moves behind the others, darkened, its taken badge (when
    // it shows one) hidden.
    void Draw(const std::string& title, bool isLock, bool withBadge);
    // The table rows of absolute ids; null, logged under `who`, when missing.
    static const SpecialtyCFG* SpecialtyRow(int id, const char* who);
    static const SouvenirCFG* SouvenirRow(int id, const char* who);
};
