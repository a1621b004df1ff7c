#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

// One cup of the cup tune: a press tells the window the cup's place in the
// tune (`index`) and lifts the cup off the note under it.
class Game3_BeiZIItem_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_BeiZIItem_GD>& f);

    static constexpr float kLiftSeconds = 0.25f;
    static constexpr float kNoteSeconds = 0.2f;

    // The note hidden again; the press calls click(index), then MoveUp.
    void SetClickAction(std::function<void(int)> click);
    void MoveUp();
    void SetClickState(bool on);

    engine::Handle<engine::Button> btn_Beizi;
    engine::Handle<engine::UiRect> rect_beizi;
    engine::Handle<engine::Image> img_Yinfu;
    int index = 0;
    std::function<void(int)> click;
    engine::Sequence seq;
};
