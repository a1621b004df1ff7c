/*
 * Moves a bird along its waypoints and reports to the panel whether it is under the crosshair.
 * Init starts the flight, OnUpdate reports each frame, and Stop turns a hit into a fall. isOver
 * separates the two states: once it is set, OnUpdate and Init do nothing until Again clears it.
 */
#include "cities/LN/BirdMove_LN.h"

#include <utility>

#include "cities/LN/TC_Game3_JCB_LN.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PersonMove.h"

void BirdMove_LN::Describe(engine::Fields<BirdMove_LN>& f) {
    using T = BirdMove_LN;
    f.Field("tC_Game3_JCB_LN", &T::tC_Game3_JCB_LN);
    f.Field("paths", &T::paths);
    f.Field("crosshair", &T::crosshair);
    f.Field("dirction", &T::dirction);
    f.Field("index", &T::index);
    f.Field("bird", &T::bird);
    f.Field("birdstart", &T::birdstart);
    f.Field("birdHit", &T::birdHit);
}

void BirdMove_LN::OnUpdate() {
    if (isOver) return;
    TC_Game3_JCB_LN* panel = tC_Game3_JCB_LN.Get();
    engine::Node* aim = crosshair.Get();
    if (!panel || !aim) return;
    // Measured between world positions: at 0.9 the bird becomes the target, at exactly 1 it does
    // not.
    if ((aim->Position() - GetNode()->Position()).Length() < kReach) {
        panel->SetTargetObj(this);
        panel->SetCrosshair(index, true);
    } else {
        panel->SetTargetObjIsNull();
        panel->SetCrosshair(index, false);
    }
}

void BirdMove_LN::OnDestroy() {
    // Takes back the last report, so the panel does not keep a destroyed bird as its target.
    if (TC_Game3_JCB_LN* panel = tC_Game3_JCB_LN.Get()) {
        panel->SetTargetObjIsNull();
        panel->SetCrosshair(index, false);
    }
}

void BirdMove_LN::Init() {
    if (isOver) return;
    engine::Node* node = GetNode();
    std::vector<engine::Vec3> points;
    for (const auto& p : paths)
        if (engine::Node* n = p.Get()) points.push_back(n->Position());
    if (!paths.empty())
        if (engine::Node* first = paths.front().Get())
            node->SetLocalPosition(first->LocalPosition());
    if (engine::Image* image = bird.Get()) {
        // A fall still under way (a retry right after a hit) ends here.
        engine::tween::KillTweens(image);
        image->SetSprite(birdstart);
        image->SetAlpha(1);
    }
    node->SetActive(true);
    // The old flight must end first, or two walks would move the same node.
    tween.Kill();
    engine::tween::KillTweens(node);
    if (points.empty()) {
        // Without waypoints the bird stays visible but does not fly.
        engine::Log::Warning("BirdMove_LN: \"" + Name() + "\" has no waypoints");
        return;
    }
    tween = PersonMove::Walk(node, std::move(points), kRoundSeconds, dirction);
}

void BirdMove_LN::Pause() {
    // The tween is kept, only halted; Init would kill it and begin the path anew.
    tween.Pause();
}

void BirdMove_LN::Again() {
    isOver = false;
    Init();
}

void BirdMove_LN::Stop() {
    // Set first, so that OnUpdate no longer reports this bird and the target cleared below is not
    // set again.
    isOver = true;
    if (TC_Game3_JCB_LN* panel = tC_Game3_JCB_LN.Get()) {
        panel->SetCrosshair(index, false);
        panel->SetTargetObj(nullptr);
    }
    // The flight would otherwise keep pulling the node back to its path during the fall.
    tween.Kill();
    engine::Node* node = GetNode();
    engine::tween::LocalMoveY(node, kFallY, kFallSeconds).OnComplete([] {
        engine::Log::Info("掉落");
    });
    engine::Image* image = bird.Get();
    if (!image) {
        // With no image there is no fade whose end could hide the bird, so it is hidden at once.
        node->SetActive(false);
        return;
    }
    image->SetSprite(birdHit);
    engine::tween::KillTweens(image);
    // Lasts as long as the fall, so the node is hidden when both are done.
    engine::tween::FadeGraphic(image, 0, kFallSeconds).OnComplete(engine::Guard(this, [this] {
        GetNode()->SetActive(false);
    }));
}

QV_COMPONENT(BirdMove_LN);
