/*
 * Asks whether to retry or give up, and runs exactly one of two stored callbacks per close. Both
 * OpenWindow overloads set the message and then share Open, which pauses the task's slot and shows
 * the window. The ad button leads to Close(true) only after a successful ad, the close button to
 * Close(false).
 */
#include "level/GameAgainTC.h"

#include "data/CFGMananger.h"
#include "level/LevelSceneMananger.h"
#include "level/PopupParts.h"
#include "platform/ADMgr.h"

void GameAgainTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
}

// Takes the message from the configuration by index. Without a text or a configuration manager the
// window still opens, with the previous message.
void GameAgainTC::OpenWindow(std::function<void()> cont, std::function<void()> close, int infoIndex,
                             int id) {
    if (engine::Text* t = txt_StringInfo.Get())
        if (CFGMananger* cfg = CFGMananger::Instance()) cfg->SetDynamicText(t, infoIndex);
    Open(std::move(cont), std::move(close), id);
}

void GameAgainTC::OpenWindow(std::function<void()> cont, std::function<void()> close,
                             std::string info, int id) {
    if (engine::Text* t = txt_StringInfo.Get()) t->SetText(std::move(info));
    Open(std::move(cont), std::move(close), id);
}

// Replaces the id and both callbacks of any earlier question; they are kept after closing until
// the next Open.
void GameAgainTC::Open(std::function<void()> cont, std::function<void()> close, int id) {
    souID = id;
    popup::PauseSlot(souID, true);
    continueAc = std::move(cont);
    closeAC = std::move(close);
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
}

void GameAgainTC::Z_Btnclick_ClickAD() {
    ADMgr* ads = ADMgr::Instance();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!ads) return;
    engine::Handle<GameAgainTC> self(this);
    ads->PlayAD(
        [self](bool ok) {
            // The ad may end after this object is gone or the window was closed; either way the
            // result is dropped and no callback runs.
            GameAgainTC* me = self.Get();
            // A failed ad leaves the question open.
            if (me && ok && me->IsOpen()) me->Close(true);
        },
        11, level ? level->levelID : 0);
}

void GameAgainTC::Z_BtnClick_CLoseWindow() {
    Close(false);
}

void GameAgainTC::Close(bool retry) {
    // Hiding comes first, so a callback that opens this window again is not hidden afterwards.
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
    if (retry) {
        popup::PauseSlot(souID, false);
        if (continueAc) {
            // The copy keeps the function alive while it runs, since it may call OpenWindow and so
            // overwrite continueAc.
            auto cb = continueAc;
            cb();
        }
    } else if (closeAC) {
        // The countdown stays paused: the caller's give-up ends the task.
        auto cb = closeAC;
        cb();
    }
}

bool GameAgainTC::IsOpen() const {
    return popup::IsShown(main);
}
