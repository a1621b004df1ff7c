#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The right person: when the task is given one of its items is drawn as
// the right one (never the last: the draw is from [0, count - 1)); a tap on
// it wins, a tap on any other loses (retry: the same one stays right).
class AT_IssueTask_MZHB_JL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MZHB_JL>& f);

    static constexpr int kAgainText = 2713;
    static constexpr int kFailText = 2714;

    // The right item's index among `count` items: [0, count - 1), upper bound
    // excluded (an empty range gives 0).
    static int DrawRight(int count);

    // The tap on item `clickItemIndex`: right or wrong.
    void ClickAchieveItem(int clickItemIndex) override;
    void ChangePeopleBoxState(bool on);
    void InitPeopleChat();
    void GameAgain();

    int chooseNum = 0;

protected:
    void OnTriggerGranted() override;
};
