/*
 * Runs the shared pop-ups around a panel's game and keeps its first result final. The free
 * functions fetch a pop-up from the level's effect manager and hand `then` to it. Ending adds a
 * one-way flag in front: Win and Lose both pass through Decide, and only an accepted result opens
 * anything.
 */
#include "level/minigames/PanelSteps.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/CountTimeStartTC.h"

namespace panelsteps {

int SkipAdvID(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level the conversion still runs, with level id 0.
    return PXUtils::ConvertToAbsoluteID(slot, level ? level->levelID : 0, true);
}

void ShowWin(int slot, std::function<void()> then) {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr;
    if (!suc) {
        engine::Log::Error("没有成功弹窗");
        // `then` is moved only in the call further down, so it is still whole here.
        if (then) then();
        return;
    }
    suc->OpenWindow(std::move(then), slot);
}

void StartCountdown(float waitTime, std::function<void()> then) {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    CountTimeStartTC* count = popups ? popups->GetCountTimeStartTC_YJTc() : nullptr;
    if (!count) {
        engine::Log::Error("没有倒计时弹窗");
        if (then) then();
        return;
    }
    count->OpenWindow(waitTime, std::move(then));
}

bool Ending::Decide(BaseGamePanel& panel, bool counts, Skip skip) {
    // A result that does not count leaves before the flag is set, so a later one can still decide.
    if (decided_ || !counts) return false;
    decided_ = true;
    if (skip == Skip::Hide) panel.HideSkip();
    return true;
}

void Ending::Win(BaseGamePanel& panel, bool counts, int slot, std::function<void()> then) {
    if (!Decide(panel, counts)) return;
    // Guarded before ShowWin, so the path without a pop-up is covered too.
    ShowWin(slot, engine::Guard(&panel, std::move(then)));
}

void Ending::Lose(BaseGamePanel& panel, bool counts, int reasonTextId, int againTextId, int souID,
                  std::function<void()> retry, std::function<void()> giveUp, Skip skip) {
    if (!Decide(panel, counts, skip)) return;
    ShowPanelLoseFlow(reasonTextId, againTextId, souID, engine::Guard(&panel, std::move(retry)),
                      engine::Guard(&panel, std::move(giveUp)));
}

}  // namespace panelsteps
