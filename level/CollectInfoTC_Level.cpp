#include "level/CollectInfoTC_Level.h"

#include "foundation/AudioSourceManager.h"
#include "level/PopupParts.h"

void CollectInfoTC_Level::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

void CollectInfoTC_Level::OpenWindow(int specialID, std::function<void()> cb) {
    nowSpecialID = specialID;
    callBack = std::move(cb);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

void CollectInfoTC_Level::Z_BtnClick_CLoseWindow() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    nowSpecialID = -1;
    if (callBack) {
        auto cb = callBack;
        cb();
    }
}

bool CollectInfoTC_Level::IsOpen() const {
    return popup::IsShown(main);
}
