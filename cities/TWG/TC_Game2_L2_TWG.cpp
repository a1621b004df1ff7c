/*
 * Collects the order in which a row of bells is struck and judges it once the list is full. Arming
 * the stage clears the list and enables the bells, each strike fills one slot, and the last one
 * locks the bells before the result leads to a win or the lose flow. index is both the number of
 * strikes made and the next slot to write.
 */
#include "cities/TWG/TC_Game2_L2_TWG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void TC_Game2_L2_TWG::Describe(engine::Fields<TC_Game2_L2_TWG>& f) {
    using T = TC_Game2_L2_TWG;
    f.Base<TC_Game2_Room_TWG>();
    f.Field("btns", &T::btns);
    f.Field("audioClipNames", &T::audioClipNames);
    // Scene calls bind on the registered type only.
}

namespace tw = engine::tween;

void TC_Game2_L2_TWG::OnCreate() {
    TC_Game2_Room_TWG::OnCreate();
    for (size_t i = 0; i < btns.size(); ++i) {
        engine::Button* b = btns[i].Get();
        if (!b) continue;
        // Each handler captures its own copy of the number, so bell 3 still reports 3 after the
        // loop has ended.
        const int n = static_cast<int>(i);
        b->Clicked().Add(engine::Guard(this, [this, n] { ClickBtn(n); }));
    }
    SetBells(false);
}

void TC_Game2_L2_TWG::SetBells(bool on) {
    for (const auto& h : btns)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

void TC_Game2_L2_TWG::OnTaskArmed(AT_TaskBase& /*task*/) {
    ActiveBtns();
    OfferSkipIfArmed();
}

void TC_Game2_L2_TWG::ActiveBtns() {
    // The round is as long as btns. Before this runs count is empty, and ClickBtn turns every
    // strike away because 0 >= 0.
    count.assign(btns.size(), 0);
    index = 0;
    SetBells(true);
}

void TC_Game2_L2_TWG::ClickBtn(int n) {
    if (n < 0 || n >= static_cast<int>(btns.size()) || index >= static_cast<int>(count.size()))
        return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
        if (n < static_cast<int>(audioClipNames.size()))
            level->PlayLevelAudio(audioClipNames[n]);
        else
            engine::Log::Warning("TC_Game2_L2_TWG: 编钟" + std::to_string(n) + "没有声音");
    }
    // Repeats are stored like any other strike: hitting bell 0 twice uses two slots, and the round
    // can then no longer be won.
    count[index++] = n;
    // Two yoyo loops swing the bell out to 20 degrees and back, half a second each way.
    if (engine::Button* b = btns[n].Get())
        tw::LocalRotateTo(b->GetNode(), {0, 0, 20}, 0.5f, tw::AngleMode::Beyond360)
            .SetLoops(2, engine::LoopMode::Yoyo)
            .SetEase(engine::Ease::OutQuad);
    if (index == static_cast<int>(count.size())) {
        // Locking the bells first keeps further strikes out during the one-second wait before the
        // lose flow.
        SetBells(false);
        IsGameOver();
    }
}

void TC_Game2_L2_TWG::IsGameOver() {
    bool inOrder = true;
    // Each slot must hold its own position: 0, 1, 2, 3, 4 passes, while 0, 2, 1, 3, 4 fails at
    // slot 1.
    for (size_t i = 0; i < count.size(); ++i) inOrder = inOrder && count[i] == static_cast<int>(i);
    HideSkip();
    if (inOrder) {
        if (engine::Node* c = obj_Close.Get()) c->SetActive(false);
        Win();
        return;
    }
    PXUtils::TimeTween(1.0f, {},
                       engine::Guard(this, [this] { LoseFlow(kFailTextID, kAgainTextID, -1); }))
        .SetTarget(this);
}

void TC_Game2_L2_TWG::GameAgain() {
    if (!IsArmed()) return;
    index = 0;
    count.assign(btns.size(), 0);
    SetBells(true);
    OfferSkipIfArmed();
}

void TC_Game2_L2_TWG::SkipGame() {
    HideSkip();
    SetBells(false);
    Win();
}

QV_COMPONENT(TC_Game2_L2_TWG);
