#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandlers.h"

// A hold button of the claw machine: pressed, its picture hides and it
// tells onPointDown which side it is; released, the picture comes back and
// it tells onPointUp.
class Game4_OnBtnClick_HHL : public engine::Behaviour,
                             public engine::PressHandler,
                             public engine::ReleaseHandler {
public:
    static void Describe(engine::Fields<Game4_OnBtnClick_HHL>& f);

    using Hold = std::function<void(bool isLeft)>;

    void Init(bool isLeft, Hold pointDown, Hold pointUp);
    void OnPress(engine::PointerData& data) override;
    void OnRelease(engine::PointerData& data) override;

    bool isLeftBtn = true;
    Hold onPointDown;
    Hold onPointUp;
    engine::Handle<engine::Node> obj_Icon;
};
