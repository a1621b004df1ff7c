/*
 * Runs one tappable bubble that reports its index and can show a mark. OnCreate hides the node;
 * InitShow brings it back at full size and installs the tap; CloseShow ends the round. The bubble
 * keeps no chosen state of its own: whoever receives the taps decides when to call ShowChoose and
 * HideChoose.
 */
#include "cities/XA/AT_Task4_FSMYZ_PaoPao_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void AT_Task4_FSMYZ_PaoPao_XA::Describe(engine::Fields<AT_Task4_FSMYZ_PaoPao_XA>& f) {
    using T = AT_Task4_FSMYZ_PaoPao_XA;
    f.Field("index", &T::index);
    f.Field("ele", &T::ele);
    f.Field("choose", &T::choose);
    f.Field("sp_di", &T::sp_di);
    f.Field("sp_Head", &T::sp_Head);
}

void AT_Task4_FSMYZ_PaoPao_XA::OnCreate() {
    Behaviour::OnCreate();
    GetNode()->SetActive(false);
}

void AT_Task4_FSMYZ_PaoPao_XA::InitShow(int bubble, std::function<void(int)> ac) {
    index = bubble;
    engine::Node* n = GetNode();
    // A shrink left over from CloseShow would go on scaling the node down after the reset below.
    tw::KillTweens(n);
    n->SetLocalScale({1, 1, 1});
    n->SetActive(true);
    HideChoose();
    if (::ElementContent* content = ele.Get())
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, ac = std::move(ac)] {
                // The index is read at tap time from the field, and an empty callback makes the
                // tap do nothing.
                if (ac) ac(index);
            })));
}

void AT_Task4_FSMYZ_PaoPao_XA::ShowChoose() {
    nodesteps::SetShown(choose, true);
}

void AT_Task4_FSMYZ_PaoPao_XA::HideChoose() {
    nodesteps::SetShown(choose, false);
}

void AT_Task4_FSMYZ_PaoPao_XA::CloseShow() {
    // Taps are removed before the shrink starts, so none is reported during its 0.25 s.
    if (::ElementContent* content = ele.Get()) content->RmL_AllAction();
    engine::Node* n = GetNode();
    tw::ScaleTo(n, 0, 0.25f).OnComplete(engine::Guard(this, [this] {
        GetNode()->SetActive(false);
    }));
}

QV_COMPONENT(AT_Task4_FSMYZ_PaoPao_XA);
