/*
 * Counts five cup taps and judges their order. InitGame arms the cups, which report their index to
 * ClickBeizi; the fifth tap schedules Judge, and that either completes the task or offers a retry.
 * clickCount is both the number of taps so far and the index expected next, while isSuc falls at
 * the first mismatch and stays down until a retry.
 */
#include "cities/GD/Game3_BeiZiTC_GD.h"

#include <string>

#include "cities/GD/AT_Task04_YYJB_GD.h"
#include "cities/GD/GDSteps.h"
#include "cities/GD/Game3_BeiZIItem_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void Game3_BeiZiTC_GD::Describe(engine::Fields<Game3_BeiZiTC_GD>& f) {
    using T = Game3_BeiZiTC_GD;
    f.Base<MusicWindow_GD>();
    f.Field("task", &T::task);
    f.Field("beizis", &T::beizis);
    f.Method("CloseGame", &T::CloseGame);
}

void Game3_BeiZiTC_GD::InitGame() {
    if (isInit) return;
    isInit = true;
    for (const auto& c : beizis)
        if (Game3_BeiZIItem_GD* cup = c.Get())
            cup->SetClickAction(engine::Guard(this, [this](int i) { ClickBeizi(i); }));
}

void Game3_BeiZiTC_GD::ClickBeizi(int i) {
    if (clickCount >= kTaps) return;
    // Taps 0, 1, 3, 2, 4 fail at the third, where 3 meets a count of 2. The later taps still play
    // and count, so the verdict comes only after the fifth.
    if (i != clickCount) isSuc = false;
    ++clickCount;
    // The clips are numbered from 1: index 0 plays clip_ShouYingJi1.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio("clip_ShouYingJi" + std::to_string(i + 1));
    if (clickCount < kTaps) return;
    // Hidden until Judge has run, so this button can't close the window during the 0.2 s wait.
    nodesteps::SetShown(obj_Close, false);
    PXUtils::TimeTween(kJudgeDelay, {}, engine::Guard(this, [this] { Judge(); })).SetTarget(this);
}

void Game3_BeiZiTC_GD::Judge() {
    AT_Task04_YYJB_GD* t = task.Get();
    if (isSuc) {
        if (t) t->CompleteTask({0, 0, 0});
        CloseGame();
    } else {
        const int noSlot = -1;  // the cups' retry pauses no countdown
        gdsteps::ShowAgain(kAgainText, noSlot,
                           engine::Guard(this,
                                         [this] {
                                             // Must drop before the call, or InitGame returns at
                                             // once and the notes stay revealed.
                                             isInit = false;
                                             InitGame();
                                             clickCount = 0;
                                             isSuc = true;
                                         }),
                           engine::Guard(this, [this] {
                               CloseGame();
                               if (AT_Task04_YYJB_GD* room = task.Get()) room->TaskManualFail();
                           }));
    }
    nodesteps::SetShown(obj_Close, true);
}

QV_COMPONENT(Game3_BeiZiTC_GD);
