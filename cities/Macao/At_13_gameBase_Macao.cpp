/*
 * Gives a casino game its window animation and its line to the panel. Show and Hide scale the
 * window and run their callbacks when the motion ends, the caller's first and then the game's own
 * hook. Results are passed to the panel, and dropped if its handle is empty.
 */
#include "cities/Macao/At_13_gameBase_Macao.h"

#include <utility>

#include "cities/Macao/At_13_GameTC_Macao.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void At_13_gameBase_Macao::Describe(engine::Fields<At_13_gameBase_Macao>& f) {
    using T = At_13_gameBase_Macao;
    f.Field("_mask", &T::_mask);
    f.Field("_main", &T::_main);
}

void At_13_gameBase_Macao::Initiazlize(At_13_GameTC_Macao* panel) {
    panel_ = panel;
}

void At_13_gameBase_Macao::OverGame() {
    if (CheckResult())
        GameSuccess();
    else
        GameFailure();
}

void At_13_gameBase_Macao::GameSuccess() {
    if (At_13_GameTC_Macao* p = Panel()) p->OnGameSuccess();
}

void At_13_gameBase_Macao::GameFailure() {
    if (At_13_GameTC_Macao* p = Panel()) p->GameFailure();
}

void At_13_gameBase_Macao::Show(std::function<void()> action) {
    // Window and mask are switched on before the pop, and Hide switches them off only after the
    // shrink, so both motions can be seen.
    nodesteps::SetShown(_main, true);
    nodesteps::SetShown(_mask, true);
    engine::Node* m = _main.Get();
    auto done = engine::Guard(this, [this, action = std::move(action)] {
        if (action) action();
        if (showAction) showAction();
    });
    if (!m) {
        done();
        return;
    }
    // Show and Hide animate the same scale, so a motion still running is stopped before the new
    // one starts.
    tw::KillTweens(m);
    m->SetLocalScale({0, 0, 0});
    tw::ScaleTo(m, 1, kPopSeconds).SetEase(engine::Ease::OutBack).OnComplete(done);
}

void At_13_gameBase_Macao::Hide(std::function<void()> action) {
    engine::Node* m = _main.Get();
    auto done = engine::Guard(this, [this, action = std::move(action)] {
        nodesteps::SetShown(_mask, false);
        nodesteps::SetShown(_main, false);
        if (action) action();
        if (hideAction) hideAction();
    });
    // A window that is missing or already closed has nothing to animate, but the callbacks still
    // run, so a caller waiting on them goes on.
    if (!m || !m->ActiveSelf()) {
        done();
        return;
    }
    tw::KillTweens(m);
    tw::ScaleTo(m, 0, kPopSeconds).SetEase(engine::Ease::InBack).OnComplete(done);
}

void At_13_gameBase_Macao::SetStartState() {
    GetNode()->SetActive(true);
    nodesteps::SetShown(_main, false);
    nodesteps::SetShown(_mask, false);
}
