/*
 * Runs the number puzzle from the pillar's opening animation to the souvenir. The start lays the
 * numbers in order and binds the tiles, and the grid takes input only after the reveal has faded
 * it in. ClickZi swaps two tiles' numbers, Judge sums the four lines and sets their glows, and
 * Solve runs once all four are met. The skip ends in the same Judge and Solve steps. started_ and
 * solved_ keep the opening and the ending from running twice.
 */
#include "cities/HRB/TC_Game0_MND_HRB.h"

#include <string>

#include "cities/HRB/AT_Task1_MNH_HRB.h"
#include "cities/HRB/TC_Game0_MND_ZiControl_HRB.h"
#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"

using engine::Log;

void TC_Game0_MND_HRB::Describe(engine::Fields<TC_Game0_MND_HRB>& f) {
    using T = TC_Game0_MND_HRB;
    f.Base<BaseGamePanel>();
    f.Field("zis", &T::zis);
    f.Field("srites_zi", &T::srites_zi);
    f.Field("groups_zi", &T::groups_zi);
    f.Field("canvas_resultOne", &T::canvas_resultOne);
    f.Field("obj_Result", &T::obj_Result);
    f.Field("img_Zhuzi", &T::img_Zhuzi);
    f.Field("obj_GuangRes1", &T::obj_GuangRes1);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_Task1_MNH_HRB", &T::aT_Task1_MNH_HRB);
    f.Method("Z_BtnClick_GameStart", &T::Z_BtnClick_GameStart);
    f.Method("Z_BtnClick_Adv", &T::Z_BtnClick_Adv);
}

void TC_Game0_MND_HRB::OnCreate() {
    BaseGamePanel::OnCreate();
    // The grid is both invisible and closed to input here; alpha alone would not stop taps. The
    // start's reveal undoes both.
    if (engine::UiGroup* g = groups_zi.Get()) {
        g->SetInteractable(false);
        g->SetAlpha(0);
    }
    if (engine::UiGroup* g = canvas_resultOne.Get()) g->SetAlpha(0);
    for (int k = 0; k < kLines; ++k) hrbsteps::SetShown(obj_GuangRes1, k, false);
    HideSkip();
}

void TC_Game0_MND_HRB::InitPanel() {
    BaseGamePanel::InitPanel();
    // A slot that is already finished has nothing left to skip.
    if (hrbsteps::SlotFinished(TaskSlot())) HideSkip();
}

TC_Game0_MND_HRB::TC_Game0_MND_HRB() {
    defaultSlot = kSlot;
    // The skip shows from the game's start and stays over a closing.
    skipRules.hideOnClose = false;
}

AT_TaskBase* TC_Game0_MND_HRB::PanelTask() const {
    return aT_Task1_MNH_HRB.Get();
}

void TC_Game0_MND_HRB::Z_BtnClick_GameStart() {
    if (hrbsteps::SlotFinished(TaskSlot())) {
        hrbsteps::ShowToast(kFinishedTextID);
        return;
    }
    if (started_) return;
    started_ = true;
    engine::Image* pillar = img_Zhuzi.Get();
    // From here on the pillar takes no pointer hits, so it cannot catch taps meant for the tiles.
    if (pillar) pillar->SetRaycastTarget(false);
    for (int i = 0; i < static_cast<int>(zis.size()); ++i) {
        // Cell i starts with the number i + 1, so the lines read 12, 18, 6 and 24 against the
        // targets 15, 14, 13 and 17: none is met at the start.
        ShowNumber(i, i);
        if (TC_Game0_MND_ZiControl_HRB* zi = zis[i].Get())
            zi->SetClick(
                engine::Guard(this, [this](TC_Game0_MND_ZiControl_HRB* t) { ClickZi(t); }));
    }
    auto reveal = engine::Guard(this, [this] {
        if (engine::Node* result = obj_Result.Get()) result->SetActive(false);
        // Input and the skip button wait for the grid's fade to end. Without a grid group this
        // step runs at once, so the skip button still appears.
        auto ready = engine::Guard(this, [this] {
            if (engine::UiGroup* shown = canvas_resultOne.Get())
                engine::tween::FadeGroup(shown, 1, 1);
            if (engine::UiGroup* g = groups_zi.Get()) g->SetInteractable(true);
            nodesteps::SetShown(skipButton, !solved_);
        });
        engine::UiGroup* g = groups_zi.Get();
        if (g)
            engine::tween::FadeGroup(g, 1, 0.5f).OnComplete(ready);
        else
            ready();
    });
    if (!pillar) {
        Log::Error("TC_Game0_MND_HRB: 没有设置柱子");
        reveal();
        return;
    }
    engine::Node* p = pillar->GetNode();
    engine::tween::ShakeOptions shake;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.fadeOut = true;
    engine::tween::NewSequence()
        .Append(engine::tween::ShakePosition(p, 1, 3.5f, shake))
        .AppendInterval(0.5f)
        .Append(engine::tween::LocalMoveY(p, kPillarDownY, 2))
        .AppendCallback(reveal)
        .SetTarget(this);
}

