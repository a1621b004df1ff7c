#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The dice giver: an ordinary request; the dice table (gameID 8) opens from
// its hot spot while the task runs.
class At_08_Macao : public AT_IssueTask {
public:
    static void Describe(engine::Fields<At_08_Macao>& f);

    bool isCanEnterGame() const { return isTaskTrigger; }
    bool isEnd() const { return isTaskEnd; }
};
