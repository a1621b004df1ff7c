/*
 * Plays a chain in which each step starts from the end of the one before: the ball grows, the
 * ribbon plays, the background shrinks, and the caller's action runs. OpenWindow starts the chain
 * and OnRibbonEnd finishes it. A missing ball, ribbon component or background only skips its own
 * step, so the action is still reached. playing_ stays true from OpenWindow until the closing
 * step, which lets callers of IsPlaying see that the run is ending.
 */
#include "level/end/SettlementAniWindow.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/popups/PopupParts.h"

void SettlementAniWindow::Describe(engine::Fields<SettlementAniWindow>& f) {
    f.Field("zhezhao", &SettlementAniWindow::zhezhao).OrFind("zhezhao");
    f.Field("_bg", &SettlementAniWindow::_bg).OrFind("bg");
    f.Field("ball_ani", &SettlementAniWindow::ball_ani).OrFind("bg/ball");
    f.Field("caidai_ani", &SettlementAniWindow::caidai_ani).OrFind("bg/caidai");
    f.Field("_uvPlayImage", &SettlementAniWindow::_uvPlayImage);
}

namespace tw = engine::tween;

void SettlementAniWindow::OnCreate() {
    // A handle that is already set is kept; otherwise the component is taken from the caidai_ani
    // node.
    if (!_uvPlayImage)
        if (engine::Node* ribbon = caidai_ani.Get())
            _uvPlayImage = ribbon->GetComponent<PXUvPlay_Image>();
}

void SettlementAniWindow::Init() {
    popup::SetShown(caidai_ani, false);
    popup::SetShown(zhezhao, false);
    popup::SetShown(_bg, false);
    if (engine::Node* ball = ball_ani.Get()) {
        // A tween still running on the ball would overwrite the zero scale set next.
        tw::KillTweens(ball);
        ball->SetLocalScale({0, 0, 0});
    }
}

void SettlementAniWindow::OpenWindow(Action action) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayCaiDaiClip();
    Init();
    playing_ = true;
    popup::SetShown(zhezhao, true);
    if (engine::Node* bg = _bg.Get()) {
        // A window played before was shrunk away.
        tw::KillTweens(bg);
        bg->SetLocalScale({1, 1, 1});
        bg->SetActive(true);
    }
    closeAction = std::move(action);

    auto startRibbon = engine::Guard(this, [this] {
        popup::SetShown(caidai_ani, true);
        PXUvPlay_Image* uv = _uvPlayImage.Get();
        if (!uv) {
            engine::Log::Error("SettlementAniWindow: 没有彩带动画");
            OnRibbonEnd();
            return;
        }
        uv->PlayUv(engine::Guard(this, [this] { OnRibbonEnd(); }));
    });
    engine::Node* ball = ball_ani.Get();
    if (!ball) {
        startRibbon();
        return;
    }
    tw::ScaleTo(ball, 0.8f, 0.65f).SetEase(engine::Ease::OutBack).OnComplete(startRibbon);
}

void SettlementAniWindow::OnRibbonEnd() {
    auto close = engine::Guard(this, [this] {
        // A second completion finds playing_ false and stops here, so the action cannot run twice
        // for one opening.
        if (!playing_) return;
        playing_ = false;
        popup::SetShown(zhezhao, false);
        // Moved out and cleared before the call: an action that opens this window again stores a
        // new closeAction, which clearing afterwards would wipe.
        Action action = std::move(closeAction);
        closeAction = nullptr;
        if (action) action();
    });
    engine::Node* bg = _bg.Get();
    if (!bg) {
        close();
        return;
    }
    tw::KillTweens(bg);
    tw::ScaleTo(bg, 0.0f, 0.35f).SetEase(engine::Ease::InBack).OnComplete(close);
}

QV_COMPONENT(SettlementAniWindow);
