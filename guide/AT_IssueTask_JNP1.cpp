/*
 * Ties the second tutorial task to its own panel type and passes the trigger to the shared base.
 */
#include "guide/AT_IssueTask_JNP1.h"

#include "engine/content/ComponentTypes.h"
#include "guide/Game1_JiNian2_TC.h"

void AT_IssueTask_JNP1::Describe(engine::Fields<AT_IssueTask_JNP1>& f) {
    f.Base<AT_IssueTask_NewGuide>();
}

void AT_IssueTask_JNP1::TriggerGame(Game1_JiNian2_TC* panel) {
    TriggerGameFrom(panel);
}

QV_COMPONENT(AT_IssueTask_JNP1);
