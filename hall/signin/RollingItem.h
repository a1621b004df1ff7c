#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

// One number cell of a sign-in column.
class RollingItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RollingItem>& f);

    // A digit 1 to 9.
    void RandNum();
    void SetNum(const std::string& text);
    void SetPos(float x, float y);
    engine::Vec2 Pos() const;
    // Plays the stop sound, then settles on `position` in 0.35 s.
    void MoveTo(engine::Vec2 position, std::function<void()> callBack, engine::Ease ease);

    engine::Handle<engine::Text> txt_Infos;
    engine::Handle<engine::UiRect> rect_this;
};
