/*
 * Carries a tapped prop to requester `id` and settles the outcome in the same call. ClickProp
 * starts the timed move, hangs the prop under the requester and turns both boxes off. Then isTrue
 * decides: a right prop rebinds the requester's tap to the task's ClickItem, a wrong one opens the
 * fail panel, which ends in TaskManualFail.
 */
#include "cities/SD/AT_TaskProp_SHLCB_SD.h"

#include "cities/SD/AT_IssueTask_SHLCB_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_TaskProp_SHLCB_SD::Describe(engine::Fields<AT_TaskProp_SHLCB_SD>& f) {
    using T = AT_TaskProp_SHLCB_SD;
    f.Field("id", &T::id);
    f.Field("isTrue", &T::isTrue);
    f.Field("targetPos", &T::targetPos);
    f.Field("thisTrans", &T::thisTrans);
    f.Field("boxCollider2D", &T::boxCollider2D);
    f.Field("otherBox", &T::otherBox);
    f.Field("aT_IssueTask_SHLCB_SD", &T::aT_IssueTask_SHLCB_SD);
    f.Field("item", &T::item);
}

void AT_TaskProp_SHLCB_SD::ClickProp() {
    AT_IssueTask_SHLCB_SD* task = aT_IssueTask_SHLCB_SD.Get();
    if (!task || task->IsTaskOver()) return;
    sdsteps::PlayClick();
    if (AT_TaskItem* own = item.Get()) {
        own->isShowTipsEffect = false;
        own->ShowEffect();
    }
    PXUtils::TimeTween(kCarrySeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         // The handles are read when the callback runs, so a node
                                         // that has gone by then is skipped.
                                         engine::Node* moving = thisTrans.Get();
                                         engine::Node* to = targetPos.Get();
                                         if (moving && to) moving->SetPosition(to->Position());
                                         if (engine::BoxCollider2D* box = boxCollider2D.Get())
                                             box->GetNode()->SetLocalEulerAngles({0, 0, 0});
                                     }))
        .SetTarget(this);
    AT_TaskItem* requester = task->ItemAt(id);
    if (engine::Node* moving = thisTrans.Get())
        if (requester)
            if (engine::Node* main = requester->MainObj()) moving->SetParent(main, true);
    // Off now rather than after the carry, so neither box takes a tap during those 0.3 s.
    sdsteps::SetBox(boxCollider2D.Get(), false);
    sdsteps::SetBox(otherBox.Get(), false);
    if (isTrue) {
        if (requester)
            if (::ElementContent* c = requester->ElementContent()) {
                // The old actions go first, so that a tap on the requester now leads to ClickItem.
                c->RmL_AllAction();
                const int who = id;
                engine::Handle<AT_IssueTask_SHLCB_SD> taskH(task);
                c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [taskH, who] {
                    if (AT_IssueTask_SHLCB_SD* t = taskH.Get()) t->ClickItem(who);
                })));
            }
        return;
    }
    engine::Handle<AT_IssueTask_SHLCB_SD> taskH(task);
    // The callback holds only a task handle and does not need the prop. It asks IsTaskOver again
    // because the task may have ended while the panel was up.
    ShowPanelFail(std::string(), -1, [taskH] {
        if (AT_IssueTask_SHLCB_SD* t = taskH.Get())
            if (!t->IsTaskOver()) t->TaskManualFail();
    });
}

QV_COMPONENT(AT_TaskProp_SHLCB_SD);
