/*
 * Checks left and right presses against the direction stored on the current picture. A right press
 * advances index at once and shrinks the picture; when a shrink ends with index at the end of the
 * list, the game is won. A wrong press holds the game in isWaiting_ until the lose flow calls
 * GameAgain or CloseGame. Winning, giving up and skipping each set isOver_ before EndGame, so the
 * task is ended once.
 */
#include "cities/HYS/TC_Game2_TSGHM_HYS.h"

#include <string>

#include "cities/HYS/AT_IssueTask_TSGHM_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game2_TSGHM_HYS::Describe(engine::Fields<TC_Game2_TSGHM_HYS>& f) {
    using T = TC_Game2_TSGHM_HYS;
    f.Base<BaseGamePanel>();
    f.Field("allIma", &T::allIma);
    f.Field("left", &T::left);
    f.Field("right", &T::right);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_TSGHM_HYS", &T::aT_IssueTask_TSGHM_HYS);
    f.Method("ClickLeft", &T::ClickLeft);
    f.Method("ClickRight", &T::ClickRight);
}

AT_TaskBase* TC_Game2_TSGHM_HYS::PanelTask() const {
    return aT_IssueTask_TSGHM_HYS.Get();
}

void TC_Game2_TSGHM_HYS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // While a wrong press waits for its answer the skip stays hidden, and GameAgain brings it
    // back.
    if (!isOver_ && !isWaiting_) OfferSkip(true);
}

void TC_Game2_TSGHM_HYS::ClickLeft() {
    Answer(ImaDirection::Left);
}

void TC_Game2_TSGHM_HYS::ClickRight() {
    Answer(ImaDirection::Right);
}

void TC_Game2_TSGHM_HYS::Answer(ImaDirection side) {
    const int count = static_cast<int>(allIma.size());
    // index reaches count with the last right answer, while that picture still has 0.5 s to
    // shrink, so presses in that gap are dropped here.
    if (isOver_ || isWaiting_ || index >= count) return;
    TC_Game2_ImageDirection_HYS* picture = allIma[static_cast<size_t>(index)].Get();
    if (!picture) {
        engine::Log::Error("TC_Game2_TSGHM_HYS: 缺少图片 " + std::to_string(index));
        return;
    }
    if (picture->direction != side) {
        HideSkip();
        engine::Log::Info("失败");
        isWaiting_ = true;
        ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                          engine::Guard(this, [this] { GameAgain(); }),
                          engine::Guard(this, [this] { CloseGame(); }));
        return;
    }
    // Advancing before the shrink lets the next picture be answered at once: with three pictures,
    // index can go from 0 to 3 while the first is still shrinking.
    ++index;
    engine::tween::ScaleTo(picture->GetNode(), 0, kShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this] { IsGameOver(); }));
}

void TC_Game2_TSGHM_HYS::IsGameOver() {
    // Quick presses may end two shrinks after the last answer: one win.
    if (isOver_ || index != static_cast<int>(allIma.size())) return;
    isOver_ = true;
    EndGame();
    if (AT_IssueTask_TSGHM_HYS* task = aT_IssueTask_TSGHM_HYS.Get()) task->CompleteTask({0, 0, 0});
}

void TC_Game2_TSGHM_HYS::GameAgain() {
    if (isOver_) return;
    // Shrinks still running would go on scaling pictures down after the reset below. They are
    // found by the target that Answer gave them.
    engine::tween::KillTweens(this);
    for (const auto& h : allIma)
        if (TC_Game2_ImageDirection_HYS* p = h.Get()) p->GetNode()->SetLocalScale({1, 1, 1});
    index = 0;
    isWaiting_ = false;
    ShowSkip();
}

void TC_Game2_TSGHM_HYS::CloseGame() {
    if (isOver_) return;
    isOver_ = true;
    isWaiting_ = false;
    EndGame();
    if (AT_IssueTask_TSGHM_HYS* task = aT_IssueTask_TSGHM_HYS.Get()) task->TaskManualFail();
}

void TC_Game2_TSGHM_HYS::EndGame() {
    CloseWindow();
    for (engine::Button* b : {left.Get(), right.Get()})
        if (b) b->SetInteractable(false);
    HideSkip();
    AT_IssueTask_TSGHM_HYS* task = aT_IssueTask_TSGHM_HYS.Get();
    // Item 0 is the opener; with its box off, a tap on it cannot start the ended game again.
    AT_TaskItem* opener = task ? task->ItemAt(0) : nullptr;
    if (::ElementContent* c = opener ? opener->ElementContent() : nullptr) c->SetBoxState(false);
}

// A skip leaves index where it was, so isOver_ and not index tells that the game has ended.
void TC_Game2_TSGHM_HYS::SkipGame() {
    if (isOver_) return;
    isOver_ = true;
    EndGame();
    if (AT_IssueTask_TSGHM_HYS* task = aT_IssueTask_TSGHM_HYS.Get()) task->CompleteTask({0, 0, 0});
}

QV_COMPONENT(TC_Game2_TSGHM_HYS);
