/*
 * Opens and closes the ring window with a scale tween and decides when the rings are solved. The
 * first opening hands each ring its start, its goal and a callback to JudgeIsSuc; a full match
 * goes to Z_GameSuc, which tells the owning panel. pop_ is shared by opening and closing, so each
 * kills the other's tween before starting its own.
 */
#include "cities/HHL/Game1_CirclePanel_HHL.h"

#include "cities/HHL/Game1_AT1_HHL.h"
#include "cities/HHL/Game1_TurnCicle_HHl.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "level/NodeSteps.h"

void Game1_CirclePanel_HHL::Describe(engine::Fields<Game1_CirclePanel_HHL>& f) {
    using T = Game1_CirclePanel_HHL;
    f.Field("points", &T::points);
    f.Field("tc", &T::tc);
    f.Field("main", &T::main);
    f.Field("zhezhao", &T::zhezhao);
    f.Field("skip", &T::skip);
    f.Field("closeBtn", &T::closeBtn);
    f.Method("OpenGame", &T::OpenGame);
    f.Method("CloseWindow", &T::CloseWindow);
}

using nodesteps::SetShown;
namespace tw = engine::tween;

void Game1_CirclePanel_HHL::SetSkipState(bool on) {
    SetShown(skip, on);
}

void Game1_CirclePanel_HHL::SetCloseBtnState(bool on) {
    SetShown(closeBtn, on);
}

void Game1_CirclePanel_HHL::OpenGame() {
    // Done on the first opening only, so closing and opening again keeps the rings where the
    // player left them.
    if (!isInit) {
        isInit = true;
        for (int i = 0; i < static_cast<int>(points.size()) && i < 3; ++i)
            if (Game1_TurnCicle_HHl* ring = points[i].Get())
                ring->Init(startIndex[i], rightIdnex[i],
                           engine::Guard(this, [this] { JudgeIsSuc(); }));
    }
    // Both buttons stay hidden until the window has grown, so it cannot be closed or skipped
    // halfway through.
    SetSkipState(false);
    SetCloseBtnState(false);
    engine::Node* body = main.Get();
    SetShown(zhezhao, true);
    if (!body) return;
    // Scaled to nothing before it is made active, so the full-size window does not flash up.
    body->SetLocalScale({0, 0, 0});
    body->SetActive(true);
    pop_.Kill();
    pop_ = tw::ScaleTo(body, 1.0f, kOpenSeconds).OnComplete(engine::Guard(this, [this] {
        // A won game offers no skip.
        Game1_AT1_HHL* panel = tc.Get();
        SetSkipState(!(panel && panel->isGetSuc) && !IsSuc());
        SetCloseBtnState(true);
    }));
}

void Game1_CirclePanel_HHL::CloseWindow() {
    SetSkipState(false);
    SetCloseBtnState(false);
    engine::Node* body = main.Get();
    // A window that is not showing needs no tween; this covers a time-out before the rings were
    // ever opened.
    if (!body || !body->ActiveSelf()) {
        SetShown(zhezhao, false);
        return;
    }
    pop_.Kill();
    pop_ = tw::ScaleTo(body, 0.0f, kCloseSeconds).OnComplete(engine::Guard(this, [this] {
        SetShown(zhezhao, false);
        SetShown(main, false);
    }));
}

bool Game1_CirclePanel_HHL::IsSuc() const {
    for (int i = 0; i < static_cast<int>(points.size()) && i < 3; ++i) {
        const Game1_TurnCicle_HHl* ring = points[i].Get();
        // A missing ring counts as unsolved, and so does an empty list below, so a window without
        // rings cannot win by itself.
        if (!ring || ring->nowIndex != rightIdnex[i]) return false;
    }
    return !points.empty();
}

void Game1_CirclePanel_HHL::JudgeIsSuc() {
    if (IsSuc()) Z_GameSuc();
}

void Game1_CirclePanel_HHL::Z_GameSuc() {
    // After a skip the rings may stand anywhere, so each is started again with its goal as its
    // position.
    for (int i = 0; i < static_cast<int>(points.size()) && i < 3; ++i)
        if (Game1_TurnCicle_HHl* ring = points[i].Get())
            ring->Init(rightIdnex[i], rightIdnex[i], engine::Guard(this, [this] { JudgeIsSuc(); }));
    if (Game1_AT1_HHL* panel = tc.Get()) panel->GameSuc();
    // Locks the rings last, after Init has set them up again, so that the solved picture cannot be
    // turned.
    for (auto& h : points)
        if (Game1_TurnCicle_HHl* ring = h.Get()) ring->isCanCLick = false;
}

QV_COMPONENT(Game1_CirclePanel_HHL);
