/*
 * Animates the opening and closing of a window's panel and keeps the mask up until the panel has
 * shrunk away.
 */
#include "theater/TheaterPopup.h"

#include <utility>

#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

namespace tw = engine::tween;

void TheaterPopup::ScaleIn() {
    if (_zhezhao) PXUtils::Show(_zhezhao.Get());
    engine::Node* main = _main.Get();
    if (!main) return;
    PXUtils::Show(main);
    // Set on every opening, so that the growth starts from 0 whatever scale the panel had before.
    main->SetLocalScale({0, 0, 0});
    tw::ScaleTo(main, 1, kScaleSeconds).SetEase(engine::Ease::OutBack);
}

void TheaterPopup::ScaleOut(std::function<void()> done) {
    auto finish = engine::Guard(this, [this, done = std::move(done)] {
        if (_zhezhao) PXUtils::Hide(_zhezhao.Get());
        if (_main) PXUtils::Hide(_main.Get());
        if (done) done();
    });
    engine::Node* main = _main.Get();
    // Without a panel there is no animation to wait for. `done` must still run, because the start
    // window begins the run from it.
    if (!main) {
        finish();
        return;
    }
    tw::ScaleTo(main, 0, kScaleSeconds).SetEase(engine::Ease::InBack).OnComplete(finish);
}
