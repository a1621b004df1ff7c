/*
 * Opens the end-of-level window with its results and leads from it to the hall. OpenSucWindow has
 * the level run JudgeIsAllSouGet before showing the panel and storing both lists.
 */
#include "level/SettlementResultTC.h"

#include "foundation/AudioSourceManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void SettlementResultTC::OnCreate() {
    popup::Part(obj_Show, GetNode(), "obj_Show");
    popup::Part(obj_ZheZhao, GetNode(), "obj_ZheZhao");
    popup::SetShown(obj_Show, false);
    popup::SetShown(obj_ZheZhao, false);
}

void SettlementResultTC::OpenSucWindow(std::vector<SettlementEntry> entries,
                                       std::vector<bool> isNew) {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->JudgeIsAllSouGet();
    // Arms the button again, since Z_BtnClick_Get ignores presses once isEnd is set.
    isEnd = false;
    popup::SetShown(obj_ZheZhao, true);
    popup::SetShown(obj_Show, true);
    resultList = std::move(entries);
    newList = std::move(isNew);
}

void SettlementResultTC::Z_BtnClick_Get() {
    if (isEnd) return;
    // Set before BackHome, so a second press while the level is leaving cannot call it again.
    isEnd = true;
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    PXUtils::DLog("全部完成返回大厅!");
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->BackHome();
}

bool SettlementResultTC::IsOpen() const {
    return popup::IsShown(obj_Show);
}
