/*
 * Replaces the find with a panel: whichever item is tapped, the same panel opens and nothing is
 * counted here.
 */
#include "cities/LN/AT_IssueTask_ZXMN_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"

void AT_IssueTask_ZXMN_LN::Describe(engine::Fields<AT_IssueTask_ZXMN_LN>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_ZXMN_LN::ClickAchieveItem(int /*index*/) {
    lnsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_ZXMN_LN);
