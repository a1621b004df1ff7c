#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FHDX_FHGZ;

// The house's third floor (gameID 4): the house task's giver and its
// offerings, set out when found (all of them on a visit after the slot was
// finished). The walk-down control leads back to the second floor.
class TC_Game1_FHDX_4_FHGZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_FHDX_4_FHGZ>& f);

    static constexpr int kGameID = 4;

    void OpenGameWindow(std::function<void()> action) override;
    // Down to the second floor; not while the floor is locked (it could not
    // close, and the souvenir waits here).
    void WalkDown();
    void OpenChuFa();

    engine::Handle<AT_IssueTask_FHDX_FHGZ> aT_IssueTask_FHDX_FHGZ;
    engine::Handle<engine::Image> walkDownImg;
};
