#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Text;
class UiGroup;
}  // namespace engine

class AT_IssueTask_LSG_AH;
class TC_Game12_LSG_Button_AH;

// The reaction game (panel 12): for 30 s buttons pop up at random places;
// blue (1.5 s) and red (0.8 s) ones must be tapped before they vanish, green
// ones (1.1 s) must not be. The fifth error loses; surviving wins. Spawns
// come faster below 20 s and below 10 s left. A button that vanishes goes
// back to its colour's free list; the game stops when its task ends.
class TC_Game12_LSG_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game12_LSG_AH>& f);

    static constexpr int kMaxErrors = 5;
    static constexpr float kGameSeconds = 30;
    static constexpr int kAgainText = 3341;
    static constexpr int kFailText = 3342;
    static constexpr int kTipsText = 3343;
    using Intervals = std::array<float, 3>;  // green, blue, red
    static constexpr Intervals kFirstIntervals{3, 3, 2};

    // The spawn intervals with `left` seconds left; `current` above 20 s.
    static Intervals PhaseIntervals(float left, const Intervals& current);

    TC_Game12_LSG_AH();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    // The rules told: the game starts.
    void OnTaskArmed(AT_TaskBase& armed) override;
    void OnTaskTimeOut() override;
    void OnUpdate() override;
    void SkipGame() override;

    void GameStart();
    // One frame of a running game, `dt` seconds long.
    void Step(float dt);
    void Fail(TC_Game12_LSG_Button_AH* target);
    void ClickGreen();
    void GiveBackButton(int groupId, TC_Game12_LSG_Button_AH* button);
    void ShowTips();

    std::vector<engine::Handle<TC_Game12_LSG_Button_AH>> greenBtns;
    std::vector<engine::Handle<TC_Game12_LSG_Button_AH>> blueBtns;
    std::vector<engine::Handle<TC_Game12_LSG_Button_AH>> redBtns;
    engine::Handle<AT_IssueTask_LSG_AH> task;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::UiGroup> cg;
    engine::Handle<engine::Text> tipsTxt;

    std::array<std::vector<TC_Game12_LSG_Button_AH*>, 3> freeLists;  // by groupId
    int failTimes = 0;
    bool isFirst = true;
    bool isStart = false;
    float totalTime = kGameSeconds;
    Intervals timers = kFirstIntervals;  // seconds to each colour's next spawn
    Intervals timeData = kFirstIntervals;
    std::string tipsInfo = "错误：";

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    void ResetGame();
    void HideAll();
    void Spawn(int group);
    void AddError();
    void Lose();
    void SetTipsAlpha(float a);
    std::vector<engine::Handle<TC_Game12_LSG_Button_AH>>& Group(int group);
};
