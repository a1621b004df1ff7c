/*
 * Finds a pair of items as one and passes a puzzle piece on when the souvenir is taken.
 */
#include "cities/TW/AT_Task14_ZJYB_TW.h"

#include "engine/content/ComponentTypes.h"

void AT_Task14_ZJYB_TW::Describe(engine::Fields<AT_Task14_ZJYB_TW>& f) {
    f.Base<AT_IssueTask>();
    f.Field("paixu", &AT_Task14_ZJYB_TW::paixu);
}

void AT_Task14_ZJYB_TW::ClickAchieveItem(int i) {
    if ((i == kPairFirst || i == kPairSecond) && !isHide) {
        // Set before the nested calls, so that both skip this branch and reach the base find
        // instead of recursing without end.
        isHide = true;
        ClickAchieveItem(kPairFirst);
        ClickAchieveItem(kPairSecond);
        return;
    }
    AT_IssueTask::ClickAchieveItem(i);
}

void AT_Task14_ZJYB_TW::TaskGot() {
    AT_IssueTask::TaskGot();
    AT_Task6_OXJYD_TW::Reveal(paixu, kPiece);
}

QV_COMPONENT(AT_Task14_ZJYB_TW);
