/*
 * Plays a memory game over nine pans: show the layout, hide it, then judge one tapped pan at a
 * time against nowPos. ClickPan shows the pan's foods and, after a delay, Judge updates the
 * counters and hands over to RightFeedback or WrongFeedback. rightTImes is the shared cursor into
 * foods, id and foodInPan, so these three lists must stay in the same order. ChangeSprite must
 * follow each move of that cursor, because it sets both the picture asked for and the pan that
 * answers it.
 */
#include "cities/CQ/Game1_JGGG_CQ.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "cities/CQ/AT_IssueTask_JGGG_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

void Game1_JGGG_CQ::Describe(engine::Fields<Game1_JGGG_CQ>& f) {
    using T = Game1_JGGG_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JGGG_CQ", &T::aT_IssueTask_JGGG_CQ);
    f.Field("failText", &T::failText);
    f.Field("roundsText", &T::roundsText);
    f.Field("foods", &T::foods);
    f.Field("foodImg", &T::foodImg);
    f.Field("clickBtns", &T::clickBtns);
    f.Field("tof", &T::tof);
    f.Field("foodInPan", &T::foodInPan);
    f.Field("testFoodInPan", &T::testFoodInPan);
    f.Field("allFood", &T::allFood);
}

AT_TaskBase* Game1_JGGG_CQ::PanelTask() const {
    return aT_IssueTask_JGGG_CQ.Get();
}

// Looks the pan up by id - 1: id 1 gives pan 8, id 7 gives pan 0 and id 16 gives pan 6. No id maps
// to pan 2, so that pan stays empty and is never the answer.
int Game1_JGGG_CQ::PanOfId(int foodId) {
    static constexpr std::array<int, kFoods> kPanOfId{8, 7, 3, 4, 7, 4, 0, 3,
                                                      1, 4, 5, 3, 5, 1, 1, 6};
    return foodId >= 1 && foodId <= kFoods ? kPanOfId[static_cast<size_t>(foodId - 1)] : 0;
}

void Game1_JGGG_CQ::OnCreate() {
    BaseGamePanel::OnCreate();
    // Pan button i reports pan i.
    nodesteps::BindPresses(clickBtns, this, [this](int i) { ClickPan(i); });
}

void Game1_JGGG_CQ::InitList() {
    // Emptied first because this runs on every opening; otherwise each food would be listed twice
    // after the second one.
    for (auto& pan : panWithFood) pan.clear();
    // The list holds indexes from 0 while PanOfId takes ids from 1: food 0 is looked up as id 1
    // and lands in pan 8.
    for (int food : panNumWithFood)
        panWithFood[static_cast<size_t>(PanOfId(food + 1))].push_back(food);
}

void Game1_JGGG_CQ::OpenGameWindow(std::function<void()> action) {
    InitList();
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Done once, so reopening the window keeps the current target.
    if (!started_) {
        // The first target as every later one: its picture and its pan.
        started_ = true;
        ChangeSprite();
    }
    const AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get();
    // The opening look at the layout is given once, and not before the task has been triggered. An
    // opening that comes too early leaves counttime false, so a later one can still give it.
    if (counttime || !task || !task->isTriggerTask) return;
    counttime = true;
    CloseClickBtns();
    panelsteps::StartCountdown(0, engine::Guard(this, [this] {
                                   HideLayout(engine::Guard(this, [this] { OpenClickBtns(); }));
                               }));
}

// Only the raycast flag changes, so the pans stay visible while they take no taps.
void Game1_JGGG_CQ::OpenClickBtns() {
    for (auto& h : clickBtns)
        if (engine::Image* b = h.Get()) b->SetRaycastTarget(true);
}

void Game1_JGGG_CQ::CloseClickBtns() {
    for (auto& h : clickBtns)
        if (engine::Image* b = h.Get()) b->SetRaycastTarget(false);
}

void Game1_JGGG_CQ::DoScale(int index) {
    if (engine::Node* food = At(foodInPan, index))
        tw::ScaleTo(food, 0.95f, 0.5f).SetLoops(-1, engine::LoopMode::Yoyo);
}

