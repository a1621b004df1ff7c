#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "level/tasks/AT_IssueTask.h"

class ATTriggerChatModel;

// The shopping sum, without a panel: after the request and a count-down a
// 30 s clock runs (one second counted per second of fixed steps) while the
// player picks priced goods; a total of 31 to 32 wins at once. A pick cannot
// be taken back, so a total above 32 only runs the clock out, which loses
// (retry: all goods back, the clock at 30). A skip by ad is offered while
// the clock runs; the clock stands while the ad plays.
class AT_IsuueTask_LSDLB_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IsuueTask_LSDLB_LN>& f);

    static constexpr int kLossText = 2522;
    static constexpr int kRetryText = 2523;
    static constexpr float kSeconds = 30;
    static constexpr float kLowest = 31;
    static constexpr float kHighest = 32;
    static constexpr float kCountdownWait = 0.35f;

    void OnFixedUpdate() override;
    // Not at the acceptance: the goods open once the count-down has run.
    void InitATItem() override;
    void ClickAchieveItem(int index) override;
    // The task's end stops the clock and takes the skip away.
    void CloseTask() override;

    void ShowCountDown();
    void ShowPrice(float value);
    void IsGameOver();
    void GameAgain();
    void CloseGame();
    // Bound in the scene to the skip button.
    void OnClickSkipButton();
    void SkipGame();

    engine::Handle<engine::Text> timer;
    engine::Handle<engine::Text> price;
    engine::Handle<engine::Text> sum;
    engine::Handle<engine::Node> skipBtn;
    float totalPrice = 0;
    float totalTime = kSeconds;
    float reduceTimer = 1;
    bool totalSwitch = false;

protected:
    // Once the request has shown: the count-down, then the goods and the clock.
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    void StopClock();
    void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text);
    void SetGoodsBoxes(bool on);
};
