#pragma once

#include <functional>
#include <vector>

#include "cities/LN/GamePanel_LN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class AT_IssueTask_ZXMN_LN;

// The colour outline (panel 3): one of three birds, drawn once per visit at
// the first opening, stands as the model beside its outline of three parts;
// the colour buttons paint the blinking part, and after the third the parts
// are compared one by one with the bird's colours. A mismatch fails the task
// at once (no retry).
class TC_Game4_ZXMN_LN : public GamePanel_LN {
public:
    static void Describe(engine::Fields<TC_Game4_ZXMN_LN>& f);

    static constexpr int kLossText = 2511;
    static constexpr int kParts = 3;
    static constexpr float kBlinkAlpha = 0.3f;
    static constexpr float kBlinkSeconds = 1;
    // The colour of each part, part 0 first, by bird.
    static constexpr int kAnswers[kParts][kParts] = {{0, 1, 5}, {3, 1, 4}, {1, 4, 3}};

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CreateAnswer();
    void BtnAddAction();
    void ShowTips();
    void Z_ClickBtn(int i);
    void IsGameOver();
    void SkipGame() override;
    void FlyAnim() {}

    engine::Handle<AT_IssueTask_ZXMN_LN> aT_IssueTask_ZXMN_LN;
    std::vector<engine::Handle<engine::Button>> btns;
    std::vector<engine::Color> colors;
    std::vector<engine::Handle<engine::Image>> one;
    std::vector<engine::Handle<engine::Image>> two;
    std::vector<engine::Handle<engine::Image>> there;
    std::vector<engine::Handle<engine::Node>> bird;
    std::vector<int> answer;
    std::vector<int> clickIndex;
    int outlineIndex = 0;
    int colorIndex = 0;
    bool createAnswer = false;
    engine::Sequence seq;

protected:
    AT_IssueTask* Task() const override;

private:
    // Part k of the chosen outline; null when the scene lacks it.
    engine::Image* Part(int k) const;
    // Part k takes colour c and stops blinking.
    void Paint(int k, int c);
    // Buttons off, the task's item no longer opens the panel.
    void EndGame();
};
