/*
 * Runs a mini-game round as a chain of pop-up callbacks. Opening the panel starts a countdown,
 * whose callback sets isPlaying; win, lose and skip do nothing unless that flag is set. A win
 * closes the panel and completes the task, while a loss leads to a retry question that either
 * starts another round or closes the panel and fails the task. The task class at the end takes a
 * bar slot before it opens the panel.
 */
#include "tests/level/support/TestGamePanel.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "platform/ADMgr.h"

namespace {

LevelCommonEffectMgr* Popups() {
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    if (!popups) engine::Log::Error("TestGamePanel: 没有LevelCommonEffectMgr");
    return popups;
}

}  // namespace

void TestGamePanel::InitPanel() {
    BaseGamePanel::InitPanel();
    StartRound();
}

// Returns -1 when no task is attached, so callers pass on a slot ID that may be negative.
int TestGamePanel::SlotID() const {
    const AT_TaskBase* t = task.Get();
    return t ? t->achievementID : -1;
}

void TestGamePanel::StartRound() {
    // Cleared first so that the buttons stay dead during the countdown, on a retry as well as on
    // the first opening.
    isPlaying = false;
    LevelCommonEffectMgr* popups = Popups();
    CountTimeStartTC* count = popups ? popups->GetCountTimeStartTC_YJTc() : nullptr;
    auto go = engine::Guard(this, [this] {
        isPlaying = true;
        ++rounds;
    });
    // Without the countdown pop-up the round starts immediately, so the panel stays playable.
    if (count)
        count->OpenWindow(kCountdownWait, go);
    else
        go();
}

void TestGamePanel::Z_BtnClick_Win() {
    if (!isPlaying) return;
    // Cleared before the pop-up opens, so a second tap, or a tap on lose, cannot report another
    // result for this round.
    isPlaying = false;
    Win();
}

void TestGamePanel::Win() {
    LevelCommonEffectMgr* popups = Popups();
    ChallangeSucTC* suc = popups ? popups->GetChallangeSucTC_YJTc() : nullptr;
    if (!suc) return;
    suc->OpenWindow(engine::Guard(this,
                                  [this] {
                                      CloseWindow();
                                      // The task is read when the callback runs, not when the
                                      // button is pressed, so a task gone by then is skipped.
                                      if (AT_TaskBase* t = task.Get()) t->CompleteTask({0, 0, 0});
                                  }),
                    SlotID());
}

void TestGamePanel::Z_BtnClick_Lose() {
    if (!isPlaying) return;
    isPlaying = false;
    LevelCommonEffectMgr* popups = Popups();
    ChallangeFailTC* fail = popups ? popups->GetChallangeFailTC_YJTc() : nullptr;
    if (!fail) return;
    fail->OpenWindow(engine::Guard(this,
                                   [this] {
                                       LevelCommonEffectMgr* p = Popups();
                                       GameAgainTC* again = p ? p->GetGameAgainTC_YJTc() : nullptr;
                                       if (!again) return;
                                       again->OpenWindow(
                                           engine::Guard(this, [this] { GameAgain(); }),
                                           engine::Guard(this, [this] { CloseGame(); }),
                                           againTextID, SlotID());
                                   }),
                     failTextID, SlotID());
}

void TestGamePanel::GameAgain() {
    StartRound();
}

void TestGamePanel::CloseGame() {
    CloseWindow();
    if (AT_TaskBase* t = task.Get()) t->TaskManualFail();
}

void TestGamePanel::Z_BtnClick_Skip() {
    if (!isPlaying) return;
    ADMgr* ads = ADMgr::Instance();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!ads || !level) return;
    // isPlaying stays set while the ad runs, so after a failed ad the round simply goes on.
    ads->PlayAD(engine::Guard(this,
                              [this](bool ok) {
                                  if (!ok) {
                                      PXUtils::DLog("看广告失败，无法跳过");
                                      return;
                                  }
                                  // The result can arrive after the round was won or lost by
                                  // button; checking again stops the same round from being counted
                                  // twice.
                                  if (!isPlaying) return;
                                  PXUtils::DLog("看广告成功，跳过玩法");
                                  isPlaying = false;
                                  Win();
                              }),
                kSkipAdType, PXUtils::ConvertToAbsoluteID(SlotID(), level->levelID, true));
}

void TestGameTask::ClickTriggerEle() {
    if (isChatAni || isTaskTrigger) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level ? level->CollectBox() : nullptr;
    if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
        // Set before the refusal is played, so the guard at the top ignores further taps for as
        // long as the flag stays set.
        isChatAni = true;
        FailToCLick();
        return;
    }
    TriggerTask();
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    // level cannot be null here: without it bar would be null and the method would have returned
    // above.
    level->Click_OpenGamePanel(gameID);
}

QV_COMPONENT(TestGamePanel);
QV_COMPONENT(TestGameTask);
