#pragma once

#include "cities/JL/JLVoicedItem.h"
#include "engine/content/FieldKinds.h"

// A voiced item of the court ladies: ClickChat's bubble holds 2 s.
class AT_TaskItem_THG_JL : public JLVoicedItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_THG_JL>& f);

protected:
    float SpeakSeconds() const override { return 2; }
};
