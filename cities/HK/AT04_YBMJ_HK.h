#pragma once

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// The script and its quiz (slot 4): once given, the task's item opens the
// script (panel 7) as often as the player likes, and the quiz element opens
// the quiz (panel 2) at night; by day a toast says to come back. Nothing is
// counted in the scene: the quiz decides the task.
class AT04_YBMJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT04_YBMJ_HK>& f);

    static constexpr int kQuizGameID = 2;
    static constexpr int kScriptGameID = 7;
    static constexpr int kDayText = 3010;

    void TriggerTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    void OnDayChange(DayAndNightControl_HK::DayNightTime state);
    // The quiz element's tap.
    void OnClickTFL();

    engine::Handle<::ElementContent> ele;
    bool isNight = false;

private:
    void ScriptItemBoxOff();
};
