#include "level/popups/SucTellTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "level/tasks/AT_IssueTask.h"

void SucTellTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SucTellTC::OpenSucWindow(int souID) {
    AudioSourceManager::Instance()->PlayAudioLevelATSuc();
    souIDList.push_back(souID);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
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
    isClosing_ = false;
    scale_.Kill();
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
    if (engine::Node* body = main.Get()) {
        body->SetLocalScale({0, 0, 0});
        scale_ = engine::tween::ScaleTo(body, 1.0f, kScaleSeconds);
    }
}

void SucTellTC::CloseWindow() {
    // A second tap during the scale-out has nothing more to tell.
    if (isClosing_) return;
    // Every task told since the last close lets its giver offer the souvenir.
    std::vector<int> told;
    told.swap(souIDList);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        for (int id : told)
            if (auto* issue = dynamic_cast<AT_IssueTask*>(level->BaseIDGetAT(id)))
                issue->AfterTellFinishShowRewardPanel();
    AudioSourceManager::Instance()->PlaClickAudioClip();
    isClosing_ = true;
    scale_.Kill();
    auto closed = engine::Guard(this, [this] {
        popup::SetShown(zhezhao, false);
        popup::SetShown(main, false);
        isClosing_ = false;
    });
    if (engine::Node* body = main.Get())
        scale_ = engine::tween::ScaleTo(body, 0.0f, kScaleSeconds).OnComplete(closed);
    else
        closed();
}

bool SucTellTC::IsOpen() const {
    return popup::IsShown(main) && !isClosing_;
}

QV_COMPONENT(SucTellTC);
