/*
 * Drives an answer button that grows in, reports its index on a tap and shrinks away. Init sets
 * the label, index and callback; Show and Hide then animate the node's scale and may interrupt
 * each other. The node is never deactivated here: a hidden button is one at scale 0.
 */
#include "cities/XA/AT_Task5_JYZJ_QiPao_XA.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void AT_Task5_JYZJ_QiPao_XA::Describe(engine::Fields<AT_Task5_JYZJ_QiPao_XA>& f) {
    using T = AT_Task5_JYZJ_QiPao_XA;
    f.Field("btn_QiPao", &T::btn_QiPao);
    f.Field("txt_Wenzi", &T::txt_Wenzi);
    f.Field("index", &T::index);
}

void AT_Task5_JYZJ_QiPao_XA::Init(const std::string& font, int i, std::function<void(int)> onclick,
                                  const std::string& wenzi) {
    if (engine::Text* t = txt_Wenzi.Get()) {
        // An empty font name keeps the font the text already has.
        if (!font.empty()) t->SetFontName(font);
        t->SetText(wenzi);
    }
    index = i;
    onClick_ = std::move(onclick);
    // One listener for the visit: a second Init only changes what it reports.
    if (engine::Button* b = btn_QiPao.Get(); b && !bound_) {
        bound_ = true;
        b->Clicked().Add(engine::Guard(this, [this] {
            // Index and callback are read at tap time, which is how a later Init takes effect
            // without a new listener.
            if (onClick_) onClick_(index);
        }));
    }
}

void AT_Task5_JYZJ_QiPao_XA::Show() {
    engine::Node* n = GetNode();
    // Drops a shrink still running from Hide, which would pull against the growth.
    tw::KillTweens(n);
    tw::ScaleTo(n, 1, 0.25f).OnComplete(engine::Guard(this, [this] {
        nodesteps::SetShown(txt_Wenzi, true);
    }));
}

void AT_Task5_JYZJ_QiPao_XA::Hide() {
    nodesteps::SetShown(txt_Wenzi, false);
    engine::Node* n = GetNode();
    // A growth still running would otherwise finish and show the text again. Out-back overshoots
    // its target, so the scale dips a little below 0 before it settles.
    tw::KillTweens(n);
    tw::ScaleTo(n, 0, 0.25f).SetEase(engine::Ease::OutBack);
}

QV_COMPONENT(AT_Task5_JYZJ_QiPao_XA);
