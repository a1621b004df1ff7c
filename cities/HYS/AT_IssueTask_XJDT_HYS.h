#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/chat/ChatElement.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_IssueTask.h"

// Pick the asked-for cloth, item 2 of the task's items, offered only on a
// visit that starts with slot 9 finished; otherwise the stall stays shut and
// the giver only says so. Any other item fails the task; one pick decides.
class AT_IssueTask_XJDT_HYS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XJDT_HYS>& f);

    static constexpr int kRight = 2;
    static constexpr int kUnlockSlot = 9;
    static constexpr int kShutLine = 1120, kOpenLine = 1121;

    // Decides once per visit whether the task is offered.
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;

    engine::Handle<ATBaseMananger> aTBaseMananger;
    engine::Handle<engine::Node> closCloth;
    engine::Handle<engine::Node> openCloth;
    engine::Handle<engine::Node> bu;  // shown on success
    engine::Handle<ChatElement> chatElement;

private:
    bool UnlockSlotFinished();
};
