#pragma once

#include "cities/HK/DayAndNightControl_HK.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class MobileTouchCamera;

// The search with a camera flight (slot 2): a find task whose item 3 is
// there only at night. The last find does not win: the camera zooms in and
// flies to transTarget, the hidden figure task_Azhu shows and speaks, and
// panel 3's six-tap race decides the task.
class AT02_AZDMJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT02_AZDMJ_HK>& f);

    static constexpr int kNightItem = 3;
    static constexpr int kGameID = 3;
    static constexpr int kFigureText = 3006;
    static constexpr int kFailedText = 3007;
    static constexpr int kWonText = 3008;
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kFigureLineSeconds = 1.5f;

    void OnStart() override;
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;

    void OnDayChange(DayAndNightControl_HK::DayNightTime state);
    void RecordCamerInfo();
    void ZeroCamerSpeed();
    void InitCamerSpeed();
    // The figure speaks, then panel 3 opens.
    void GameContinue();

    engine::Handle<MobileTouchCamera> camControl;
    engine::Handle<engine::Node> transTarget;
    engine::Handle<AT_TaskItem> task_Azhu;
    float move = 0;
    float scale = 0;
    float border = 0;

private:
    void Fly();
    void Arrived();

    bool recorded_ = false;  // move, scale and border hold the camera's own settings
};
