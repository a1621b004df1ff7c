/*
 * Delays the giver's reward click until its mark has grown, holding the giver by handle because it
 * may be gone by then.
 */
#include "cities/Macao/MacaoSteps.h"

#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TriggerElement.h"

namespace macaosteps {

void OfferRewardOverPanel(const engine::Object& owner, AT_TriggerElement* giver) {
    if (!giver) return;
    engine::Handle<AT_TriggerElement> gh(giver);
    PXUtils::TimeTween(kRewardDelay, {},
                       engine::Guard(&owner,
                                     [gh] {
                                         AT_TriggerElement* g = gh.Get();
                                         ::ElementContent* c = g ? g->ElementContent() : nullptr;
                                         if (!c) return;
                                         // Set ahead of the click, since the click is what opens
                                         // the reward and must already find the flag.
                                         g->isTopElement = true;
                                         c->Click(false);
                                     }))
        .SetTarget(&owner);
}

}  // namespace macaosteps
