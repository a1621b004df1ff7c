#pragma once

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_PersonChainTask.h"

// The chain of five characters (slot 5): items 0..4 in chain order, each
// naming the next. Item 0 speaks and takes its step by itself 2 s after the
// task is given; item 4, hidden until the chain reaches it, shows from the
// next night on and, tapped, opens the linked quiz (panel 1) 2.5 s later.
// The quiz decides the task; the chain counts nothing.
class AT05_YGBH_HK : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT05_YGBH_HK>& f);

    static constexpr int kFirstText = 3011;
    static constexpr int kLast = 4;
    static constexpr int kGameID = 1;
    static constexpr float kFirstStepDelay = 2.0f;
    static constexpr float kOpenDelay = 2.5f;

    AT05_YGBH_HK();

    void InitATItem() override;
    void ClickAchieveItem(int k) override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;

    // Item 4 hidden (the level's load while the slot is unfinished).
    void HideZiXia();
    void OnDayChange(DayAndNightControl_HK::DayNightTime state);
    // Item 4 tappable again at the task's end.
    void TaskReset();

protected:
    void OnChainStep(int k) override;

private:
    bool lastAsked_ = false;  // item 4 was tapped: the quiz is on its way
};
