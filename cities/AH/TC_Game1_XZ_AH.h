#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class AT_IssueTask_XZ_AH;

// The sequence buttons (panel 1): seven targets show a random sequence of
// six kinds; the kind buttons must be pressed in its order before the bar
// drains (0.05 a second from 1.0, 0.7 and 0.5: 20, 14 and 10 s). Three
// sequences win; a wrong press or an empty bar loses, and a retry starts
// over from the first. The bar stops when the task ends.
class TC_Game1_XZ_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_XZ_AH>& f);

    static constexpr int kTargets = 7;
    static constexpr int kKinds = 6;
    static constexpr int kRounds = 3;
    static constexpr int kAgainText = 3323;
    static constexpr int kFailText = 3324;
    static constexpr float kDrain = 0.05f;

    // The bar's length of sequence `round` (0 to 2).
    static float BarLength(int round);

    TC_Game1_XZ_AH();

    void OnTaskArmed(AT_TaskBase& armed) override;
    void OnTaskTimeOut() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnUpdate() override;
    void SkipGame() override;

    void InitGame();
    void InitRightList();
    void StartGame();
    void ClickButton(int index);
    void GameAgain();

    std::vector<engine::Handle<engine::Image>> targets;
    std::vector<engine::Handle<engine::Image>> buttonImgs;
    std::vector<engine::Handle<engine::Button>> allbtns;
    std::vector<engine::SpritePtr> allSpis;
    std::vector<engine::SpritePtr> sucSpis;
    std::vector<engine::SpritePtr> aniSpis;
    engine::Handle<engine::Image> displayImg;
    engine::Handle<engine::Image> progress;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_XZ_AH> task;

    std::array<int, kTargets> rightList{};
    int nowPos = 0;
    int roundTimes = 0;
    bool isStart = false;
    bool isFirst = true;
    float progressMoveSpeed = kDrain;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    void Lose();
    void SetTargetsShown(bool shown);
    void ShowTarget(int i, const std::vector<engine::SpritePtr>& sprites);

    engine::Sequence ani_;
    bool bound_ = false;
};
