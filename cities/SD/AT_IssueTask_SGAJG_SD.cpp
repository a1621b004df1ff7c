/*
 * Runs a counted request whose first ingredient has to be uncovered before it counts. InitATItem
 * arms the donkey through isMove; its tap runs Z_LvMove, which starts the walk and a 30 s timer;
 * the timer sets isChange, and from then on ClickAchieveItem lets item 0 through to the base
 * class. Taps on the other items go straight to the base class throughout.
 */
#include "cities/SD/AT_IssueTask_SGAJG_SD.h"

#include <algorithm>

#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_SGAJG_SD::Describe(engine::Fields<AT_IssueTask_SGAJG_SD>& f) {
    using T = AT_IssueTask_SGAJG_SD;
    f.Base<AT_CountedRequestTask>();
    f.Field("lv", &T::lv);
    f.Field("lv_Pos", &T::lv_Pos);
    f.Field("eJiao", &T::eJiao);
    f.Method("Z_LvMove", &T::Z_LvMove);
}

// Five kinds need six sentence parts, one before each count and a closing one, hence the six ids
// 2316 to 2321.
AT_IssueTask_SGAJG_SD::AT_IssueTask_SGAJG_SD()
    : AT_CountedRequestTask(
          2316, 2321, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4},
          {"我的阿胶糕还差一些原材料，阿胶", "，黑芝麻", "，核桃仁", "，黄酒", "，冰糖", "。"}),
      item(kKinds, 0) {}

void AT_IssueTask_SGAJG_SD::OnCreate() {
    AT_CountedRequestTask::OnCreate();
    // One counter an item; the request counts five kinds whatever the items.
    item.assign(std::max(ATelements.size(), static_cast<size_t>(kKinds)), 0);
    // The donkey waits for the task to be accepted.
    if (ChatElement* donkey = lv.Get())
        if (::ElementContent* c = donkey->ElementContent()) c->SetBoxState(false);
}

void AT_IssueTask_SGAJG_SD::InitATItem() {
    AT_CountedRequestTask::InitATItem();
    if (ChatElement* donkey = lv.Get())
        if (::ElementContent* c = donkey->ElementContent()) c->SetBoxState(true);
    isMove = true;
}

void AT_IssueTask_SGAJG_SD::ClickAchieveItem(int index) {
    // With the donkey sent off at 0 s, a tap on item 0 at 10 s only turns its box off; the timer
    // turns it on again at 30 s and the next tap counts.
    if (index == 0 && !isChange) {
        sdsteps::PlayClick();
        if (AT_TaskItem* first = ItemAt(0))
            if (::ElementContent* c = first->ElementContent()) c->SetBoxState(false);
        return;
    }
    AT_CountedRequestTask::ClickAchieveItem(index);
}

void AT_IssueTask_SGAJG_SD::Z_LvMove() {
    if (!isMove) return;
    // Cleared before anything else, so a second tap on the donkey starts no second walk or timer.
    isMove = false;
    sdsteps::PlayClick();
    if (ChatElement* donkey = lv.Get())
        if (engine::Node* to = lv_Pos.Get())
            engine::tween::LocalMoveTo(donkey->GetNode(), to->LocalPosition(), kDonkeySeconds);
    AT_TaskItem* first = ItemAt(0);
    if (!first) return;
    first->GetNode()->SetActive(true);
    first->Init_Chat(false, "");
    if (::ElementContent* c = first->ElementContent())
        c->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { ClickAchieveItem(0); })));
    // The 30 s run from the donkey's tap, not from the end of its 4 s walk.
    PXUtils::TimeTween(kEJiaoSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         // An ended task uncovers nothing more.
                                         if (IsTaskOver()) return;
                                         AT_TaskItem* e = ItemAt(0);
                                         if (!e) return;
                                         ::ElementContent* c = e->ElementContent();
                                         if (!c) return;
                                         if (engine::SpriteRenderer* sr = c->SprteR())
                                             if (eJiao) sr->sprite = eJiao;
                                         c->SetL_ClickAction(engine::Action::From(
                                             engine::Guard(this, [this] { ClickAchieveItem(0); })));
                                         // Box and flag change together: with the box on but
                                         // isChange still false, a tap would turn the box off
                                         // again with no timer left to restore it.
                                         c->SetBoxState(true);
                                         isChange = true;
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_SGAJG_SD);
