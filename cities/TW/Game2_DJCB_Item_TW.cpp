/*
 * Handles one node of the path: a tap is offered to the panel, and only an accepted one marks the
 * node visited and has the panel judge the game. isCanClick means unvisited and gates both the
 * blink and the tap. SetItemClickState must run first, since it stores the panel and wires the
 * button. The visited look is obj_Image's alpha, while the blink runs on the button's own image.
 */
#include "cities/TW/Game2_DJCB_Item_TW.h"

#include <algorithm>

#include "cities/TW/Game2_DJCB_Control_TW.h"
#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"

void Game2_DJCB_Item_TW::Describe(engine::Fields<Game2_DJCB_Item_TW>& f) {
    using T = Game2_DJCB_Item_TW;
    f.Field("obj_Image", &T::obj_Image);
    f.Field("btn_Click", &T::btn_Click);
    f.Field("itemIndex", &T::itemIndex);
    f.Field("canClickNextIndex", &T::canClickNextIndex);
}

engine::Image* Game2_DJCB_Item_TW::Highlight() const {
    engine::Button* b = btn_Click.Get();
    return b ? b->GetNode()->GetComponent<engine::Image>() : nullptr;
}

void Game2_DJCB_Item_TW::SetItemClickState(Game2_DJCB_Control_TW& owner, int index) {
    control = &owner;
    itemIndex = index;
    if (engine::Button* b = btn_Click.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickNode(); }));
}

void Game2_DJCB_Item_TW::InitItem(bool isAni) {
    engine::Image* look = obj_Image.Get();
    // Without a fade the node opens at once; with one, a visited node keeps ignoring taps until
    // the 0.15 s fade ends.
    if (!isAni || !look) {
        if (look) look->SetColor(PXUtils::alpha0Color);
        isCanClick = true;
        return;
    }
    twsteps::FadeImage(look, 0, kResetFade).SetTarget(this).OnComplete(engine::Guard(this, [this] {
        isCanClick = true;
    }));
}

void Game2_DJCB_Item_TW::Blink() {
    if (!isCanClick) return;
    // The old loop repeats without end, so it is killed before a new one drives the same alpha.
    sequence.Kill();
    engine::Image* h = Highlight();
    if (!h) return;
    h->SetColor(PXUtils::alpha0Color);
    sequence =
        engine::tween::NewSequence()
            .Append(twsteps::FadeImage(h, kBlinkAlpha, kBlinkUp).SetEase(engine::Ease::Linear))
            .Append(twsteps::FadeImage(h, 0, kBlinkDown).SetEase(engine::Ease::Linear))
            .SetLoops(-1)
            .SetTarget(this);
}

void Game2_DJCB_Item_TW::ResetBlink() {
    sequence.Kill();
    if (engine::Image* h = Highlight())
        h->SetColor(isCanClick ? PXUtils::alpha0Color : PXUtils::alpha1Color);
}

// Links are read from this node only: with canClickNextIndex {2, 3}, nodes 2 and 3 may follow,
// whatever they list themselves.
bool Game2_DJCB_Item_TW::JudgeIsCanClick(int clickIndex) const {
    return std::find(canClickNextIndex.begin(), canClickNextIndex.end(), clickIndex) !=
           canClickNextIndex.end();
}

void Game2_DJCB_Item_TW::Finish() {
    twsteps::FadeImage(obj_Image.Get(), 1, kVisitFade).SetTarget(this);
    isCanClick = false;
}

void Game2_DJCB_Item_TW::ClickNode() {
    Game2_DJCB_Control_TW* c = control.Get();
    // ClickItem is tested last, so a tap on a visited node never reaches the panel.
    if (!isCanClick || !c || !c->ClickItem(itemIndex)) return;
    ResetBlink();
    isCanClick = false;
    twsteps::FadeImage(obj_Image.Get(), 1, kVisitFade).SetTarget(this);
    // Called last, so this node already counts as visited when the panel judges.
    c->JudgeIsGameOver();
}

QV_COMPONENT(Game2_DJCB_Item_TW);
