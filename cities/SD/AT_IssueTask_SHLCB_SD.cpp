/*
 * Runs three requests that are each answered by handing over a prop. InitATItem splits the items
 * at kRequesters: the first three get a request chat and UnfinishedItem as their tap, while the
 * later ones pass their tap to a prop and start with their boxes off. UnfinishedItem opens the
 * candidate props for the requester tapped. TaskManualFail undoes the chat change with the strings
 * kept in startStr.
 */
#include "cities/SD/AT_IssueTask_SHLCB_SD.h"

#include "cities/SD/AT_TaskItem_SHLCB_SD.h"
#include "cities/SD/AT_TaskProp_SHLCB_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_SHLCB_SD::Describe(engine::Fields<AT_IssueTask_SHLCB_SD>& f) {
    using T = AT_IssueTask_SHLCB_SD;
    f.Base<AT_IssueTask>();
    f.Field("aT_TaskProp_SHLCB_SD", &T::aT_TaskProp_SHLCB_SD);
    f.Field("propBox", &T::propBox);
    f.Field("prop", &T::prop);
    f.Field("dialog", &T::dialog);
}

AT_IssueTask_SHLCB_SD::AT_IssueTask_SHLCB_SD()
    : dialog{"我怀里的小孩跑去玩了，你能帮我把他找回来吗？",
             "我的玉如意不知被谁拿了，你帮我找找吧！", "我的仙桃不知丢在了哪里，可否帮我寻回？"} {}

// Null when i is 3 or more, when the item is missing or when it is of another type.
AT_TaskItem_SHLCB_SD* AT_IssueTask_SHLCB_SD::Requester(int i) const {
    return i < kRequesters ? dynamic_cast<AT_TaskItem_SHLCB_SD*>(ItemAt(i)) : nullptr;
}

void AT_IssueTask_SHLCB_SD::InitTask() {
    AT_IssueTask::InitTask();
    // Set after the frame's InitTask so that this value stands: ATelements also holds the props'
    // items, which are not requests.
    setCount = kRequesters;
}

void AT_IssueTask_SHLCB_SD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    givertask::LoadTexts(dialog, 2305);
}

void AT_IssueTask_SHLCB_SD::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->InitControlAndID(this);
        ::ElementContent* c = item->ElementContent();
        if (i >= kRequesters) {
            if (c) c->SetBoxState(false);
            engine::Handle<AT_TaskProp_SHLCB_SD> p;
            // Item 3 goes with prop 0, item 5 with prop 2; an item without an entry keeps an empty
            // handle and its tap does nothing.
            if (i - kRequesters < static_cast<int>(aT_TaskProp_SHLCB_SD.size()))
                p = aT_TaskProp_SHLCB_SD[static_cast<size_t>(i - kRequesters)];
            if (c)
                c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [p] {
                    if (AT_TaskProp_SHLCB_SD* prop = p.Get()) prop->ClickProp();
                })));
            continue;
        }
        if (c) {
            c->SetBoxState(true);
            c->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { UnfinishedItem(i); })));
        }
        // The earlier chat must be kept before dialog overwrites it, or TaskManualFail would have
        // nothing to restore.
        startStr[static_cast<size_t>(i)] = item->chatStr;
        if (i < static_cast<int>(dialog.size())) item->chatStr = dialog[static_cast<size_t>(i)];
        if (AT_TaskItem_SHLCB_SD* r = Requester(i)) r->ChangeDialogAndSetBox(prop.Get(), 1);
    }
}

void AT_IssueTask_SHLCB_SD::UnfinishedItem(int index) {
    AT_TaskItem* requester = ItemAt(index);
    if (!requester || IsTaskOver()) return;
    requester->ClickChat();
    auto enable = [this](size_t k) {
        if (k < propBox.size()) sdsteps::SetBox(propBox[k].Get(), true);
    };
    // Requester 0 opens box 0, requester 1 boxes 1 and 2, and requester 2 box 3, so the order of
    // propBox must match this switch.
    switch (index) {
        case 0:
            enable(0);
            break;
        case 1:
            enable(1);
            enable(2);
            break;
        case 2:
            enable(3);
            break;
        default:
            break;
    }
}

void AT_IssueTask_SHLCB_SD::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    for (int i = 0; i < kRequesters; ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        item->chatStr = startStr[static_cast<size_t>(i)];
        if (AT_TaskItem_SHLCB_SD* r = Requester(i)) r->ChangeDialogAndSetBox(prop.Get(), 0);
    }
}

QV_COMPONENT(AT_IssueTask_SHLCB_SD);
