#include "level/popups/GameAgainTC.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/PopupParts.h"
#include "platform/ADMgr.h"

void GameAgainTC::OnCreate() {
    popup::Part(main, GetNode(), "main");
    popup::Part(zhezhao, GetNode(), "zhezhao");
    popup::SetShown(main, false);
    popup::SetShown(zhezhao, false);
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
    ++openCount_;
    souID = id;
    popup::PauseSlot(souID, true);
    continueAc = std::move(cont);
    closeAC = std::move(close);
    isClosing_ = false;
    scale_.Kill();
    popup::SetShown(zhezhao, true);
    popup::SetShown(main, true);
    if (engine::Node* body = main.Get()) {
        body->SetLocalScale({0, 0, 0});
        scale_ = engine::tween::ScaleTo(body, 1.0f, kScaleSeconds);
    }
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
    // One answer per question: taps during the scale-out are ignored.
    isClosing_ = true;
    scale_.Kill();
    const int asked = openCount_;
    auto closed = engine::Guard(this, [this, retry, asked] {
        if (openCount_ != asked) return;
        popup::SetShown(main, false);
        popup::SetShown(zhezhao, false);
        isClosing_ = false;
        if (retry) {
            popup::PauseSlot(souID, false);
            if (continueAc) {
                auto cb = continueAc;
                cb();
            }
        } else if (closeAC) {
            // The countdown stays paused: the caller's give-up ends the task.
            auto cb = closeAC;
            cb();
        }
    });
    if (engine::Node* body = main.Get())
        scale_ = engine::tween::ScaleTo(body, 0.0f, kScaleSeconds).OnComplete(closed);
    else
        scale_ = PXUtils::TimeTween(kScaleSeconds, {}, closed).SetTarget(this);
}

bool GameAgainTC::IsOpen() const {
    return popup::IsShown(main) && !isClosing_;
}

QV_COMPONENT(GameAgainTC);
