/*
 * Keeps an item's parts as handles next to the raised flag that the up and down effects share; the
 * methods are virtual so that another kind of item can replace its look.
 */
#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One item of the theater's find bar: a picture, an optional name and count,
// and the found mark.
class TheaterFindItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterFindItem>& f);

    // Local height to which FindEffect2_Up lifts main.
    static constexpr float kRaise = 10;

    // A null sprite or an empty string leaves that part hidden.
    virtual void InitItem(const engine::SpritePtr& sprite, const std::string& name,
                          const std::string& nums);
    virtual void FindEffect1();
    virtual void FindEffect2_Up();
    virtual void FindEffect2_Down();
    virtual void SetNumsText(const std::string& s);
    virtual void SetElementSprite(const engine::SpritePtr& sprite);
    virtual void SetNameText(const std::string& s);

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> img_found;
    engine::Handle<engine::Image> img_element;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> numsText;
    // Tells where the item is heading: true from the start of a raise until a lowering starts.
    bool isOnUp = false;
};
