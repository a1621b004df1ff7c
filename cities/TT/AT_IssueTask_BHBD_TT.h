#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The chorus of greetings: a plain find task whose items all greet the
// player at once, each in a bubble of its own, as soon as the level's common
// resources have loaded (never when that load failed).
class AT_IssueTask_BHBD_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BHBD_TT>& f);

    static constexpr int kGreetingText = 1203;
    static constexpr float kGreetingSeconds = 3;

    void OnStart() override;

    // Every item says the greeting.
    void Greet();
};
