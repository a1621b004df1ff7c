/*
 * Opens and closes a card for one souvenir, turning the level's relative id into an absolute one
 * on the way in and back again for the level's find effect. OpenTips requests that effect without
 * showing the card.
 */
#include "level/SouInfoTC_Level.h"

#include "foundation/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"

void SouInfoTC_Level::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void SouInfoTC_Level::OpenWindow(int souID, std::function<void()> cb) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    callBack = std::move(cb);
    // Without a level there is nothing to convert with, and the id is kept as given.
    nowSouID = level ? level->GetSouAbsoulteID(souID) : souID;
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
    isCanClose = true;
}

void SouInfoTC_Level::AddAchieveFinishInfo(int index) {
    achieveWaitToGetList.push_back(index);
}

void SouInfoTC_Level::OpenTips(int id) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    nowSouID = level ? level->GetSouAbsoulteID(id) : id;
    JuadeIsOpenTips();
}

void SouInfoTC_Level::JuadeIsOpenTips() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (level && nowSouID >= 0) level->OpenFindEffect(level->GetSouRelativeID(nowSouID));
}

void SouInfoTC_Level::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    // Must run before nowSouID is reset, because JuadeIsOpenTips does nothing for a negative id.
    JuadeIsOpenTips();
    nowSouID = -1;
    isCanClose = false;
    if (callBack) {
        // The copy stays valid if the action opens the card again and so replaces callBack while
        // it runs.
        auto cb = callBack;
        cb();
    }
}

bool SouInfoTC_Level::IsOpen() const {
    return popup::IsShown(main);
}
