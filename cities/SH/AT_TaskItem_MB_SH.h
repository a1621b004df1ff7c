#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_TaskItem.h"

class AT_IssueTask_MB_SH;

// One memory box: a flicker shows five random pictures 0.6 s apart (3 s),
// then runs its callback.
class AT_TaskItem_MB_SH : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_MB_SH>& f);

    static constexpr float kHalfBeat = 0.3f;
    static constexpr int kChanges = 5;

    void Flicker(AT_IssueTask_MB_SH& issueTask, std::function<void()> action);
    void PlaySpr();
    void StopFlicker() { tween.Kill(); }

    engine::Handle<AT_IssueTask_MB_SH> aT_IssueTask_MB_SH;
    std::function<void()> callback;
    engine::Sequence tween;
};
