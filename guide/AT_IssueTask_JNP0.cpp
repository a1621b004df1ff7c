/*
 * Ties the first tutorial task to its own panel type and passes the trigger to the shared base.
 */
#include "guide/AT_IssueTask_JNP0.h"

#include "engine/content/ComponentTypes.h"
#include "guide/Game0_JiNian1_TC.h"

void AT_IssueTask_JNP0::Describe(engine::Fields<AT_IssueTask_JNP0>& f) {
    f.Base<AT_IssueTask_NewGuide>();
}

void AT_IssueTask_JNP0::TriggerGame(Game0_JiNian1_TC* panel) {
    TriggerGameFrom(panel);
}

QV_COMPONENT(AT_IssueTask_JNP0);
