#pragma once

#include <vector>
#include "cities/SY/TC_Game_1HHLFZ_SY.h"
#include "cities/SY/TC_Game_1HHLFZ_Xiang_SY.h"

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/IElmement.h"
#include "level/tasks/AT_IssueTask.h"

// The incense sticks: once the giver's task has started, each of the four
// sticks can be lit once; when the last has burnt out the task succeeds if
// all four burnt out within allowTimeSpane seconds of the first.
class AT_Task_1_HHLFZ_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_1_HHLFZ_SY>& f);

    static constexpr float kStartFills[] = {0.25f, 0, 0.5f, 0.75f};

    // Whether burn-outs `span` seconds apart succeed, the bound included. The
    // span is summed frame by frame, so a bound hit exactly may read a hair
    // above it: a thousandth of a second (far below a frame) is allowed.
    static bool IsInTime(float span, float allowed) { return span <= allowed + 1e-3f; }

    void OnCreate() override;
    // The souvenir stays hidden: it comes from the giver once the task is won.
    void InitTask() override;
    void ClickTriggerEle() override;
    void TaskGot() override;
    void OnUpdate() override;
    // A stick has burnt out.
    void End();

    engine::Handle<IElmement> elementGame;  // opens the panel
    int gameID = 1;
    std::vector<engine::Handle<TC_Game_1HHLFZ_Xiang_SY>> xiang;
    float allowTimeSpane = 2;
    engine::Handle<TC_Game_1HHLFZ_SY> gameTC;
    int reciveCount = 0;
    float time = 0;  // since the first burn-out
    bool isCountTime = false;
};
