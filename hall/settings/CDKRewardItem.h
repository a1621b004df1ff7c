#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One reward of a gift code in the reward window: icon, name and count.
class CDKRewardItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CDKRewardItem>& f);

    // Both texts take the current language's font; then the cell shows.
    void Show(engine::SpritePtr sp2, const std::string& name, const std::string& count);
    void Hide();

    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Text> txt_IconName;
    engine::Handle<engine::Text> txt_IconCount;
};
