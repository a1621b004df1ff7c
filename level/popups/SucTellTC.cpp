/*
 * Each finished task plays the success sound, sets the head picture and opens the shared popup
 * shell; the slot variant also queues its id in souIDList. CloseWindow drains that queue and calls
 * AfterTellFinishShowRewardPanel on each id that resolves to an AT_IssueTask, then scales the
 * window out.
 */
#include "level/popups/SucTellTC.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "level/tasks/AT_IssueTask.h"

void SucTellTC::Describe(engine::Fields<SucTellTC>& f) {
    f.Field("main", &SucTellTC::main).OrFind("main");
    f.Field("zhezhao", &SucTellTC::zhezhao).OrFind("zhezhao");
    f.Field("img_HeadIcon", &SucTellTC::img_HeadIcon);
    f.Method("CloseWindow", &SucTellTC::CloseWindow);
}

void SucTellTC::OnCreate() {
    shell_.Hide();
}

void SucTellTC::OpenSucWindow(int souID) {
    AudioSourceManager::Instance()->PlayAudioLevelATSuc();
    souIDList.push_back(souID);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // The id is already queued here, so a missing head image or level costs only the picture; the
    // close still looks the task up.
    if (engine::Image* head = img_HeadIcon.Get(); head && level)
        head->SetSprite(level->BaseIDGetIssueHead(souID));
    Open();
}

void SucTellTC::OpenSucWindow(engine::SpritePtr headIcon) {
    AudioSourceManager::Instance()->PlayAudioLevelATSuc();
    if (engine::Image* head = img_HeadIcon.Get()) head->SetSprite(std::move(headIcon));
    Open();
}

void SucTellTC::Open() {
    shell_.Open({kScaleSeconds});
}

void SucTellTC::CloseWindow() {
    // A second tap during the scale-out has nothing more to tell.
    if (shell_.IsClosing()) return;
    // Every task told since the last close lets its giver offer the souvenir.
    std::vector<int> told;
    // The swap empties the member before the loop calls into the tasks, so an id queued by one of
    // those calls waits for the next close instead of changing the vector being walked.
    told.swap(souIDList);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        for (int id : told)
            if (auto* issue = dynamic_cast<AT_IssueTask*>(level->BaseIDGetAT(id)))
                issue->AfterTellFinishShowRewardPanel();
    AudioSourceManager::Instance()->PlaClickAudioClip();
    shell_.Close({kScaleSeconds});
}

bool SucTellTC::IsOpen() const {
    return shell_.IsOpen();
}

QV_COMPONENT(SucTellTC);
