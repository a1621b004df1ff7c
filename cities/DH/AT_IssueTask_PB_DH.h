#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The quiz giver: the first accepted tap takes a bar slot and opens the quiz
// panel (gameID 7) straight away, with no bubble and no items; later taps
// reopen the panel where the player left it.
class AT_IssueTask_PB_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_PB_DH>& f);

    static constexpr int kQuizGameID = 7;

    void ClickTriggerEle() override;
};
