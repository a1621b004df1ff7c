#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A person of the chain of secrets: while the chain points at him his line
// takes the highlight colour.
class AT_TaskItem_YCQL_YCL : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_YCQL_YCL>& f);

    // 0 plain, 1 highlight.
    void ChangeClickChatColor(int index) { SetChatColorType(index); }
    int ColorIndex() const { return ChatColorType(); }
};
