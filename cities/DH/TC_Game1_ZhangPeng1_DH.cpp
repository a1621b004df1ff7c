/*
 * Passes a press on the tent's button to the linked task as its item 0, and switches the button
 * together with that item's tap box.
 */
#include "cities/DH/TC_Game1_ZhangPeng1_DH.h"

#include "cities/DH/AT_IssueTask_TY_DH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "level/tasks/AT_TaskItem.h"

void TC_Game1_ZhangPeng1_DH::Describe(engine::Fields<TC_Game1_ZhangPeng1_DH>& f) {
    f.Base<BaseGamePanel>();
    f.Field("taskComp", &TC_Game1_ZhangPeng1_DH::taskComp);
    f.Field("clickBtn", &TC_Game1_ZhangPeng1_DH::clickBtn);
    f.Method("ClickCollectItem", &TC_Game1_ZhangPeng1_DH::ClickCollectItem);
}

void TC_Game1_ZhangPeng1_DH::ClickCollectItem() {
    AT_IssueTask_TY_DH* task = taskComp.Get();
    if (!task) {
        engine::Log::Error("TC_Game1_ZhangPeng1_DH: 没有铜印任务");
        return;
    }
    // A press before the task is triggered is dropped without a log, unlike a missing task, which
    // is an error.
    if (!task->isTiggerTask) return;  // nothing to find before the giver asked
    task->ClickAItem(0);
}

// Without a button the call ends before the item is looked up, so its tap box keeps its previous
// state. A button without a child, or a child without an item, still gets its own switch.
void TC_Game1_ZhangPeng1_DH::IsOpenClick(bool isOpen) {
    engine::Button* button = clickBtn.Get();
    if (!button) {
        engine::Log::Error("TC_Game1_ZhangPeng1_DH: 没有点击按钮");
        return;
    }
    button->SetEnabled(isOpen);
    engine::Node* first =
        button->GetNode()->ChildCount() > 0 ? button->GetNode()->GetChild(0) : nullptr;
    AT_TaskItem* item = first ? first->GetComponent<AT_TaskItem>() : nullptr;
    if (::ElementContent* content = item ? item->ElementContent() : nullptr)
        content->SetBoxState(isOpen);
}

QV_COMPONENT(TC_Game1_ZhangPeng1_DH);
