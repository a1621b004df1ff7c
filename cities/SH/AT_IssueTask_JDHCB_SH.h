#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_JDHCB_SH;

// The answer bubbles: once given, every person shows its question with its
// answer bubbles; the right answer of each counts it, a wrong one fails the
// task. Tapping a person itself does nothing.
class AT_IssueTask_JDHCB_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JDHCB_SH>& f);

    // The answers hidden and dead until the grant.
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override { (void)clickItemIndex; }
    void CloseTask() override;
    void ShowDialog();
    void CloseDialog();
    void Z_ClickYesPaoPao(int index);
    void Z_FalsePaoPao();

protected:
    // The grant binds the answers and shows every question.
    void OnTriggerGranted() override;
    void AfterGrant();

private:
    AT_TaskItem_JDHCB_SH* Person(int i) const;
};
