#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
}
class AT_IssueTask_JFBMX_CQ;

// The light code (gameID 5): two keys, one per symbol (0 short, 1 long),
// and seven positions showing what was entered. The seventh symbol checks
// the code against the task's: all right wins, else the failure and
// try-again pop-ups.
class Game5_JFBMX_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_JFBMX_CQ>& f);

    static constexpr int kPositions = 7;
    static constexpr int kFailText = 2611;
    static constexpr int kAgainText = 2612;

    void OpenGameWindow(std::function<void()> action) override;
    void ClickButton_0() { Key(0); }
    void ClickButton_1() { Key(1); }
    void ClearNumber();
    void CloseButtons();
    void OpenButtons();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_JFBMX_CQ> aT_IssueTask_JFBMX_CQ;
    engine::Handle<engine::Node> skipButton;
    std::vector<engine::Handle<engine::Node>> passwords_0;
    std::vector<engine::Handle<engine::Node>> passwords_1;
    std::vector<engine::Handle<engine::Node>> ToF;  // [0] wrong, [1] right
    std::vector<engine::Handle<engine::Button>> allBtn;
    std::vector<int> password;
    std::vector<int> inputWord;
    int nowPos = 0;
    int rightNum = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void Key(int symbol);
    void JudgeTrue();
    void Win(float after);
    void Retry();
    void GiveUp();
    void FadeMark(int mark, float to, float seconds, std::function<void()> then = {});
};
