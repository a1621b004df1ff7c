#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The ink tapping (slot 3): once given, `trigger` opens panel 3, where 200
// taps must land before the countdown runs out. The countdown's end gets no
// extra-time offer (the level manager's rule): the task shows its own loss,
// and a retry takes a bar slot and a full countdown again.
class AT_IssueTask_HM_AH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HM_AH>& f);

    static constexpr int kGameID = 3;
    static constexpr int kAgainText = 3346;
    static constexpr int kFailText = 3347;

    // `headStr` with breaks after its characters 9, 21 and 31 (from 0),
    // then " " and `infoStr` when that is not empty.
    static std::string StrCutLine(std::string_view headStr, std::string_view infoStr);

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> trigger;
    engine::Handle<BaseGamePanel> tC_Game3_HM_AH;

protected:
    void OnTriggerGranted() override;
    bool CutsTriggerChat() const override { return false; }

private:
    void OpenPanel();
    void TriggerOff();
    void Retry();
    void GiveUp();
};
