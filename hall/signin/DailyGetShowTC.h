/*
 * Declares a pop-up that keeps no open flag of its own: whether it is open is read from the panel
 * node. The handles are registered in Describe, and the methods test each one before using it.
 */
#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The pop-up that shows a collected milestone reward.
class DailyGetShowTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailyGetShowTC>& f);

    void OnCreate() override;
    void OpenWindow(engine::SpritePtr icon, const std::string& title, const std::string& count);
    void Z_CLose();
    void SetFont(const std::string& font);
    // The mask is not consulted, and without a panel the answer is false.
    bool IsOpen() const { return panel && panel->ActiveSelf(); }

    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::Image> img_Icon;
    engine::Handle<engine::Text> txt_Title;
    engine::Handle<engine::Text> txt_Count;
    // Switched off and on again to replay it.
    engine::Handle<engine::Node> obj_Effect;
    engine::Handle<engine::Button> btn_Close;
};
