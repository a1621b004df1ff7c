/*
 * Asks one question and hands the answer back through one of two callbacks. Both OpenWindow forms
 * set the text and meet in Open, which stores the callbacks, pauses the slot and starts the
 * pop-in. Both buttons meet in Close, which runs the matching callback after the scale-out, not at
 * the tap.
 */
#include "level/popups/GameAgainTC.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"

void GameAgainTC::Describe(engine::Fields<GameAgainTC>& f) {
    f.Field("main", &GameAgainTC::main).OrFind("main");
    f.Field("zhezhao", &GameAgainTC::zhezhao).OrFind("zhezhao");
    f.Field("txt_StringInfo", &GameAgainTC::txt_StringInfo);
    f.Field("obj_Ad", &GameAgainTC::obj_Ad);
    f.Field("obj_Close", &GameAgainTC::obj_Close);
    f.Method("Z_Btnclick_ClickAD", &GameAgainTC::Z_Btnclick_ClickAD);
    f.Method("Z_BtnClick_CLoseWindow", &GameAgainTC::Z_BtnClick_CLoseWindow);
}

void GameAgainTC::OnCreate() {
    shell_.Hide();
}

void GameAgainTC::OpenWindow(std::function<void()> cont, std::function<void()> close, int infoIndex,
                             int id) {
    if (engine::Text* t = txt_StringInfo.Get()) {
        if (CFGMananger* cfg = CFGMananger::Instance())
            cfg->SetDynamicText(t, infoIndex);
        else
            t->SetText({});
    }
    Open(std::move(cont), std::move(close), id);
}

void GameAgainTC::OpenWindow(std::function<void()> cont, std::function<void()> close,
                             std::string info, int id) {
    if (engine::Text* t = txt_StringInfo.Get()) t->SetText(std::move(info));
    Open(std::move(cont), std::move(close), id);
}

void GameAgainTC::Open(std::function<void()> cont, std::function<void()> close, int id) {
    // Also raised when a question replaces one still on show: an ad asked for at count 1 can't
    // answer the question opened at count 2.
    ++openCount_;
    souID = id;
    popup::PauseSlot(souID, true);
    continueAc = std::move(cont);
    closeAC = std::move(close);
    shell_.Open({kScaleSeconds});
}

void GameAgainTC::Z_Btnclick_ClickAD() {
    if (!IsOpen()) return;
    ADMgr* ads = ADMgr::Instance();
    if (!ads) return;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const int asked = openCount_;
    ads->PlayAD(engine::Guard(this,
                              [this, asked](bool ok) {
                                  // A failed ad leaves the question open; an answer for a question
                                  // that is no longer shown changes nothing.
                                  if (ok && openCount_ == asked && IsOpen()) Close(true);
                              }),
                kAdType, level ? level->levelID : 0);
}

void GameAgainTC::Z_BtnClick_CLoseWindow() {
    if (IsOpen()) Close(false);
}

void GameAgainTC::Close(bool retry) {
    // One answer per question: taps during the scale-out are ignored, and a
    // question opened meanwhile drops this close.
    shell_.Close({kScaleSeconds}, [this, retry] {
        if (retry) {
            // The countdown is resumed first, so continueAc already runs with the slot counting;
            // for souID -1 this does nothing.
            popup::PauseSlot(souID, false);
            if (continueAc) {
                // The callback may open this pop-up again, which reassigns continueAc; the copy
                // keeps the running function alive.
                auto cb = continueAc;
                cb();
            }
        } else if (closeAC) {
            // The countdown stays paused: the caller's give-up ends the task.
            auto cb = closeAC;
            cb();
        }
    });
}

bool GameAgainTC::IsOpen() const {
    return shell_.IsOpen();
}

QV_COMPONENT(GameAgainTC);
