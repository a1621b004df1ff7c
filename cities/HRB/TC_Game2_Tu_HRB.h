#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// One piece of the picture swap: the picture number it shows, its button
// and its selection mark.
class TC_Game2_Tu_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game2_Tu_HRB>& f);

    // Shows picture `n`; an action is added to the button's listeners (an
    // Init without one keeps them).
    void Init(int n, engine::SpritePtr picture, std::function<void(TC_Game2_Tu_HRB*)> action = {});
    // The selection mark shown or hidden.
    void SetClickState(bool selected);

    engine::Handle<engine::Image> img_di;
    engine::Handle<engine::Button> btn_di;
    engine::Handle<engine::Node> obj_CLickEddect;
    int index = -1;  // the picture number shown
};
