#pragma once

#include "cities/JL/JLVoicedItem.h"
#include "engine/content/FieldKinds.h"

// A voiced item of the courtroom's suspects: ClickChat's bubble holds 3 s.
class AT_TaskItem_RZS_JL : public JLVoicedItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_RZS_JL>& f);

protected:
    float SpeakSeconds() const override { return 3; }
};
