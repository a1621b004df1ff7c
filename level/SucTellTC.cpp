/*
 * Announces finished tasks and, on closing, calls the giver of each recorded id. The id form of
 * OpenSucWindow records the id and looks up the head icon, while the sprite form records nothing,
 * so closing calls no giver for it.
 */
#include "level/SucTellTC.h"

#include "foundation/AudioSourceManager.h"
#include "level/AT_IssueTask.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void SucTellTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SucTellTC::OpenSucWindow(int souID) {
    // Ids gather until the window closes, so one close can answer several tells; an id recorded
    // twice is answered twice.
    souIDList.push_back(souID);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (engine::Image* head = img_HeadIcon.Get(); head && level)
        head->SetSprite(level->BaseIDGetIssueHead(souID));
    Open();
}

void SucTellTC::OpenSucWindow(engine::SpritePtr headIcon) {
    if (engine::Image* head = img_HeadIcon.Get()) head->SetSprite(std::move(headIcon));
    Open();
}

void SucTellTC::Open() {
    AudioSourceManager::Instance()->PlayAudioLevelATSuc();
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

void SucTellTC::CloseWindow() {
    // Every task told since the last close lets its giver offer the souvenir.
    std::vector<int> told;
    // The list is emptied before the givers are called, so an id added during those calls waits
    // for the next close and does not disturb the loop.
    told.swap(souIDList);
    // Ids whose object is absent or is not an AT_IssueTask are passed over.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        for (int id : told)
            if (auto* issue = dynamic_cast<AT_IssueTask*>(level->BaseIDGetAT(id)))
                issue->AfterTellFinishShowRewardPanel();
    AudioSourceManager::Instance()->PlaClickAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

bool SucTellTC::IsOpen() const {
    return popup::IsShown(main);
}