void Game1_JGGG_CQ::UpsetNumber() {
    const int n = static_cast<int>(foods.size());
    if (n < 2) return;
    for (int k = 0; k < 5; ++k) {
        const size_t a = static_cast<size_t>(engine::Random::Int(0, n));
        const size_t b = static_cast<size_t>(engine::Random::Int(0, n));
        // The same two positions are swapped in all three lists, which keeps picture, id and pan
        // node of a target together. The size checks skip a list too short to hold both positions.
        std::swap(foods[a], foods[b]);
        if (a < id.size() && b < id.size()) std::swap(id[a], id[b]);
        if (a < foodInPan.size() && b < foodInPan.size()) std::swap(foodInPan[a], foodInPan[b]);
    }
}

// A null food is never used. The null test also keeps it from matching a handle whose node has
// gone, since that yields null too.
bool Game1_JGGG_CQ::IsUsed(const engine::Node* food) const {
    return food &&
           std::any_of(usedFood.begin(), usedFood.end(),
                       [food](const engine::Handle<engine::Node>& h) { return h.Get() == food; });
}

void Game1_JGGG_CQ::RevealLayout(float seconds) {
    for (auto& h : allFood)
        if (engine::Image* img = h.Get()) {
            // Drops a hide fade still running, which would otherwise pull the alpha back down.
            tw::KillTweens(img);
            tw::FadeGraphic(img, 1, seconds);
        }
}

void Game1_JGGG_CQ::HideLayout(std::function<void()> then) {
    // `then` runs once, when the last picture's fade ends.
    auto left = std::make_shared<int>(0);
    for (auto& h : allFood)
        if (engine::Image* img = h.Get()) {
            ++*left;
            tw::KillTweens(img);
            tw::FadeGraphic(img, 0.01f, 2.0f).OnComplete([left, then] {
                if (--*left == 0 && then) then();
            });
        }
    // With no picture to fade no callback would come, so the follow-up runs at once and the pans
    // still get opened.
    if (*left == 0 && then) then();
}

// ---- a tap on a pan --------------------------------------------------------------

void Game1_JGGG_CQ::ClickPan(int index) {
    // A tap outside pans 0 to 8, or one after the task is over, changes nothing.
    if (index < 0 || index >= kPans || TaskOver()) return;
    CloseClickBtns();
    choose = clickPanNum = index;
    for (int food : panWithFood[static_cast<size_t>(index)])
        nodesteps::SetShown(testFoodInPan, food, true);
    PXUtils::TimeTween(kJudgeSeconds, engine::Guard(this, [this] { CloseClickBtns(); }),
                       engine::Guard(this,
                                     [this] {
                                         Judge();
                                         OpenClickBtns();
                                     }))
        .SetTarget(this);
}

// Counts the tap, then picks the feedback. The second right pan raises nowRoundTimes[0] from 1 to
// 2, which equals roundTimes[0], so nowRound becomes 1; the later rounds end at 5 and 10 right
// pans in total.
void Game1_JGGG_CQ::Judge() {
    ++totalTimes;
    const bool right = clickPanNum == nowPos;
    const int before = rightTImes;
    if (right) {
        // Capped at 2 so that a nowRound of 3, reached when all rounds are done, cannot index past
        // the arrays.
        const size_t r = static_cast<size_t>(std::min(nowRound, 2));
        if (++nowRoundTimes[r] == roundTimes[r]) ++nowRound;
    } else {
        --wrongTimes;
    }
    // True for the very first tap and for each tap made while 2 or 5 targets are solved, so a miss
    // at the start of a later round leads here again on the next tap.
    if (totalTimes == 1 || before == 2 || before == 5) {
        nodesteps::SetShown(foodInPan, false);
        RevealLayout(0.1f);
    }
    if (right)
        RightFeedback();
    else
        WrongFeedback();
}

