#include "cities/TW/Game0_ZBT_Control_TW.h"

#include "cities/TW/AT_Task0_HHMPG_TW.h"
#include "cities/TW/Game0_ZBT_Item_TW.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void Game0_ZBT_Control_TW::ZBTType::Describe(engine::Fields<ZBTType>& f) {
    f.Field("typeName", &ZBTType::typeName);
    f.Field("sps", &ZBTType::sps);
}

void Game0_ZBT_Control_TW::Describe(engine::Fields<Game0_ZBT_Control_TW>& f) {
    using T = Game0_ZBT_Control_TW;
    f.Base<BaseGamePanel>();
    f.Field("winTurn", &T::winTurn);
    f.Field("limitTime", &T::limitTime);
    f.Field("txt_Time", &T::txt_Time);
    f.Field("task", &T::task);
    f.Field("item", &T::item);
    f.Field("skipButton", &T::skipButton);
    f.Field("type", &T::type);
    f.Method("Z_BtnCLick_Skip", &T::Z_BtnCLick_Skip);
}

Game0_ZBT_Control_TW::Game0_ZBT_Control_TW() {
    defaultSlot = AT_Task0_HHMPG_TW::kSlot;
}

AT_TaskBase* Game0_ZBT_Control_TW::PanelTask() const {
    return task.Get();
}

bool Game0_ZBT_Control_TW::CanSkip() const {
    return isCanChoose && !decided_ && !TaskOver();
}

Game0_ZBT_Item_TW* Game0_ZBT_Control_TW::Card(int i) const {
    if (i < 0 || i >= static_cast<int>(item.size())) return nullptr;
    return item[static_cast<size_t>(i)].Get();
}

std::string Game0_ZBT_Control_TW::ClockText(float secondsLeft) {
    if (secondsLeft <= 0) return "0:00";
    return "0:" + std::to_string(static_cast<int>(secondsLeft));
}

void Game0_ZBT_Control_TW::InitPanel() {
    BaseGamePanel::InitPanel();
    isInit = true;
    InitTask();
}

void Game0_ZBT_Control_TW::InitTask() {
    if (!task) Log::Error("Game0_ZBT_Control_TW: 没有设置任务");
    HideSkip();
    for (int i = 0; i < static_cast<int>(item.size()); ++i)
        if (Game0_ZBT_Item_TW* card = Card(i)) card->InitItem(i, *this);
    InitResult();
    InitItemSprite();
    InitTime();
    StartPlay();
}

void Game0_ZBT_Control_TW::StartPlay() {
    decided_ = false;
    panelsteps::StartCountdown(kCountIn, engine::Guard(this, [this] {
                                   if (decided_ || TaskOver()) return;
                                   ShowSkip();
                                   isStartReduceTime = true;
                                   isCanChoose = true;
                               }));
}

void Game0_ZBT_Control_TW::InitTime() {
    nowTime = limitTime;
    ShowClock();
}

void Game0_ZBT_Control_TW::ShowClock() {
    if (engine::Text* t = txt_Time.Get()) t->SetText(ClockText(nowTime));
}

void Game0_ZBT_Control_TW::InitResult() {
    const int kinds = static_cast<int>(type.size());
    const int n = static_cast<int>(item.size());
    sprite.clear();
    if (kinds < 2 || n == 0) {
        Log::Error("Game0_ZBT_Control_TW: 至少需要两类图片和一张卡片");
        rightNum = -1;
        return;
    }
    typeMissNum = engine::Random::Int(0, kinds);
    typeNextNum = engine::Random::Int(0, kinds);
    if (typeNextNum == typeMissNum) typeNextNum = typeMissNum == kinds - 1 ? 0 : typeMissNum + 1;
    const std::vector<engine::SpritePtr>& common = type[static_cast<size_t>(typeMissNum)].sps;
    const std::vector<engine::SpritePtr>& odd = type[static_cast<size_t>(typeNextNum)].sps;
    for (int i = 0; i < n; ++i)
        sprite.push_back(i < static_cast<int>(common.size()) ? common[static_cast<size_t>(i)]
                                                             : engine::SpritePtr());
    PXUtils::ShuffleList(sprite);
    rightNum = engine::Random::Int(0, n);
    if (!odd.empty())
        sprite[static_cast<size_t>(rightNum)] =
            odd[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(odd.size())))];
}

void Game0_ZBT_Control_TW::InitItemSprite() {
    for (int i = 0; i < static_cast<int>(sprite.size()); ++i)
        if (Game0_ZBT_Item_TW* card = Card(i)) card->SetImage(sprite[static_cast<size_t>(i)]);
}

void Game0_ZBT_Control_TW::ChangeItemSprite() {
    for (int i = 0; i < static_cast<int>(sprite.size()); ++i)
        if (Game0_ZBT_Item_TW* card = Card(i)) card->SetNextImage(sprite[static_cast<size_t>(i)]);
}

void Game0_ZBT_Control_TW::OnUpdate() {
    if (!isStartReduceTime) return;
    nowTime -= engine::Time::DeltaTime();
    if (nowTime > 0) {
        ShowClock();
        return;
    }
    isStartReduceTime = false;
    nowTime = 0;
    ShowClock();
    Lose(kTimeText, kTimeAgainText);
}

void Game0_ZBT_Control_TW::CLickItem(int index) {
    if (!isCanChoose || decided_) return;
    isCanChoose = false;
    Game0_ZBT_Item_TW* card = Card(index);
    if (index == rightNum) {
        ++turn;
        if (card) card->SetWrongOrRight(true);
        if (turn >= winTurn) {
            Win();
            return;
        }
        PXUtils::TimeTween(kNextTurnSeconds, {},
                           engine::Guard(this,
                                         [this] {
                                             if (decided_) return;
                                             InitResult();
                                             ChangeItemSprite();
                                             isCanChoose = true;
                                         }))
            .SetTarget(this);
        return;
    }
    Log::Info("错误");
    if (card) card->SetWrongOrRight(false);
    Lose(kWrongText, kWrongAgainText);
}

void Game0_ZBT_Control_TW::Win() {
    decided_ = true;
    isCanChoose = false;
    isStartReduceTime = false;
    HideSkip();
    if (AT_Task0_HHMPG_TW* t = task.Get()) t->CloseOpenTC();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_Task0_HHMPG_TW* t = task.Get()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game0_ZBT_Control_TW::Lose(int reasonText, int againText) {
    decided_ = true;
    isCanChoose = false;
    isStartReduceTime = false;
    HideSkip();
    ShowPanelLoseFlow(reasonText, againText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void Game0_ZBT_Control_TW::GameAgain() {
    Log::Info("再来一次");
    turn = 0;
    InitResult();
    ChangeItemSprite();
    InitTime();
    StartPlay();
}

void Game0_ZBT_Control_TW::CloseGame() {
    if (AT_Task0_HHMPG_TW* t = task.Get()) t->CloseOpenTC();
    CloseWindow();
}

void Game0_ZBT_Control_TW::Z_BtnCLick_Skip() {
    const bool wasRunning = isStartReduceTime;
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this] {
            isStartReduceTime = true;
            SkipGame();
        },
        [this, wasRunning] { isStartReduceTime = wasRunning && !decided_; });
    // A free-ad card has skipped already; an ad that plays holds the clock.
    if (started) isStartReduceTime = false;
}

void Game0_ZBT_Control_TW::SkipGame() {
    // As a win: one result per play, and the pavilion no longer opens the
    // panel, so that no later tap ends the play again.
    Win();
}

QV_COMPONENT(Game0_ZBT_Control_TW);
