/*
 * Plays the picture flicker of a memory box. Flicker stores the task, whose `boxSpr` supplies the
 * pictures, and the callback, then starts PlaySpr through a zero-second timer.
 */
#include "cities/SH/AT_TaskItem_MB_SH.h"

#include <utility>

#include "cities/SH/AT_IssueTask_MB_SH.h"
#include "cities/SH/SHSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/TweenManager.h"

void AT_TaskItem_MB_SH::Describe(engine::Fields<AT_TaskItem_MB_SH>& f) {
    f.Base<AT_TaskItem>();
}

void AT_TaskItem_MB_SH::Flicker(AT_IssueTask_MB_SH& issueTask, std::function<void()> action) {
    aT_IssueTask_MB_SH = &issueTask;
    callback = std::move(action);
    shsteps::After(*this, 0, [this] { PlaySpr(); });
}

void AT_TaskItem_MB_SH::PlaySpr() {
    // A flicker still running is killed first, so two sequences never change the picture in turn.
    tween.Kill();
    auto change = engine::Guard(this, [this] {
        AT_IssueTask_MB_SH* task = aT_IssueTask_MB_SH.Get();
        // Looked up at each change, since the task may be gone or have no pictures; the beat then
        // passes without a change.
        if (!task || task->boxSpr.empty()) return;
        // The upper bound is exclusive, so k is a valid index. The same picture can come up twice
        // running.
        const int k = engine::Random::Int(0, static_cast<int>(task->boxSpr.size()));
        shsteps::SetPicture(this, task->boxSpr[static_cast<size_t>(k)]);
    });
    tween = engine::tween::NewSequence();
    // The changes fall at 0.3, 0.9, 1.5, 2.1 and 2.7 s. The last half beat holds the fifth picture
    // until 3.0 s, when the callback runs.
    for (int k = 0; k < kChanges; ++k)
        tween.AppendInterval(kHalfBeat).AppendCallback(change).AppendInterval(kHalfBeat);
    tween
        .AppendCallback(engine::Guard(this,
                                      [this] {
                                          if (callback) callback();
                                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_TaskItem_MB_SH);
