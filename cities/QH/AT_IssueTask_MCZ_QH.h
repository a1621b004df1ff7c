#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

namespace engine {
class SpriteRenderer;
}
class AT_TaskItem_MCZ_QH;

// Slot 4, the sandstorm story told over visits: the saved stage
// ("ShowTimes") picks this visit's storm and the caravan's line; the first
// tap on a member saves the stage. Given, a goal blinks in the place and
// its tap wins. The last stage resets the story at load.
class AT_IssueTask_MCZ_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MCZ_QH>& f);

    static constexpr int kSlot = 4;
    static constexpr int kFirstText = 3200;
    static constexpr int kLastStage = 3;

    // This visit's stage from the saved one: -1 (none, or a value no writer
    // makes) asks the 50 % draw, else the next stage.
    static int StageAfter(int saved) { return saved >= 0 && saved <= 2 ? saved + 1 : -1; }

    void InitMCZ();
    void ClickTriggerEle() override;
    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void ShowTrigger();

    engine::Handle<engine::Node> storms;
    std::vector<engine::Handle<engine::Node>> allPeoples;
    std::vector<engine::Handle<AT_TaskItem_MCZ_QH>> aT_TaskItem_MCZ_QHs;
    engine::Handle<AT_TaskItem_MCZ_QH> trigger;
    engine::Handle<engine::SpriteRenderer> triggerSR;
    int showTimes = -1;
    std::vector<std::string> chatInfo;
    std::vector<std::string> startChatInfo;
    bool haveRecord = false;

private:
    void PrepareMembers(int stage);
    engine::Tween blink_;
    bool goalTapped_ = false;
};
