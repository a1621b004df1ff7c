#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TriggerElement.h"

// Four king statues, any of which hands out the task. Each king's line
// describes the next king's pose: starting at king s the player taps s+1,
// s+2 and s+3 (mod 4) and then s again. A wrong king fails the task.
class AT_Task12_MSHX_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task12_MSHX_HRB>& f);

    static constexpr int kKingCount = 4;
    static constexpr int kFirstLineText = 507;
    static constexpr int kEndLineText = 511;

    void OnCreate() override;
    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    void TaskGot() override;

    // The tap on king `id` while it is a giver of the task.
    void ClickTriggerEle(int id);
    // The tap on one of the other kings once the chain runs.
    void ClickTriggerPlayer(int clickID);
    static int GetNextID(int id) { return id >= 0 && id < kKingCount - 1 ? id + 1 : 0; }

    std::vector<engine::Handle<AT_TriggerElement>> triggers;  // index = king

    std::array<std::string, kKingCount> tianWangChats = {
        "你找找看，谁的姿势威武，手持长剑。", "你找找看，谁比了个赞。",
        "你找找看，谁手拿琵琶，仿佛音乐大家。", "你找找看，谁的面色红润有光泽？"};
    std::string endChat = "都找对了！我们四大天王各有各的本事。";
    int triggerID = -1;
    int nextRightID = -1;
    std::vector<int> isClickID;
    bool isCanClickEnd = false;
    bool isOver = false;

private:
    using AT_IssueTask::ClickTriggerEle;
    AT_TriggerElement* King(int i) const;
    // Every king speaks its kept line again and holds no task state.
    void InitTriggers();
    void LoadChats();
    void StartChain(int id);
    void EndChain();
};
