#pragma once

#include "engine/content/FieldKinds.h"
#include "guide/AT_IssueTask_NewGuide.h"

class Game0_JiNian1_TC;

// The first tutorial task: put the pieces of game 0 back in order.
class AT_IssueTask_JNP0 : public AT_IssueTask_NewGuide {
public:
    static void Describe(engine::Fields<AT_IssueTask_JNP0>& f);

    AT_IssueTask_JNP0() : AT_IssueTask_NewGuide(0) {}

    // The panel's trigger button.
    void TriggerGame(Game0_JiNian1_TC* panel);
};
