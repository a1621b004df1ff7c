#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

// Places the top bar's icons in one of two authored layouts: one for VIP
// players (who have more icons) and one for the others.
class IconPosInfoService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<IconPosInfoService>& f);

    static constexpr float kFlashDelay = 0.15f;

    virtual void Init();
    // Init a little later: after an ad the VIP state settles first.
    virtual void Flash();
    // Record the icons' present places as one of the layouts.
    void SetVIP();
    void SetNormalPos();

    std::vector<engine::Handle<engine::UiRect>> rect_Objects;
    std::vector<engine::Vec2> rect_AnChorPostion_VIP;
    std::vector<engine::Vec2> rect_AnChorPostion_Normal;

private:
    std::vector<engine::Vec2> PresentPositions() const;
};