void TC_Game0_MND_HRB::ShowNumber(int cell, int index) {
    TC_Game0_MND_ZiControl_HRB* zi =
        cell < static_cast<int>(zis.size()) ? zis[cell].Get() : nullptr;
    if (!zi) {
        Log::Error("TC_Game0_MND_HRB: 缺少数字块" + std::to_string(cell));
        return;
    }
    // A missing picture leaves the sprite null, but the index is still stored and the tile's
    // number still counts in Judge.
    engine::SpritePtr sprite =
        index >= 0 && index < static_cast<int>(srites_zi.size()) ? srites_zi[index] : nullptr;
    zi->SetImage(index, sprite);
}

void TC_Game0_MND_HRB::ClickZi(TC_Game0_MND_ZiControl_HRB* zi) {
    if (!zi || solved_) return;
    TC_Game0_MND_ZiControl_HRB* chosen = nowCollectZi.Get();
    if (!chosen) {
        nowCollectZi = zi;
        zi->SetState_Choose();
        return;
    }
    // The choice is dropped before either outcome, so after a swap or a second tap on the same
    // tile the next tap starts a new pair.
    nowCollectZi.Reset();
    if (chosen == zi) {
        zi->SetState_NO();
        return;
    }
    const int a = chosen->GetItemIndex();
    const int b = zi->GetItemIndex();
    // Both numbers and both sprites are read before the first SetImage; reading later would copy
    // one tile's picture onto both. The tiles keep their cells and only the contents move.
    // SetImage also returns both to the rest look.
    engine::SpritePtr sa = chosen->img_Tu ? chosen->img_Tu->GetSprite() : nullptr;
    engine::SpritePtr sb = zi->img_Tu ? zi->img_Tu->GetSprite() : nullptr;
    chosen->SetImage(b, sb);
    zi->SetImage(a, sa);
    if (Judge() == kLines) Solve();
}

// Any arrangement that meets the four sums wins; it is not compared with kAnswer. The answer gives
// 1+6+8=15, 3+4+7=14, 1+9+3=13 and 8+2+7=17. Corner cells count in two lines and the centre cell
// in none. A missing tile adds 0.
int TC_Game0_MND_HRB::Judge() {
    int right = 0;
    for (int k = 0; k < kLines; ++k) {
        int sum = 0;
        for (int cell : kLineCells[k]) {
            const TC_Game0_MND_ZiControl_HRB* zi =
                cell < static_cast<int>(zis.size()) ? zis[cell].Get() : nullptr;
            sum += zi ? zi->GetItemIndex() + 1 : 0;
        }
        const bool met = sum == kTargets[k];
        if (met) ++right;
        hrbsteps::SetShown(obj_GuangRes1, k, met);
    }
    return right;
}

void TC_Game0_MND_HRB::Solve() {
    if (solved_) return;
    // Set before the fades start, so taps during them are ignored by ClickZi and a second Solve
    // returns early.
    solved_ = true;
    Log::Info("结束");
    HideSkip();
    if (engine::UiGroup* g = groups_zi.Get()) g->SetInteractable(false);
    // Follows the grid's fade: the result is shown, the pillar moves to its result height, and the
    // souvenir comes last. A missing group or pillar skips its animation, not the steps after it.
    auto shown = engine::Guard(this, [this] {
        if (engine::Node* result = obj_Result.Get()) result->SetActive(true);
        auto souvenir = engine::Guard(
            this, [this] { hrbsteps::ShowSouvenir(aT_Task1_MNH_HRB.Get(), "TC_Game0_MND_HRB"); });
        if (engine::Image* pillar = img_Zhuzi.Get())
            engine::tween::LocalMoveY(pillar->GetNode(), kPillarResultY, 1).OnComplete(souvenir);
        else
            souvenir();
    });
    if (engine::UiGroup* shownTargets = canvas_resultOne.Get())
        engine::tween::FadeGroup(shownTargets, 0, 1);
    if (engine::UiGroup* g = groups_zi.Get())
        engine::tween::FadeGroup(g, 0, 1).OnComplete(shown);
    else
        shown();
}

void TC_Game0_MND_HRB::SkipGame() {
    HideSkip();
    nowCollectZi.Reset();
    // kAnswer holds the numbers themselves while ShowNumber takes an index, so 9 becomes 8.
    for (int cell = 0; cell < kCells; ++cell) ShowNumber(cell, kAnswer[cell] - 1);
    if (Judge() == kLines) Solve();
}

QV_COMPONENT(TC_Game0_MND_HRB);
