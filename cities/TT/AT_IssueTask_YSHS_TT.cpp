/*
 * Adds two tappable props to a find task, both wired in OnStart and independent of the task's
 * state. The hen's first tap uncovers an item, guarded by isShow; the door's tap shows its open
 * look and then switches its own box off.
 */
#include "cities/TT/AT_IssueTask_YSHS_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_YSHS_TT::Describe(engine::Fields<AT_IssueTask_YSHS_TT>& f) {
    using T = AT_IssueTask_YSHS_TT;
    f.Base<AT_IssueTask>();
    f.Field("chicken", &T::chicken);
    f.Field("button", &T::button);
}

using engine::Log;

void AT_IssueTask_YSHS_TT::OnStart() {
    AT_IssueTask::OnStart();
    ChatElement_TT* hen = chicken.Get();
    // Both the hen and her content must exist. A missing prop is logged and the other one is still
    // wired.
    if (::ElementContent* content = hen ? hen->ElementContent() : nullptr) {
        content->SetBoxState(true);
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickChicken(); })));
    } else {
        Log::Error("YSHS: 没有设置母鸡");
    }
    if (::ElementContent* door = button.Get())
        door->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickButton(); })));
    else
        Log::Error("YSHS: 没有设置门");
}

void AT_IssueTask_YSHS_TT::ClickChicken() {
    ChatElement_TT* hen = chicken.Get();
    if (!hen) return;
    hen->ShowChat();
    // The chat comes before this check, so later taps still make her speak but never move her or
    // show the egg again.
    if (isShow) return;
    isShow = true;
    hen->GetNode()->SetLocalPosition(kHenMovedTo);
    if (AT_TaskItem* egg = ItemAt(kHiddenItem))
        PXUtils::Show(egg);
    else
        Log::Error("YSHS: 母鸡下面没有物品2");
}

void AT_IssueTask_YSHS_TT::ClickButton() {
    ::ElementContent* door = button.Get();
    if (!door) return;
    engine::Node* node = door->GetNode();
    if (node->ChildCount() > 0)
        PXUtils::Show(node->GetChild(0));
    else
        Log::Error("YSHS: 门没有打开的样子");
    // With the box off the door takes no further taps, so opening happens once, even if the child
    // to show was missing.
    door->SetBoxState(false);
}

QV_COMPONENT(AT_IssueTask_YSHS_TT);
