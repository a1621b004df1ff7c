/*
 * Shows one offer at a time and answers it through endAC. OpenFallWindow either shows an offer or
 * queues it; both button handlers call endAC and then CloseWindow, which loads the next queued
 * offer or closes the panel. failQueen and failACQueen run in parallel and must be pushed and
 * popped together, or a task would get another task's answer. isOpen, not the shell's state,
 * decides between showing and queueing.
 */
#include "level/popups/FailIsAddTimeTC.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void FailIsAddTimeTC::Describe(engine::Fields<FailIsAddTimeTC>& f) {
    f.Field("main", &FailIsAddTimeTC::main).OrFind("main");
    f.Field("zhezhao", &FailIsAddTimeTC::zhezhao).OrFind("zhezhao");
    f.Field("obj_Suc", &FailIsAddTimeTC::obj_Suc);
    f.Field("obj_Fail", &FailIsAddTimeTC::obj_Fail);
    f.Field("img_HeadIcon", &FailIsAddTimeTC::img_HeadIcon);
    f.Method("ClickSeeAdv", &FailIsAddTimeTC::ClickSeeAdv);
    f.Method("Z_BtnClick_CloseWindow", &FailIsAddTimeTC::Z_BtnClick_CloseWindow);
}

void FailIsAddTimeTC::OnCreate() {
    shell_.Hide();
}

void FailIsAddTimeTC::ShowHead() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (engine::Image* head = img_HeadIcon.Get(); head && level)
        head->SetSprite(level->BaseIDGetIssueHead(souID));
}

void FailIsAddTimeTC::OpenFallWindow(EndFn ac, int id) {
    // isOpen drops before the scale-out ends, so an offer arriving in that time is shown at once
    // and its shell Open cancels the close.
    if (isOpen) {
        PXUtils::DLog(std::to_string(id));
        failQueen.push_back(id);
        failACQueen.push_back(std::move(ac));
        return;
    }
    isOpen = true;
    ++offerCount_;
    AudioSourceManager::Instance()->PlayAudioLevelATFail();
    popup::SetShown(obj_Suc, false);
    popup::SetShown(obj_Fail, true);
    souID = id;
    popup::PauseSlot(souID, false);
    ShowHead();
    endAC = std::move(ac);
    shell_.Open({kScaleSeconds});
}

void FailIsAddTimeTC::ClickSeeAdv() {
    if (!isOpen) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level the slot's own id is used for both the statistics event and the ad.
    const int absoluteID = level ? level->GetSouAbsoulteID(souID) : souID;
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_djjs", std::to_string(absoluteID));
    ADMgr* ads = ADMgr::Instance();
    if (!ads) return;
    // Remembers which offer asked: if this is 1 and the offer is closed, offerCount_ is at least
    // 2, so the late answer is dropped even when a queued offer is on show.
    const int asked = offerCount_;
    ads->PlayAD(engine::Guard(this,
                              [this, asked](bool ok) {
                                  // A late answer for an offer that is no longer shown changes
                                  // nothing.
                                  if (!isOpen || offerCount_ != asked) return;
                                  // A failed ad changes neither isOpen nor offerCount_, so the
                                  // player can ask again or give up.
                                  if (!ok) {
                                      engine::Log::Error("广告播放失败");
                                      return;
                                  }
                                  // isOpen is still true while the answer runs, so an
                                  // OpenFallWindow called from inside it is queued and picked up
                                  // by CloseWindow right after.
                                  if (auto ac = endAC) ac(true);
                                  CloseWindow();
                              }),
                kAdType, absoluteID);
}

void FailIsAddTimeTC::Z_BtnClick_CloseWindow() {
    if (!isOpen) return;
    if (auto ac = endAC) ac(false);
    CloseWindow();
}

void FailIsAddTimeTC::CloseWindow() {
    // Must come before the queue is read, because souID is about to be overwritten with the next
    // task's id.
    popup::PauseSlot(souID, false);
    // Each offer is answered once; the next one gets its own answers.
    ++offerCount_;
    // With task 5 on show and 7 and 9 queued, the first close shows 7, the second shows 9 and the
    // third closes the panel; isOpen stays true until then.
    if (!failQueen.empty()) {
        souID = failQueen.front();
        failQueen.pop_front();
        endAC = std::move(failACQueen.front());
        failACQueen.pop_front();
        ShowHead();
        // The next offer pops in over the shown one.
        shell_.Open({kScaleSeconds});
        return;
    }
    isOpen = false;
    endAC = nullptr;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    shell_.Close({kScaleSeconds});
}

QV_COMPONENT(FailIsAddTimeTC);
