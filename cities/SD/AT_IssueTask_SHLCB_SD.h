#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskProp_SHLCB_SD;
class AT_TaskItem_SHLCB_SD;

// The three requests: each of three requesters (items 0 to 2) asks for
// something; its tap makes its candidate props tappable, and a prop tapped
// goes to it. The right prop makes the requester's next tap count it; a
// wrong one fails the task. Items 3 and on are the props' own.
class AT_IssueTask_SHLCB_SD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SHLCB_SD>& f);

    static constexpr int kRequesters = 3;

    AT_IssueTask_SHLCB_SD();

    // The frame's; only the three requesters count.
    void InitTask() override;
    void TriggerTask() override;
    void InitATItem() override;
    void UnfinishedItem(int index);
    void ClickItem(int index) { ClickAchieveItem(index); }
    // The frame's, then the requesters' earlier chats back, in style 0.
    void TaskManualFail() override;

    std::vector<engine::Handle<AT_TaskProp_SHLCB_SD>> aT_TaskProp_SHLCB_SD;
    std::vector<engine::Handle<engine::BoxCollider2D>> propBox;
    engine::Handle<ElementContent> prop;
    std::vector<std::string> dialog;
    std::array<std::string, kRequesters> startStr;

private:
    AT_TaskItem_SHLCB_SD* Requester(int i) const;
};
