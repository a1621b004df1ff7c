/*
 * Runs a three-round memory game in which foods are shown, hidden and then matched to pots in a
 * drawn order. OnTaskArmed makes the draw, so it has to come before the window opens for play;
 * RoundShow then presents a round and opens the pots, and ClickPotBtn and AfterTap carry the game
 * on. dotTimes is the shared cursor into foodsOrdor and result, and its value also decides when a
 * round ends. The pots are shut during each show and after each tap, which keeps taps from
 * overlapping.
 */
#include "cities/CQ/Game1_JGGG_Manager_CQ.h"

#include <utility>

#include "cities/CQ/AT_IssueTask_JGGG_CQ.h"
#include "cities/CQ/Game1_JGGG_Food_CQ.h"
#include "cities/CQ/Game1_JGGG_Pot_CQ.h"
#include "cities/CQ/Game1_JGGG_Tips_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;
namespace tw = engine::tween;

void Game1_JGGG_Manager_CQ::Describe(engine::Fields<Game1_JGGG_Manager_CQ>& f) {
    using T = Game1_JGGG_Manager_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JGGG_CQ", &T::aT_IssueTask_JGGG_CQ);
    f.Field("game1_JGGG_Tips_CQ", &T::game1_JGGG_Tips_CQ);
    f.Field("game1_JGGG_Pot_CQs", &T::game1_JGGG_Pot_CQs);
    f.Field("game1_JGGG_Food_CQs", &T::game1_JGGG_Food_CQs);
    f.Field("foodsInPot", &T::foodsInPot);
    f.Field("potButtons", &T::potButtons);
    f.Field("skipButton", &T::skipButton);
}

AT_TaskBase* Game1_JGGG_Manager_CQ::PanelTask() const {
    return aT_IssueTask_JGGG_CQ.Get();
}

Game1_JGGG_Food_CQ* Game1_JGGG_Manager_CQ::Food(int index) const {
    return nodesteps::At(game1_JGGG_Food_CQs, index);
}

Game1_JGGG_Pot_CQ* Game1_JGGG_Manager_CQ::Pot(int index) const {
    return nodesteps::At(game1_JGGG_Pot_CQs, index);
}

bool Game1_JGGG_Manager_CQ::Live() const {
    const AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get();
    return task && !task->IsTaskOver();
}

// Returns a reference, so what AddRandom pushes stays in the round's list until InitRoundList
// rebuilds it.
std::vector<int>& Game1_JGGG_Manager_CQ::RoundList(int round) {
    return round <= 0 ? temp1 : round == 1 ? temp2 : temp3;
}

void Game1_JGGG_Manager_CQ::OnCreate() {
    BaseGamePanel::OnCreate();
    // Pot button i reports pot i.
    nodesteps::BindPresses(potButtons, this, [this](int i) { ClickPotBtn(i); });
}

void Game1_JGGG_Manager_CQ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get();
    // Before the task is triggered the window opens without starting a round.
    if (!task || !task->isTriggerTask) return;
    // With no target solved yet the first round is shown; with some progress made, the skip is
    // offered instead.
    if (dotTimes == 0) {
        ClosePotBtns();
        RoundShow(0);
        if (Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get()) {
            tips->SetRound(roundTimes);
            tips->ShowUpFood(dotTimes);
        }
        return;
    }
    OfferSkip(true);
}

void Game1_JGGG_Manager_CQ::OnTaskArmed(AT_TaskBase& /*task*/) {
    InitFoodsOrdor();
}

// ---- the draw and the rounds ---------------------------------------------------------

void Game1_JGGG_Manager_CQ::InitFoodsOrdor() {
    usableNum.clear();
    for (int i = 0; i < kFoods; ++i) usableNum.push_back(i);
    foodsOrdor.clear();
    for (int k = 0; k < kTargets; ++k) {
        const int i = engine::Random::Int(0, static_cast<int>(usableNum.size()));
        foodsOrdor.push_back(usableNum[static_cast<size_t>(i)]);
        usableNum.erase(usableNum.begin() + i);
    }
    if (Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get()) tips->InitSelectedFoods(foodsOrdor);
    result.clear();
    for (int food : foodsOrdor) {
        Game1_JGGG_Food_CQ* f = Food(food);
        if (!f) Log::Error("Game1_JGGG_Manager_CQ: 没有食物" + std::to_string(food));
        // A missing food gets -1 to keep result in step with foodsOrdor; pot buttons count from 0,
        // so no tap matches it.
        result.push_back(f ? f->potID : -1);
    }
    InitRoundList();
}

