/*
 * Plays a one-shot search whose result is drawn at random. A giver tap goes to the base class
 * until isTaskTrigger is set; the next one runs FoundTreasure, which plays the search animation,
 * then Found, which draws and shows a treasure, then Decide, which completes or fails the task.
 * _iscanClickTrigger is cleared when the search starts and never set again here, so a second
 * search cannot start on the same object.
 */
#include "cities/SZ/SZ_AT06.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/ValueTween.h"

using engine::Log;

void SZ_AT06::Describe(engine::Fields<SZ_AT06>& f) {
    using T = SZ_AT06;
    f.Base<AT_IssueTask>();
    f.Field("_treasures", &T::_treasures);
    f.Field("_SpriteRenderer", &T::_SpriteRenderer);
    f.Field("_TriigerImages", &T::_TriigerImages);
    f.Field("UvPlaySprite", &T::UvPlaySprite);
}

void SZ_AT06::OnCreate() {
    AT_IssueTask::OnCreate();
    for (const auto& t : _treasures)
        if (engine::Node* n = t.Get()) n->SetActive(false);
    ShowLook(0);
    if (PXUvPlay_Sprite* uv = UvPlaySprite.Get()) uv->StopUv(-1);
}

void SZ_AT06::ShowLook(int index) {
    engine::SpriteRenderer* sr = _SpriteRenderer.Get();
    // Only the upper end is checked, so callers must pass an index of zero or more; a missing
    // picture leaves the current one.
    if (sr && index < static_cast<int>(_TriigerImages.size())) sr->sprite = _TriigerImages[index];
}

void SZ_AT06::ClickTriggerEle() {
    if (!_iscanClickTrigger || isChatAni) return;
    if (isTaskTrigger) {
        // Set before the search so that further taps stop at the check above.
        isChatAni = true;
        FoundTreasure();
        return;
    }
    AT_IssueTask::ClickTriggerEle();
}

void SZ_AT06::FoundTreasure() {
    // Checked here as well because FoundTreasure is public and can be called without going through
    // the giver tap.
    if (!_iscanClickTrigger) return;
    _iscanClickTrigger = false;
    Log::Info("小怪开始寻找宝物");
    PXUvPlay_Sprite* uv = UvPlaySprite.Get();
    // Without an animation the search ends at once, so the task still gets its result.
    if (!uv) {
        Log::Error("SZ_AT06: 没有设置寻找动画");
        Found();
        return;
    }
    uv->PlayUv(engine::Guard(this, [this] { Found(); }));
}

void SZ_AT06::Found() {
    Log::Info("小怪找到宝物");
    const int treasure = engine::Random::Int(0, 3);
    // A short _treasures list only means nothing is shown; the number drawn still decides the
    // task.
    if (treasure < static_cast<int>(_treasures.size()))
        if (engine::Node* n = _treasures[treasure].Get()) n->SetActive(true);
    if (treasure == kWinningTreasure) ShowLook(1);
    engine::SpriteRenderer* sr = _SpriteRenderer.Get();
    if (!sr) {
        Decide(treasure);
        return;
    }
    // The result waits for this short fade, so the slot can run out in between; Decide checks for
    // that.
    engine::tween::To(
        sr, [](engine::SpriteRenderer& s) { return s.color.a; },
        [](engine::SpriteRenderer& s, float a) { s.color.a = a; }, 1.0f, kFadeSeconds)
        .OnComplete(engine::Guard(this, [this, treasure] { Decide(treasure); }));
}

void SZ_AT06::Decide(int treasure) {
    // A search that ends after the slot ran out decides nothing.
    if (IsTaskOver()) return;
    if (treasure == kWinningTreasure) {
        ShowLook(1);
        CompleteTask({0, 0, 0});
        return;
    }
    ShowLook(0);
    TaskManualFail();
    if (AT_TriggerElement* giver = triggerEle.Get()) {
        giver->Init_Chat(true, taskFailChatStr);
        giver->ClickChat();
    }
}

void SZ_AT06::TaskGot() {
    AT_IssueTask::TaskGot();
    // The base class takes the souvenir first, then the treasure that stood for it leaves the
    // scene.
    if (kWinningTreasure < static_cast<int>(_treasures.size()))
        if (engine::Node* n = _treasures[kWinningTreasure].Get()) n->SetActive(false);
}

QV_COMPONENT(SZ_AT06);
