#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class AT_IssueTask_JGGG_CQ;

// The hotpot memory game as one class over nine pans with a fixed layout of
// sixteen foods (a second form of gameID 1, which the shipped scene does
// not carry). The targets are asked in the order of `foods`/`id`; each right
// pan moves to the next target, rounds of 2, 3 and 5; the fourth miss loses
// (no retry). The first target is set up as every later one.
class Game1_JGGG_CQ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_JGGG_CQ>& f);

    static constexpr int kPans = 9;
    static constexpr int kFoods = 16;
    static constexpr float kJudgeSeconds = 0.8f;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void ClickPan(int index);
    void OpenClickBtns();
    void CloseClickBtns();
    void DoScale(int index);
    // Five random swaps of the asking order (nothing in the panel calls it).
    void UpsetNumber();
    // Rebuilds the foods of each pan from the fixed layout.
    void InitList();
    // The pan a food id 1..16 cooks in; any other id: pan 0.
    static int PanOfId(int foodId);

    engine::Handle<AT_IssueTask_JGGG_CQ> aT_IssueTask_JGGG_CQ;
    engine::Handle<engine::Text> failText;
    engine::Handle<engine::Text> roundsText;
    std::vector<engine::SpritePtr> foods;
    engine::Handle<engine::Image> foodImg;
    std::vector<engine::Handle<engine::Image>> clickBtns;
    std::vector<engine::Handle<engine::Image>> tof;  // [0] wrong, [1] right
    std::vector<engine::Handle<engine::Node>> foodInPan;
    std::vector<engine::Handle<engine::Node>> testFoodInPan;
    std::vector<engine::Handle<engine::Image>> allFood;

    std::array<int, 3> roundTimes{2, 3, 5};
    std::array<int, 3> nowRoundTimes{};
    int nowRound = 0;
    int rightTImes = 0;
    int wrongTimes = 3;
    int totalTimes = 0;
    int nowPos = 0;
    int choose = 0;
    int clickPanNum = 0;
    bool counttime = false;
    std::vector<engine::Handle<engine::Node>> usedFood;
    std::vector<int> id{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::vector<int> panNumWithFood{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::array<std::vector<int>, kPans> panWithFood;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    void Judge();
    void RightFeedback();
    void WrongFeedback();
    void ChangeSprite();
    void ChangeText();
    void NewRound();
    void RevealLayout(float seconds);
    void HideLayout(std::function<void()> then);
    bool IsUsed(const engine::Node* food) const;
    bool started_ = false;  // the first target was set up
};
