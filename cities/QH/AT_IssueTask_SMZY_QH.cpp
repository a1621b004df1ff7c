/*
 * On a time-out, runs the handling of AT_TaskBase directly, passing over any override in the
 * classes between, then closes the bubble.
 */
#include "cities/QH/AT_IssueTask_SMZY_QH.h"

#include "engine/content/ComponentTypes.h"

void AT_IssueTask_SMZY_QH::Describe(engine::Fields<AT_IssueTask_SMZY_QH>& f) {
    f.Base<AT_IssueTask_Code_QH>();
    f.Field("game3_SMZY", &AT_IssueTask_SMZY_QH::keypad);
}

void AT_IssueTask_SMZY_QH::TaskTimeOut() {
    AT_TaskBase::TaskTimeOut();
    ClosePaopao();
}

QV_COMPONENT(AT_IssueTask_SMZY_QH);
