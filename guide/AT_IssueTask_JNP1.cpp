#include "guide/AT_IssueTask_JNP1.h"

#include "engine/content/ComponentTypes.h"
#include "guide/Game1_JiNian2_TC.h"

void AT_IssueTask_JNP1::TriggerGame(Game1_JiNian2_TC* panel) {
    TriggerGameFrom(panel);
}

QV_COMPONENT(AT_IssueTask_JNP1);
