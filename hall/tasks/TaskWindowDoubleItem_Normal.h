#pragma once

#include "hall/tasks/ATaskWindowDoubleItem.h"

// The normal column: pays the row's gold once the task is complete.
class TaskWindowDoubleItem_Normal : public ATaskWindowDoubleItem {
public:
    static void Describe(engine::Fields<TaskWindowDoubleItem_Normal>& f);

    static constexpr const char* kReward = "金币+{0}";
    static constexpr const char* kClaim = "领取";

    void Refresh() override;
    void ChangeState(TaskHotState state) override;
    void Btn_Click() override;
};
