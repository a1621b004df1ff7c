/*
 * Swaps the tap action of a flock of ducks between chatting and scaring, on top of a counted item
 * request. The flock chats from the start, is armed by the tap that grants the task, and goes back
 * to chatting once the duck item is tapped or the task fails. A scared tap runs FlyAway(), then
 * EndFlight() by timer, then the pop-up, whose callback fails the task. flying_ stays set through
 * that whole chain, so it runs once at a time.
 */
#include "cities/FHGZ/AT_IssueTask_XBY_FHGZ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_XBY_FHGZ::Describe(engine::Fields<AT_IssueTask_XBY_FHGZ>& f) {
    using T = AT_IssueTask_XBY_FHGZ;
    f.Base<AT_CountedRequestTask>();
    f.Field("yazi", &T::yazi);
    f.Field("feiyaPos", &T::feiyaPos);
}

using engine::Log;

namespace {

// How small each flyer gets: yazi[0], yazi[1], yazi[2], then item 1.
constexpr float kFlyScale[] = {0.2f, 0.2f, 0.45f, 0.5f};

}  // namespace

// The texts follow the shown order duck, rice, pepper; {1, 0, 2} gives the item index for each,
// the same mapping as Counter().
AT_IssueTask_XBY_FHGZ::AT_IssueTask_XBY_FHGZ()
    : AT_CountedRequestTask(1020, 1023, {1, 1, 1}, {1, 0, 2},
                            {"我需要本地鸭", "、糯米", "、红辣椒来做一道当地美食：血粑鸭。"}) {}

void AT_IssueTask_XBY_FHGZ::OnStart() {
    AT_CountedRequestTask::OnStart();
    SetFlockAction(false);
}

void AT_IssueTask_XBY_FHGZ::SetFlockAction(bool scared) {
    for (size_t i = 0; i < yazi.size(); ++i) {
        AT_TaskItem_XBY_FHGZ* duck = yazi[i].Get();
        ::ElementContent* content = duck ? duck->ElementContent() : nullptr;
        if (!content) {
            Log::Error("AT_IssueTask_XBY_FHGZ: 鸭子" + std::to_string(i) + "没有设置");
            continue;
        }
        if (scared) {
            // The closure keeps a handle instead of the raw pointer, so the duck is looked up
            // again at the tap.
            engine::Handle<AT_TaskItem_XBY_FHGZ> tapped(duck);
            content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, tapped] {
                // A task that ended another way (its time ran out) has
                // nothing left to fail: the flock only chats from now on.
                if (!IsTaskOver()) {
                    FlyAway();
                    return;
                }
                SetFlockAction(false);
                if (AT_TaskItem_XBY_FHGZ* d = tapped.Get()) d->OpenAction();
            })));
        } else
            content->SetL_ClickAction(
                engine::Action::Bind(duck, &AT_TaskItem_XBY_FHGZ::OpenAction));
    }
}

void AT_IssueTask_XBY_FHGZ::ClickTriggerEle() {
    // Read before the base call, which may set isTaskTrigger; comparing the two values singles out
    // the granting tap.
    const bool wasTriggered = isTaskTrigger;
    AT_CountedRequestTask::ClickTriggerEle();
    // Only the tap that gave the task arms the flock (a replay or a refusal
    // does not).
    if (!wasTriggered && isTaskTrigger) SetFlockAction(true);
}

void AT_IssueTask_XBY_FHGZ::InitATItem() {
    AT_CountedRequestTask::InitATItem();
    AT_TaskItem* duck = ItemAt(kDuckItem);
    // Added next to the item's existing tap actions, not in their place, so that the catch itself
    // still works.
    if (::ElementContent* content = duck ? duck->ElementContent() : nullptr)
        content->AddL_ClickAction(
            engine::Action::From(engine::Guard(this, [this] { SetFlockAction(false); })));
    else
        Log::Error("AT_IssueTask_XBY_FHGZ: 没有要抓的鸭子(物品1)");
}

void AT_IssueTask_XBY_FHGZ::TaskManualFail() {
    AT_CountedRequestTask::TaskManualFail();
    SetFlockAction(false);
}

void AT_IssueTask_XBY_FHGZ::FlyAway() {
    if (flying_ || IsTaskOver()) return;
    flying_ = true;
    std::vector<engine::Node*> flyers;
    for (size_t i = 0; i < 3; ++i) {
        AT_TaskItem_XBY_FHGZ* duck = i < yazi.size() ? yazi[i].Get() : nullptr;
        // A missing duck still takes its slot as null. The index picks both the target and the
        // scale, so item 1 has to stay at slot 3.
        flyers.push_back(duck ? duck->GetNode() : nullptr);
    }
    AT_TaskItem* caught = ItemAt(kDuckItem);
    flyers.push_back(caught ? caught->GetNode() : nullptr);
    // The duck to catch flies too: it can no longer be caught.
    if (::ElementContent* content = caught ? caught->ElementContent() : nullptr)
        content->SetBoxState(false);
    // For example, yazi[2] flies to feiyaPos[2] and shrinks to 0.45, while item 1 uses feiyaPos[3]
    // and 0.5. A flyer without a target shrinks where it stands.
    for (size_t i = 0; i < flyers.size(); ++i) {
        engine::Node* n = flyers[i];
        if (!n) continue;
        engine::Node* to = i < feiyaPos.size() ? feiyaPos[i].Get() : nullptr;
        if (to)
            engine::tween::MoveTo(n, to->Position(), kFlySeconds).SetEase(engine::Ease::Linear);
        else
            Log::Error("AT_IssueTask_XBY_FHGZ: 没有飞走位置" + std::to_string(i));
        engine::tween::ScaleTo(n, kFlyScale[i], kFlySeconds).SetEase(engine::Ease::Linear);
    }
    // A timer as long as the flight, not a tween callback, ends it, so the failure follows even
    // when no flyer is set.
    PXUtils::TimeTween(kFlySeconds, {}, engine::Guard(this, [this] { EndFlight(); }))
        .SetTarget(this);
}

void AT_IssueTask_XBY_FHGZ::EndFlight() {
    // Hides the whole flock, including ducks beyond the first three that did not fly.
    for (auto& d : yazi)
        if (AT_TaskItem_XBY_FHGZ* duck = d.Get()) PXUtils::Hide(duck);
    if (AT_TaskItem* caught = ItemAt(kDuckItem)) PXUtils::Hide(caught);
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] {
                      // Cleared only when the pop-up calls back, so taps behind the open pop-up
                      // cannot start a second flight.
                      flying_ = false;
                      TaskManualFail();
                  }));
}

QV_COMPONENT(AT_IssueTask_XBY_FHGZ);