// Cuts the draw into positions 0-1, 2-4 and 5-9, the targets of the three rounds. Assigning whole
// new lists also drops extras added earlier.
void Game1_JGGG_Manager_CQ::InitRoundList() {
    auto slice = [this](int from, int to) {
        std::vector<int> out;
        for (int k = from; k < to && k < static_cast<int>(foodsOrdor.size()); ++k)
            out.push_back(foodsOrdor[static_cast<size_t>(k)]);
        return out;
    };
    temp1 = slice(0, 2);
    temp2 = slice(2, 5);
    temp3 = slice(5, 10);
}

// Adds round + 1 foods that are not targets, so freshly built lists of 2, 3 and 5 grow to 3, 5 and
// 8 entries. The picks are not removed from usableNum, so the same extra can appear twice.
void Game1_JGGG_Manager_CQ::AddRandom(int round) {
    if (usableNum.empty()) return;
    std::vector<int>& list = RoundList(round);
    for (int n = 0; n <= round; ++n)
        list.push_back(usableNum[static_cast<size_t>(
            engine::Random::Int(0, static_cast<int>(usableNum.size())))]);
}

// Chains the show: countdown, foods appear, 1.5 s later they fade, and 1 s after that the pots
// open. The fade itself takes 0.8 s, so the pictures are hidden by the time a tap is possible.
void Game1_JGGG_Manager_CQ::RoundShow(int round) {
    AddRandom(round);
    ClosePotBtns();
    // A copy, because the delayed callbacks read it long after this call and RoundList may be
    // rebuilt meanwhile.
    const std::vector<int> list = RoundList(round);
    panelsteps::StartCountdown(
        0, engine::Guard(this, [this, list] {
            for (int food : list)
                if (Game1_JGGG_Food_CQ* f = Food(food)) f->FoodAppear();
            PXUtils::TimeTween(
                1.5f, {},
                engine::Guard(this,
                              [this, list] {
                                  for (int food : list)
                                      if (Game1_JGGG_Food_CQ* f = Food(food)) f->FoodDisapppear();
                                  PXUtils::TimeTween(
                                      1.0f, {},
                                      engine::Guard(this,
                                                    [this] {
                                                        Log::Info("roundShowOver");
                                                        OpenPotBtns();
                                                        if (Game1_JGGG_Tips_CQ* tips =
                                                                game1_JGGG_Tips_CQ.Get())
                                                            tips->ShowUpFood(dotTimes);
                                                    }))
                                      .SetTarget(this);
                              }))
                .SetTarget(this);
        }));
}

void Game1_JGGG_Manager_CQ::ClosePotBtns() {
    nodesteps::SetShown(potButtons, false);
}

void Game1_JGGG_Manager_CQ::OpenPotBtns() {
    nodesteps::SetShown(potButtons, true);
}

void Game1_JGGG_Manager_CQ::HideFood() {
    for (auto& h : foodsInPot)
        if (engine::Image* img = h.Get()) {
            tw::KillTweens(img);
            tw::FadeGraphic(img, Game1_JGGG_Food_CQ::kHidden, 0.5f);
        }
}

// ---- a tap on a pot ----------------------------------------------------------------

void Game1_JGGG_Manager_CQ::ClickPotBtn(int index) {
    // The bound on dotTimes keeps the lookup in result valid once all targets are solved, and also
    // when nothing has been drawn yet.
    if (!Live() || dotTimes >= static_cast<int>(result.size()) || wrongTimes <= 0) return;
    ClosePotBtns();
    Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get();
    Game1_JGGG_Pot_CQ* pot = Pot(index);
    // dotTimes moves only on a right tap, so after a miss the same food is asked again.
    if (index == result[static_cast<size_t>(dotTimes)]) {
        if (tips) {
            tips->FoodShow(dotTimes);
            tips->ShowTOF(dotTimes, true);
        }
        Game1_JGGG_Food_CQ* target = Food(foodsOrdor[static_cast<size_t>(dotTimes)]);
        if (pot && target) pot->ShowRightFood(target->id);
        // Raised after the tips and the pot have used the old value, and before the tips are told
        // the next target.
        ++dotTimes;
        // After the last target there is no next food to announce.
        if (dotTimes <= kTargets - 1 && tips) tips->ShowUpFood(dotTimes);
    } else {
        --wrongTimes;
        if (tips) tips->ChangeText(wrongTimes, roundTimes);
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->PlayLevelAudio(kWrongSound);
        if (pot) {
            pot->ShowFalse();
            pot->ShowRandomFood();
        }
        // This callback touches only the pot, so it holds a handle to it and does nothing if the
        // pot has gone.
        engine::Handle<Game1_JGGG_Pot_CQ> h(pot);
        PXUtils::TimeTween(1.0f, {}, [h] {
            if (Game1_JGGG_Pot_CQ* p = h.Get()) p->ClearAllFood();
        }).SetTarget(this);
        if (wrongTimes == 0) {
            ClosePotBtns();
            ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                              engine::Guard(this, [this] { Retry(); }),
                              engine::Guard(this, [this] { GiveUp(); }));
        }
    }
    // Runs after right and wrong taps alike; AfterTap decides whether the pots open again.
    PXUtils::TimeTween(0.8f, {}, engine::Guard(this, [this] { AfterTap(); })).SetTarget(this);
}

