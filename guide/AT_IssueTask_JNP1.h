#pragma once

#include "engine/content/FieldKinds.h"
#include "guide/AT_IssueTask_NewGuide.h"

class Game1_JiNian2_TC;

// The second tutorial task: follow the walker through game 1.
class AT_IssueTask_JNP1 : public AT_IssueTask_NewGuide {
public:
    static void Describe(engine::Fields<AT_IssueTask_JNP1>& f);

    AT_IssueTask_JNP1() : AT_IssueTask_NewGuide(1) {}

    // The panel's trigger button.
    void TriggerGame(Game1_JiNian2_TC* panel);
};
