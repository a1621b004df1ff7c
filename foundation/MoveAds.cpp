/*
 * Rotates stacked boards with a countdown and a fade. OnUpdate runs timer_CD down, then shows
 * everything, hides the board before the current one and fades the current one out. When the fade
 * ends, FadeDone restores the faded board, advances showIndex and raises the next board. showIndex
 * ties the two halves together, so it must stay unchanged while a fade runs.
 */
#include "foundation/MoveAds.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"

void MoveAds::Describe(engine::Fields<MoveAds>& f) {
    f.Field("ads", &MoveAds::ads);
    f.Field("timer_CD", &MoveAds::timer_CD);
    f.Field("dofadeTimer", &MoveAds::dofadeTimer);
    f.Field("twoBamboo", &MoveAds::twoBamboo);
}

namespace {

engine::Tween FadeOut(engine::SpriteRenderer* sr, float duration) {
    return engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 0.0f, duration);
}

engine::SpriteRenderer* At(const std::vector<engine::Handle<engine::SpriteRenderer>>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(i)].Get();
}

void SetLocalZ(engine::SpriteRenderer* sr, float z) {
    engine::Vec3 p = sr->GetNode()->LocalPosition();
    sr->GetNode()->SetLocalPosition({p.x, p.y, z});
}

}  // namespace

engine::SpriteRenderer* MoveAds::Board(int i) const {
    return At(ads, i);
}

engine::SpriteRenderer* MoveAds::Frame(int i) const {
    // The kFrames limit keeps board 2 without a frame even if the authored list is longer.
    return i < kFrames ? At(twoBamboo, i) : nullptr;
}

void MoveAds::OnStart() {
    // timer_CD is consumed by the countdown, so the authored period is kept here for reloading.
    timer_CDValue = timer_CD;
    if (ads.size() < kBoards || twoBamboo.size() < kFrames)
        engine::Log::Warning("MoveAds: \"" + Name() + "\" has " + std::to_string(ads.size()) +
                             " boards and " + std::to_string(twoBamboo.size()) +
                             " frames of 3 and 2; the missing ones are left out");
}

void MoveAds::OnUpdate() {
    // The frame that takes the countdown to zero or below still returns; the turn starts on the
    // following frame.
    if (timer_CD > 0) {
        timer_CD -= engine::Time::DeltaTime();
        return;
    }
    timer_CD = timer_CDValue;
    // Showing all first brings back the board hidden on the previous turn.
    for (int i = 0; i < kBoards; ++i)
        if (engine::SpriteRenderer* b = Board(i)) PXUtils::Show(b->GetNode());
    for (int i = 0; i < kFrames; ++i)
        if (engine::SpriteRenderer* fr = Frame(i)) PXUtils::Show(fr->GetNode());

    // The board shown before the current one goes away.
    static constexpr int kPrevious[kBoards] = {2, 0, 1};
    // With showIndex 1, board 0 is hidden and board 2, next in line, stays visible beneath the
    // fading board.
    if (showIndex >= 0 && showIndex < kBoards) hideIndex = kPrevious[showIndex];
    if (engine::SpriteRenderer* b = Board(hideIndex)) PXUtils::Hide(b->GetNode());
    if (engine::SpriteRenderer* fr = Frame(hideIndex)) PXUtils::Hide(fr->GetNode());

    if (engine::SpriteRenderer* fr = Frame(showIndex)) FadeOut(fr, dofadeTimer);
    engine::SpriteRenderer* board = Board(showIndex);
    if (!board) {
        // Nothing to fade: move on at once so the other boards keep turning.
        FadeDone();
        return;
    }
    FadeOut(board, dofadeTimer).OnComplete(engine::Guard(this, [this] { FadeDone(); }));
}

void MoveAds::FadeDone() {
    if (engine::SpriteRenderer* b = Board(showIndex)) {
        // The old board is reset before showIndex moves on. White also restores the alpha that the
        // fade took to 0.
        SetLocalZ(b, 0);
        b->sortingOrder = kBackOrder;
        b->color = engine::Color::White();
    }
    if (engine::SpriteRenderer* fr = Frame(showIndex)) {
        fr->sortingOrder = kBackFrameOrder;
        fr->color = engine::Color::White();
    }
    showIndex = showIndex >= kBoards - 1 ? 0 : showIndex + 1;
    if (engine::SpriteRenderer* b = Board(showIndex)) {
        b->sortingOrder = kFrontOrder;
        SetLocalZ(b, kFrontZ);
    }
    if (engine::SpriteRenderer* fr = Frame(showIndex)) fr->sortingOrder = kFrontFrameOrder;
}

QV_COMPONENT(MoveAds);