void Game1_JGGG_Manager_CQ::AfterTap() {
    // A lost attempt keeps its pots shut under the pop-ups.
    if (wrongTimes <= 0 || !Live()) return;
    // The isFistTime flags start each later round once. Without them, a miss on the third target
    // would leave dotTimes at 2 and start round 1 all over again.
    if (dotTimes == 2 && isFistTime[0]) {
        isFistTime[0] = false;
        NextRound(1);
    } else if (dotTimes == 5 && isFistTime[1]) {
        isFistTime[1] = false;
        NextRound(2);
    } else if (dotTimes == kTargets) {
        ClosePotBtns();
        Win(0);
    } else {
        PXUtils::TimeTween(0.01f, {}, engine::Guard(this, [this] { OpenPotBtns(); }))
            .SetTarget(this);
    }
}

// Moves the display and the show to the new round. wrongTimes is passed on unchanged, so misses
// add up across rounds.
void Game1_JGGG_Manager_CQ::NextRound(int round) {
    roundTimes = round;
    HideFood();
    RoundShow(round);
    if (Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get()) {
        tips->SetRound(round);
        tips->ChangeText(wrongTimes, round);
    }
}

void Game1_JGGG_Manager_CQ::Win(float delay) {
    auto won = engine::Guard(this, [this] {
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                                CompletePanelTask();
                                CloseWindow();
                            }));
    });
    // Zero shows the win at once, as after the last right tap; SkipGame passes 2 so its revealed
    // foods can be seen first.
    if (delay <= 0)
        won();
    else
        PXUtils::TimeTween(delay, {}, won).SetTarget(this);
}

// Starts the attempt over with the same draw: foodsOrdor and result stay, while the counters and
// flags are reset.
void Game1_JGGG_Manager_CQ::Retry() {
    ClosePotBtns();
    Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get();
    if (tips) tips->CloseRound();
    HideFood();
    // Needed before RoundShow(0), which adds an extra food; with the old list still in place,
    // round 0 would grow from 3 entries to 4.
    InitRoundList();
    wrongTimes = kMisses;
    roundTimes = 0;
    dotTimes = 0;
    if (tips) tips->ChangeText(kMisses, 0);
    isFistTime = {true, true};
    if (AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get()) task->isTriggerTask = true;
    RoundShow(0);
    if (tips) {
        tips->SetRound(0);
        tips->ShowUpFood(0);
    }
}

void Game1_JGGG_Manager_CQ::GiveUp() {
    if (AT_IssueTask_JGGG_CQ* task = aT_IssueTask_JGGG_CQ.Get()) task->TaskManualFail();
    CloseWindow();
}

// Jumps to the look of the finished last round, makes every drawn food appear and pulse, and then
// wins through the usual path.
void Game1_JGGG_Manager_CQ::SkipGame() {
    ClosePotBtns();
    Game1_JGGG_Tips_CQ* tips = game1_JGGG_Tips_CQ.Get();
    if (tips) {
        tips->SetRound(2);
        tips->ChangeText(kMisses, 2);
    }
    HideSkip();
    if (tips)
        for (int i = 5; i < kTargets; ++i) tips->FoodShow(i);
    for (int food : foodsOrdor)
        if (Game1_JGGG_Food_CQ* f = Food(food)) {
            f->FoodAppear();
            f->ShowFood();
        }
    Win(2);
}

QV_COMPONENT(Game1_JGGG_Manager_CQ);
