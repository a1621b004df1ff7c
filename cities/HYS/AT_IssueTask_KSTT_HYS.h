#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The lamp sequence: items 0..4 are lamps, item 5 the check. A tapped lamp
// stays lit for its own time (delayTime) and takes no taps meanwhile; the
// check wins only while all five are lit, so the short lamps go last. A
// failed check offers a retry (the lamps keep their state) or gives up.
// Lamps count nothing: the task ends only by the check.
class AT_IssueTask_KSTT_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_KSTT_HYS>& f);

    static constexpr int kLamps = 5;
    static constexpr int kCheck = 5;
    static constexpr int kLineLength = 15;
    static constexpr float kRaisedY = 0.754f;
    static constexpr float kRaisedScale = 0.6f;
    static constexpr float kBubbleSeconds = 0.2f;
    static constexpr int kAgainTextID = 1110;
    static constexpr int kFailTextID = 1111;

    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;

    void IsGameOver();
    // Retry after a failed check: the lamps keep their state.
    void GameAgain();
    void GameFail();

    std::vector<engine::Handle<engine::Node>> lightIma;  // lit look of lamps 0..4
    engine::Handle<engine::Node> paopao;                 // raised while the game runs
    std::vector<float> delayTime{2, 1, 2, 1, 3};         // seconds each lamp stays lit
    std::array<bool, kLamps> isYes{};                    // lamp k is lit now

protected:
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    void Light(int k, bool on);
    void MoveBubble(float y, float scale);

    bool isWaiting_ = false;  // a failed check waits for retry or give-up
};
