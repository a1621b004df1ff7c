#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// One chip of the mine grid: closed, opened safe (its neighbours' mine
// count) or a hit mine.
class AT_TaskBase_TWWYJ_Chip_AH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_TaskBase_TWWYJ_Chip_AH>& f);

    // Closed: the closed face, count and mark hidden.
    void InitStart();
    // The chip's tap runs `action` alone.
    void InitClick(std::function<void()> action);
    // Unlocked (true) or locked: whether its face takes taps.
    void ChangeBtnState(bool isOpen);
    bool IsOpenForTaps() const;
    void ShowNearBoomNumber();
    void ShowWarnMark();

    engine::Handle<engine::Button> chipBtn;
    engine::Handle<engine::Image> chip;
    engine::Handle<engine::Image> number;
    engine::Handle<engine::Image> warnMark;
    engine::SpritePtr startChip;
    engine::SpritePtr redChip;
    engine::SpritePtr blueChip;
    std::vector<engine::SpritePtr> numberSpis;
    int id = 0;
    int boomNumber = 0;
};
