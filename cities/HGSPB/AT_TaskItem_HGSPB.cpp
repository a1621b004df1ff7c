/*
 * Runs one fish jump from start to splash, and lets an item speak on request. PlayAnimation stores
 * the task and starts the clip; the clip's event then comes back through the handler added in
 * OnCreate and reaches AnimationEvent, which reports to that stored task.
 */
#include "cities/HGSPB/AT_TaskItem_HGSPB.h"

#include "cities/HGSPB/AT_IssueTask_MZJZ_HGSPB.h"
#include "engine/anim/AnimationEventMethods.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AT_TaskItem_HGSPB::Describe(engine::Fields<AT_TaskItem_HGSPB>& f) {
    f.Base<AT_TaskItem>();
    f.Field("isClickHide", &AT_TaskItem_HGSPB::isClickHide);
}

void AT_TaskItem_HGSPB::OnCreate() {
    AT_TaskItem::OnCreate();
    engine::AnimationEventMethods::Get().Add(
        this, kEventName, [this](const engine::AnimationEventData&) { AnimationEvent(); });
}

void AT_TaskItem_HGSPB::PlayAnimation(AT_IssueTask_MZJZ_HGSPB* task) {
    // Set before the clip starts, since AnimationEvent reads it.
    cotrl_comp = task;
    engine::ClipPlayer* clip = GetNode()->GetComponent<engine::ClipPlayer>();
    if (!clip || !clip->Play())
        engine::Log::Error("AT_TaskItem_HGSPB: 没有跳跃动画 " + GetNode()->Name());
}

void AT_TaskItem_HGSPB::AnimationEvent() {
    // A caught fish is neither shrunk here nor splashes again.
    if (isClickHide) return;
    // The clip's curves are the content system's: the fish drops back out
    // of sight here, where the clip ends under the water.
    if (engine::Node* main = MainObj()) main->SetLocalScale({0, 0, 1});
    if (AT_IssueTask_MZJZ_HGSPB* task = cotrl_comp.Get()) task->PlayOnceSprite(true);
}

void AT_TaskItem_HGSPB::ShowChat() {
    OnClickChat();
}

void AT_TaskItem_HGSPB::OnClickChat() {
    // Goes straight to ChatElement, past any handling in AT_TaskItem.
    ChatElement::OnClickChat();
}

QV_COMPONENT(AT_TaskItem_HGSPB);