// Works on the target at rightTImes, and moves that cursor on only after the target has been
// recorded and set pulsing. The delayed part therefore already sees the next target.
void Game1_JGGG_CQ::RightFeedback() {
    engine::Node* target = At(foodInPan, rightTImes);
    for (int food : panWithFood[static_cast<size_t>(clickPanNum)]) {
        // Test food and target are matched by node name, not by pointer.
        engine::Node* shown = At(testFoodInPan, food);
        if ((shown && target && shown->Name() == target->Name()) || IsUsed(shown))
            nodesteps::SetShown(target, true);
        else
            nodesteps::SetShown(foodInPan, food, false);
    }
    if (target) usedFood.emplace_back(target);
    DoScale(rightTImes);
    ++rightTImes;
    engine::Image* mark = At(tof, 1);
    if (mark) tw::FadeGraphic(mark, 1, 0.3f);
    PXUtils::TimeTween(
        0.5f, {},
        engine::Guard(this,
                      [this] {
                          // nowRound reaches 3 with the tenth right pan, after which no further
                          // target is set.
                          if (nowRound > 2) {
                              panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                                                      CloseWindow();
                                                      CompletePanelTask();
                                                  }));
                              return;
                          }
                          ChangeSprite();
                          OpenClickBtns();
                          ChangeText();
                          engine::Image* m = At(tof, 1);
                          if (!m) return;
                          tw::FadeGraphic(m, 0.01f, 0.3f).OnComplete(engine::Guard(this, [this] {
                              // Two and five are the totals that end the first two rounds (2, then
                              // 2 + 3), so the layout is shown again before the next one.
                              if (rightTImes == 2 || rightTImes == 5) NewRound();
                          }));
                      }))
        .SetTarget(this);
}

// Shows the whole layout, counts down, fades it out over 2 s and only then opens the pans.
void Game1_JGGG_CQ::NewRound() {
    nodesteps::SetShown(testFoodInPan, true);
    RevealLayout(0.05f);
    panelsteps::StartCountdown(0.1f, engine::Guard(this, [this] {
                                   HideLayout(engine::Guard(this, [this] { OpenClickBtns(); }));
                               }));
}

void Game1_JGGG_CQ::WrongFeedback() {
    for (int food : panWithFood[static_cast<size_t>(clickPanNum)])
        if (!IsUsed(At(testFoodInPan, food))) nodesteps::SetShown(testFoodInPan, food, false);
    if (engine::Image* mark = At(tof, 0)) tw::FadeGraphic(mark, 1, 0.3f);
    PXUtils::TimeTween(
        0.5f, {},
        engine::Guard(this,
                      [this] {
                          if (engine::Image* m = At(tof, 0)) tw::FadeGraphic(m, 0.01f, 0.5f);
                          OpenClickBtns();
                          ChangeText();
                          // Starting from 3, the first three misses leave 2, 1 and 0 and play goes
                          // on; the fourth leaves -1 and opens the fail pop-up.
                          if (wrongTimes >= 0) return;
                          ShowPanelFail(
                              std::string(), TaskSlot(), engine::Guard(this, [this] {
                                  CloseClickBtns();
                                  CloseWindow();
                                  if (AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get())
                                      task->TaskManualFail();
                              }));
                      }))
        .SetTarget(this);
}

void Game1_JGGG_CQ::ChangeSprite() {
    const size_t r = static_cast<size_t>(rightTImes);
    if (engine::Image* img = foodImg.Get(); img && r < foods.size()) {
        img->SetSprite(foods[r]);
        img->SetNativeSize();
    }
    // With nothing solved, id[0] is 1 and the answer is pan 8. Past the end of the list, id 0
    // falls back to pan 0.
    nowPos = PanOfId(r < id.size() ? id[r] : 0);
}

void Game1_JGGG_CQ::ChangeText() {
    // The losing miss makes the count negative, and the text then keeps showing 0.
    if (wrongTimes >= 0)
        if (engine::Text* t = failText.Get())
            t->SetText("剩余失败次数：" + std::to_string(wrongTimes) + "次");
    // nowRound counts from 0, the text from 1.
    if (engine::Text* t = roundsText.Get())
        t->SetText("第  " + std::to_string(nowRound + 1) + "  轮");
}

QV_COMPONENT(Game1_JGGG_CQ);
