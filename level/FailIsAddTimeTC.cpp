/*
 * Shows one failure offer at a time and answers its caller through a callback: true after a
 * completed ad, false when the player closes the window. Requests that arrive while an offer is up
 * go into two parallel queues, ids in one and callbacks in the other. Both answers end in
 * CloseWindow, which either loads the next queued offer into the window already on screen or hides
 * it. souID and endAC always describe the offer being shown.
 */
#include "level/FailIsAddTimeTC.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/AudioSourceManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"

void FailIsAddTimeTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

// Uses the current souID, so it must run after that is set. With no image or no level the old
// sprite stays.
void FailIsAddTimeTC::ShowHead() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (engine::Image* head = img_HeadIcon.Get(); head && level)
        head->SetSprite(level->BaseIDGetIssueHead(souID));
}

void FailIsAddTimeTC::OpenFallWindow(EndFn ac, int id) {
    if (isOpen) {
        PXUtils::DLog(std::to_string(id));
        // The id and its callback are pushed together; CloseWindow pops both, so the two queues
        // must keep equal length and order.
        failQueen.push_back(id);
        failACQueen.push_back(std::move(ac));
        return;
    }
    isOpen = true;
    AudioSourceManager::Instance()->PlayAudioLevelATFail();
    popup::SetShown(obj_Suc, false);
    popup::SetShown(obj_Fail, true);
    souID = id;
    popup::PauseSlot(souID, false);
    ShowHead();
    endAC = std::move(ac);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

void FailIsAddTimeTC::ClickSeeAdv() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int absoluteID = level ? level->GetSouAbsoulteID(souID) : souID;
    // The event is recorded before the ad manager is looked up, so a click counts even when no ad
    // can be played.
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_djjs", std::to_string(absoluteID));
    ADMgr* ads = ADMgr::Instance();
    if (!ads) return;
    engine::Handle<FailIsAddTimeTC> self(this);
    // The ad answers later, when souID may already belong to a queued offer; the copy lets the
    // callback tell the two apart.
    const int askedFor = souID;
    ads->PlayAD(
        [self, askedFor](bool ok) {
            FailIsAddTimeTC* me = self.Get();
            // A late answer for an offer that is no longer shown changes nothing.
            if (!me || !me->isOpen || me->souID != askedFor) return;
            if (!ok) {
                engine::Log::Error("广告播放失败");
                return;
            }
            // The answer goes out before CloseWindow, which replaces endAC. isOpen is still true
            // here, so a callback that opens another offer gets it queued.
            if (me->endAC) me->endAC(true);
            me->CloseWindow();
        },
        9, absoluteID);
}

void FailIsAddTimeTC::Z_BtnClick_CloseWindow() {
    if (!isOpen) return;
    if (endAC) endAC(false);
    CloseWindow();
}

void FailIsAddTimeTC::CloseWindow() {
    // Must come before souID is overwritten, so that it addresses the task just answered.
    popup::PauseSlot(souID, false);
    // isOpen stays true and the window stays up. With A shown and B, C waiting, closing A shows B
    // and leaves only C queued.
    if (!failQueen.empty()) {
        souID = failQueen.front();
        failQueen.pop_front();
        endAC = std::move(failACQueen.front());
        failACQueen.pop_front();
        ShowHead();
        return;
    }
    isOpen = false;
    endAC = nullptr;
    AudioSourceManager::Instance()->PlaClickAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}
