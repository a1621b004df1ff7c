#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_XH_TJ;

// The crosstalk order: eight performers; items 0 and 1 carry four choice
// bubbles each (bubbles 0..3 and 4..7), and four others give clues about
// the order of the acts. The eight bubbles are picked in one fixed order; a
// wrong one makes everybody react and fails the attempt, with a retry.
// After the eighth a flower glides in, and tapping it wins.
class AT_IssueTask_XH_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XH_TJ>& f);

    static constexpr int kGameID = 10;
    static constexpr int kFirstClueText = 2020;  // 2020..2023
    static constexpr int kReactionText = 2026;
    static constexpr int kLossText = 2025;
    static constexpr int kAgainText = 2024;
    static constexpr int kBubblesPerCarrier = 4;
    static constexpr engine::Vec3 kFlowerAt{-3.4f, -147, 0};
    static constexpr float kFlowerSeconds = 0.8f;
    static constexpr float kSecondSetDelay = 0.5f;

    // The opener of the panel, the flower hidden, the bubbles' presses bound.
    void OnCreate() override;
    void InitATItem() override;
    void ClickPaopao(int index);
    void GameAgain();
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    // An ended task closes the bubbles still open.
    void CloseTask() override;
    void InitStartChat();
    void TaskGot() override;
    // Bound in the scene: every performer falls silent.
    void CloseChat();
    int nowPowNum() const;

    std::vector<engine::Handle<AT_TaskItem_XH_TJ>> aT_TaskItem_XH_TJs;
    std::vector<int> rightChoose{2, 7, 1, 5, 3, 4, 0, 6};
    int nowPos = 0;
    std::vector<std::string> chatInfo{
        "先<color=green>唱</color>两句", "最后该<color=purple>逗</color>逗乐了~",
        "唱完<color=orange>学</color>两句", "<color=blue>说</color>说新鲜事儿呀。"};
    std::string lastChat = "吁——";
    std::vector<std::string> startChatInfo = std::vector<std::string>(8);
    engine::Handle<engine::Node> flower;
    engine::Handle<ElementContent> trigger;
    engine::Handle<engine::Node> closeButton;

protected:
    void OnTriggerGranted() override;
    // The performers' own lines are kept as the request shows.
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    AT_TaskItem_XH_TJ* Performer(int i) const;
    // Performer i in bubble style `style` says `line` from now on.
    void SetLine(int i, int style, const std::string& line);
    void OpenBothSets();
    void CloseBothSets();
    void ShowFlower();
    void TapFlower();
};
