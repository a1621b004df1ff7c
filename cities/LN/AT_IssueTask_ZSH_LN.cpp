/*
 * Adds a delayed panel opening to the giver's ordinary tap.
 */
#include "cities/LN/AT_IssueTask_ZSH_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_ZSH_LN::Describe(engine::Fields<AT_IssueTask_ZSH_LN>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_ZSH_LN::ClickTriggerEle() {
    // Read before the base call, which may change the flag; isTaskTrigger is read after it, so the
    // accepting tap counts too.
    const bool busy = isChatAni;
    AT_IssueTask::ClickTriggerEle();
    // An ignored or refused tap opens nothing.
    if (!busy && isTaskTrigger) lnsteps::OpenPanelLater(*this, kGameID);
}

QV_COMPONENT(AT_IssueTask_ZSH_LN);
