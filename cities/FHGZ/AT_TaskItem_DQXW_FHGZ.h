#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A young man of the riddle: while the riddle runs his lines take the
// highlight colour, and the task can make him speak without a tap.
class AT_TaskItem_DQXW_FHGZ : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_DQXW_FHGZ>& f);

    // 0 plain, 1 highlight.
    void ChangeClickChatColor(int index) { SetChatColorType(index); }
    int ColorIndex() const { return ChatColorType(); }
    // Says his line now, as a tap would; nothing while his bubble shows.
    void ShowChat() { OnClickChat(); }
};
