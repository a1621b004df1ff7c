#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

class Game0_ZBT_Control_TW;

// One card of the odd-one-out panel: its picture, its right and wrong marks
// (revealed by their fill) and its button.
class Game0_ZBT_Item_TW : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_ZBT_Item_TW>& f);

    static constexpr float kMarkSeconds = 0.25f;
    static constexpr float kFadeOutSeconds = 0.35f;
    static constexpr float kFadeInSeconds = 0.25f;

    void InitItem(int itemIndex, Game0_ZBT_Control_TW& owner);
    void SetImage(engine::SpritePtr sprite);
    // Fades out, changes the picture, fades back in.
    void SetNextImage(engine::SpritePtr sprite);
    void SetWrongOrRight(bool isRight);
    void CLickZBTItem();
    // The picture shown now.
    engine::SpritePtr Picture() const;

    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Image> img_SpriteIcon;
    engine::Handle<engine::Image> img_Right;
    engine::Handle<engine::Image> img_Wrong;
    engine::Handle<engine::Button> btn_CLick;
    int index = 0;
    engine::Handle<Game0_ZBT_Control_TW> control;

private:
    void EmptyMarks();
};
