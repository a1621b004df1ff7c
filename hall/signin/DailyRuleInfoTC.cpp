/*
 * Runs the open and close cycle of a rules popup. OpenWindow shows the panel, hides the close
 * button and clears canClose, and the end of the fade undoes those two. The button and the mask
 * handler both go through Z_CLose, which does nothing while canClose is false.
 */
#include "hall/signin/DailyRuleInfoTC.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiTweens.h"

void DailyRuleInfoTC::Describe(engine::Fields<DailyRuleInfoTC>& f) {
    using D = DailyRuleInfoTC;
    f.Field("panel", &D::panel);
    f.Field("mask", &D::mask);
    f.Field("group", &D::group);
    f.Field("btn_Close", &D::btn_Close);
    f.Method("OpenWindow", &D::OpenWindow);
    f.Method("Z_CLose", &D::Z_CLose);
    f.Method("Z_CLoseWinowWhite", &D::Z_CLoseWinowWhite);
}

void DailyRuleInfoTC::OnCreate() {
    if (btn_Close) btn_Close->ReplaceClickListeners(engine::Guard(this, [this] { Z_CLose(); }));
}

void DailyRuleInfoTC::OpenWindow() {
    if (btn_Close) btn_Close->GetNode()->SetActive(false);
    canClose = false;
    if (panel) {
        // Set on every opening, as the scale tween below has left the panel at 1 after an earlier
        // one.
        panel->SetLocalScale({0.85f, 0.85f, 1});
        panel->SetActive(true);
    }
    if (mask) mask->SetActive(true);
    if (group) {
        group->SetAlpha(0);
        group->SetInteractable(false);
    }
    engine::tween::OptionalScaleTo(panel.Get(), 1, 0.3f);
    auto opened = engine::Guard(this, [this] {
        if (btn_Close) btn_Close->GetNode()->SetActive(true);
        if (group) group->SetInteractable(true);
        canClose = true;
    });
    // Without a group there is no fade to wait for, so closing is allowed at once, even while the
    // panel still grows.
    if (group)
        engine::tween::FadeGroup(group.Get(), 1, 0.35f).OnComplete(opened);
    else
        opened();
}

void DailyRuleInfoTC::Z_CLose() {
    if (!canClose) return;
    if (panel) panel->SetActive(false);
    if (mask) mask->SetActive(false);
}

QV_COMPONENT(DailyRuleInfoTC);
