#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class UiGroup;
}  // namespace engine

// One symbol slot of panel 3: its picture bobs up and down (moveY high,
// moveTime a period) after a random delay, or stands still with both 0; it
// fades in over 0.5 s and only then takes taps.
class Game3_Symbol_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game3_Symbol_HHL>& f);

    static constexpr float kFadeSeconds = 0.5f;

    void Init(int index, engine::SpritePtr sp, std::function<void(int)> ac, float moveY,
              float moveTime);
    void StartMove();
    void HideGroups();
    void SetClickState(bool on);
    // Stands still (its picture at rest).
    bool IsStill() const { return moveY == 0 && moveTime == 0; }

    int index = 0;
    engine::Handle<engine::Image> img_Symbol;
    engine::Handle<engine::Button> btn_Symbol;
    engine::Handle<engine::UiGroup> group;
    float moveY = 10;
    float moveTime = 1;

private:
    engine::Sequence seq;
    engine::Tween fade_;
};
