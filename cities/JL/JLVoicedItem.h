#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Speaking.h"

// The courtroom's suspects and the court ladies: items that speak for their
// task, differing in how long ClickChat's bubble holds (SpeakSeconds).
class JLVoicedItem : public AT_TaskItem_Speaking {
public:
    static void Describe(engine::Fields<JLVoicedItem>& f);
};
