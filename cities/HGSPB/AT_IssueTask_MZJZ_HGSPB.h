#pragma once

#include <vector>

#include "cities/HGSPB/AT_TaskItem_HGSPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The fishing task: once given, a fish jumps out of the water every 8 or 9 s
// (the first after 3 s), each with a splash; a tap while it is up catches it.
// The player catches eight and taps the fisherman once: nine counts in any
// order, whatever the number of items. A tap on any fish acts on the one in
// the air.
class AT_IssueTask_MZJZ_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MZJZ_HGSPB>& f);

    static constexpr const char* kSplashSound = "Audio_ShuiHua_HGSPB";
    static constexpr int kCounts = 9;  // eight fish and the fisherman
    static constexpr int kFishToCatch = 8;
    static constexpr float kFirstJump = 3;
    static constexpr int kJumpMin = 8, kJumpEnd = 10;  // whole seconds, end excluded
    static constexpr float kSplashSeconds = 1;
    static constexpr float kYuFuSeconds = 1;

    // Offers the task without counting its items and without touching the
    // giver's box.
    void InitTask() override;
    // The task is given: the fish start jumping and the taps are the catch.
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    void OnUpdate() override;

    // The splash where the current fish is; with isOver that fish is gone.
    void PlayOnceSprite(bool isOver);
    // The current fish comes up and plays its jump.
    void PlayMoveAnim();
    // A tap on any fish: catches the one in the air.
    void ClickFish();
    // The tap on the fisherman.
    void ClickYuFu();

    engine::Handle<AT_TaskItem> clickYuFu;
    std::vector<engine::Handle<AT_TaskItem_HGSPB>> fishs;
    engine::Handle<PXUvPlay_Sprite> sprite_comp;
    engine::Handle<AT_TaskItem_HGSPB> fish;  // the fish in the air; none once it fell back
    bool isGameRun = false;
    float show_time = 0;
    float d_t = 0;
    bool isClick = false;
    int fishNum = 0;
    bool isClickYuFu = false;

private:
    void Jump();
    // The bar and the giver's bubble show the new count.
    void TellCount();
    void ClearHints();

    bool yuFuTapped_ = false;  // the fisherman's count is on its way
    engine::Tween splashHide_;
};
