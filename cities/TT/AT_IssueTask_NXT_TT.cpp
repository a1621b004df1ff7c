/*
 * Combines a counted request for two kinds of item with a separate tap scene for the sheep. The
 * base class does the counting and asks CounterOfItem which total an item belongs to; OnStart
 * wires the sheep apart from that, and ClickSheep plays its scene under the isClick lock.
 */
#include "cities/TT/AT_IssueTask_NXT_TT.h"

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"

void AT_IssueTask_NXT_TT::Describe(engine::Fields<AT_IssueTask_NXT_TT>& f) {
    using T = AT_IssueTask_NXT_TT;
    f.Base<AT_CountedRequestTask>();
    f.Field("sheep", &T::sheep);
    f.Field("ken", &T::ken);
}

using engine::Log;

// Amounts stand in counter order: 3 for counter 0 (hd), then kWorms for counter 1 (cz). The item
// order is left empty because CounterOfItem works the kind out.
AT_IssueTask_NXT_TT::AT_IssueTask_NXT_TT()
    : AT_CountedRequestTask(1216, 1217, {3, kWorms}, {},
                            {"我的小鸟儿饿了，能给我的小鸟儿找点吃食吗？蝴蝶", "、虫子"}) {}

// Item 7 gives 1 and item 8 gives 0; a negative index gives -1, which is no counter.
int AT_IssueTask_NXT_TT::CounterOfItem(int itemIndex) const {
    if (itemIndex < 0) return -1;
    return itemIndex < kWorms ? 1 : 0;
}

void AT_IssueTask_NXT_TT::OnStart() {
    AT_CountedRequestTask::OnStart();
    ChatElement_TT* s = sheep.Get();
    ::ElementContent* content = s ? s->ElementContent() : nullptr;
    if (!content) {
        Log::Error("NXT: 没有设置羊");
        return;
    }
    content->SetBoxState(true);
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] { ClickSheep(); })));
}

void AT_IssueTask_NXT_TT::ClickSheep() {
    ChatElement_TT* s = sheep.Get();
    if (isClick || !s) return;
    isClick = true;
    s->ShowChat();
    engine::Node* main = s->MainObj();
    // The animated body is the child at index 2, so at least three children are needed before it
    // may be fetched.
    engine::Node* body = main && main->ChildCount() > kSheepAnimationChild
                             ? main->GetChild(kSheepAnimationChild)
                             : nullptr;
    if (auto* skeleton = body ? body->GetComponent<engine::SkeletonPlayerBase>() : nullptr)
        skeleton->SetAnimationName(kSheepAnimation);
    else
        Log::Error("NXT: 羊没有骨骼动画");
    // The timer starts even when no skeleton was found, so the lock is released and ken still
    // appears.
    PXUtils::TimeTween(kSheepSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         isClick = false;
                                         if (engine::Node* k = ken.Get()) PXUtils::Show(k);
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_NXT_TT);
