/*
 * Turns items by quarter steps and completes the task once the count kept for each of them is 2. A
 * tap enters ClickAchieveItem, which shuts that item's taps and starts the rotation; the
 * completion callback then snaps the angle, stores the new count, reopens the taps and tests for
 * the end. The counts are written only there and in InitTask, which must run first.
 */
#include "cities/YCL/AT_IssueTask_ZZMOT_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_ZZMOT_YCL::Describe(engine::Fields<AT_IssueTask_ZZMOT_YCL>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_ZZMOT_YCL::InitTask() {
    AT_IssueTask::InitTask();
    // Until this sizes the list, ClickAchieveItem's bounds test turns taps away.
    quarters_.assign(ATelements.size(), 0);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetLocalEulerAngles({0, 0, 0});
}

int AT_IssueTask_ZZMOT_YCL::Quarters(int i) const {
    return i >= 0 && i < static_cast<int>(quarters_.size()) ? quarters_[i] : 0;
}

void AT_IssueTask_ZZMOT_YCL::ClickAchieveItem(int k) {
    AT_TaskItem* item = ItemAt(k);
    if (!item || IsTaskOver() || k >= static_cast<int>(quarters_.size())) return;
    ::ElementContent* content = item->ElementContent();
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (ATTriggerChatModel* chat = chatModel.Get())
        chat->FlashChatStr(triggerChatStr, GetChatStr(), true);
    // A second tap during the turn would work out the same next count and start a rival rotation.
    if (content) content->SetClickState(false);
    // From 1 the next count is 2, at -180 degrees; from 3 it wraps to 0, so an overturned item
    // needs three more taps to reach 2.
    const int next = (quarters_[k] + 1) % 4;
    engine::tween::LocalRotateTo(item->GetNode(), {0, 0, next * kQuarter}, kTurnSeconds)
        .OnComplete(engine::Guard(this, [this, k, next] {
            AT_TaskItem* it = ItemAt(k);
            if (!it) return;
            // Settled on the exact quarter, so turns never drift.
            it->GetNode()->SetLocalEulerAngles({0, 0, next * kQuarter});
            quarters_[k] = next;
            if (::ElementContent* c = it->ElementContent()) c->SetClickState(true);
            if (IsTaskOver()) return;
            for (int q : quarters_)
                if (q != kDoneQuarters) return;
            for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
                if (AT_TaskItem* each = ItemAt(i))
                    if (::ElementContent* c = each->ElementContent()) c->SetClickState(false);
            CompleteTask({0, 0, 0});
        }));
}

QV_COMPONENT(AT_IssueTask_ZZMOT_YCL);
