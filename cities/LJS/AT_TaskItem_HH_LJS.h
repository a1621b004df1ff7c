#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A person of the embroidered-shoe chain: while the chain points at them,
// their bubble takes the highlight colour.
class AT_TaskItem_HH_LJS : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_HH_LJS>& f);

    // 0 plain, 1 highlight.
    void ChangeClickChatColor(int index) { SetChatColorType(index); }
    int ColorIndex() const { return ChatColorType(); }
};
