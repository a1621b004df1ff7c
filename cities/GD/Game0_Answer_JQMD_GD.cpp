/*
 * Connects one wheel's button and digit image to the lock panel, which gives it an index, swaps
 * its picture and turns its presses on or off.
 */
#include "cities/GD/Game0_Answer_JQMD_GD.h"

#include <utility>

#include "engine/content/ComponentTypes.h"

void Game0_Answer_JQMD_GD::Describe(engine::Fields<Game0_Answer_JQMD_GD>& f) {
    f.Field("img_Value", &Game0_Answer_JQMD_GD::img_Value);
    f.Field("btn_OnClick", &Game0_Answer_JQMD_GD::btn_OnClick);
}

void Game0_Answer_JQMD_GD::Init(std::function<void(int)> clickAction, int index) {
    // Listeners are replaced, not added, so a second Init still leaves one call per press.
    if (engine::Button* b = btn_OnClick.Get())
        b->ReplaceClickListeners([clickAction = std::move(clickAction), index] {
            if (clickAction) clickAction(index);
        });
}

void Game0_Answer_JQMD_GD::ChangeValue(const engine::SpritePtr& sprite) {
    if (engine::Image* image = img_Value.Get()) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void Game0_Answer_JQMD_GD::SetClickState(bool on) {
    engine::Button* b = btn_OnClick.Get();
    // Without an Image on the button's own node this changes nothing.
    if (auto* image = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr)
        image->SetRaycastTarget(on);
}

QV_COMPONENT(Game0_Answer_JQMD_GD);
