/*
 * Declares the button part of a claim column, which holds no task state of its own. The owner
 * pushes sprite and text in and hears taps through OnClick.
 */
#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A claim column's button: background, label, and the tap it raises.
class TaskWindowDoubleItemButtonView : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItemButtonView>& f);

    void OnCreate() override;
    // Each part only when present.
    void RefreshButtonState(engine::SpritePtr sprite, const std::string& text);
    void SetLabelColor(engine::Color color);
    void Show();
    void Hide();
    // Reads the node's own active flag, the one Show and Hide set.
    bool IsShown() const { return GetNode()->ActiveSelf(); }

    engine::Handle<engine::Image> _img_Bg;
    engine::Handle<engine::Text> _tex_Label;
    engine::Handle<engine::Button> _button;
    engine::Callback<> OnClick;
};
