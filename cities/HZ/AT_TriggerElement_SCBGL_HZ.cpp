/*
 * Switches a giver's marks and hands it lines on behalf of the stages. TriggerTask and EndTask are
 * the two ends of a stage's run and share the running mark, which one restores to full size and
 * the other shrinks.
 */
#include "cities/HZ/AT_TriggerElement_SCBGL_HZ.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_TriggerElement_SCBGL_HZ::Describe(engine::Fields<AT_TriggerElement_SCBGL_HZ>& f) {
    f.Base<AT_TriggerElement>();
    f.Method("EndTask", &AT_TriggerElement_SCBGL_HZ::EndTask);
}

void AT_TriggerElement_SCBGL_HZ::TriggerTask() {
    nodesteps::SetShown(TMark(), false);
    if (engine::Node* e = EMark()) {
        e->SetActive(true);
        // EndTask leaves this mark at scale 0, so being active alone would not make it visible.
        e->SetLocalScale({1, 1, 1});
    }
}

void AT_TriggerElement_SCBGL_HZ::EndTask() {
    // An earlier change of marks may still be running and would fight over the same scales.
    seq.Kill();
    seq = engine::tween::NewSequence();
    engine::Node* q = QMark();
    if (q) {
        // Set to zero before it is activated, or it would stand at full size while the other mark
        // shrinks.
        q->SetLocalScale({0, 0, 0});
        q->SetActive(true);
    }
    if (engine::Node* e = EMark())
        seq.Append(engine::tween::ScaleTo(e, 0.0f, 0.2f).SetEase(engine::Ease::InBack));
    // Appended, so it follows the shrinking: 0.4 s in all, or 0.2 s when one of the marks is
    // missing.
    if (q) seq.Append(engine::tween::ScaleTo(q, 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
    seq.SetTarget(this);
}

void AT_TriggerElement_SCBGL_HZ::HideAllMark() {
    for (engine::Node* m : {EMark(), QMark(), WMark(), TMark()}) nodesteps::SetShown(m, false);
}

void AT_TriggerElement_SCBGL_HZ::OfferStage(engine::Component& panel,
                                            const engine::Handle<AT_TriggerElement_SCBGL_HZ>& giver,
                                            int textID, std::function<void()> onTap) {
    PXUtils::TimeTween(0.02f, {},
                       engine::Guard(&panel,
                                     [giver, textID, onTap = std::move(onTap)] {
                                         // The giver is looked up again after the delay, as it may
                                         // have gone in the meantime.
                                         AT_TriggerElement_SCBGL_HZ* g = giver.Get();
                                         if (!g) return;
                                         g->Init_Chat(1, true, nodesteps::Text(textID));
                                         if (::ElementContent* c = g->ElementContent())
                                             c->AddL_ClickAction(engine::Action::From(onTap));
                                     }))
        .SetTarget(&panel);
}

QV_COMPONENT(AT_TriggerElement_SCBGL_HZ);
