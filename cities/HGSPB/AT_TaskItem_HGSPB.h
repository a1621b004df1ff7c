#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem.h"

class AT_IssueTask_MZJZ_HGSPB;

// Huangguoshu's task item. A fish of the fishing task plays its jump clip
// (the ClipPlayer on its own node); the clip's "AnimationEvent" marks the
// fish falling back, which splashes once more unless it was caught.
class AT_TaskItem_HGSPB : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_HGSPB>& f);

    static constexpr const char* kEventName = "AnimationEvent";

    void OnCreate() override;
    // Remembers the task, then plays the default clip of the item's node.
    void PlayAnimation(AT_IssueTask_MZJZ_HGSPB* task);
    void AnimationEvent();
    void ShowChat();
    void OnClickChat() override;

    engine::Handle<AT_IssueTask_MZJZ_HGSPB> cotrl_comp;
    bool isClickHide = false;  // caught; written by the fishing task
};
