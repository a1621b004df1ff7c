#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One number tile of the number grid: its own button, its number's image on
// the child "zi", a cyan tint at rest and white, a little larger, while
// selected.
class TC_Game0_MND_ZiControl_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game0_MND_ZiControl_HRB>&) {}

    static constexpr float kChosenScale = 1.1f;

    void OnCreate() override;

    // The number index + 1 with its picture, at rest.
    void SetImage(int index, engine::SpritePtr sprite);
    void SetClick(std::function<void(TC_Game0_MND_ZiControl_HRB*)> action);
    void SetState_Choose();
    void SetState_NO();
    int GetItemIndex() const { return index; }

    engine::Handle<engine::Button> btn_Click;
    engine::Handle<engine::Image> img_Tu;
    int index = -1;  // the number shown minus 1
    engine::Color unSelectColor{0, 1, 1, 1};
    engine::Color selectColor{1, 1, 1, 1};

private:
    void Tint(engine::Color c, float scale);
};
