#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// Items that are stuck: items 0, 2 and 3 must be shaken loose by three taps
// before a fourth tap finds them; the others are found at the first tap.
// Before the task starts a tap on a stuck item only shakes it and lets it
// speak. A shake moves the item's shaken part (child 2 of its main object).
class AT_IssueTask_JGJ_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JGJ_EMS>& f);

    static constexpr int kShakenChild = 2;
    static constexpr int kShakesToLoosen = 3;
    static constexpr float kShakeStep = 0.2f;  // six steps: 1.2 s
    static constexpr float kShakeHeight = 0.1f;

    void OnStart() override;
    void ClickAchieveItem(int clickItemIndex) override;

    // Shakes item i's shaken part, then runs `then` with it back in place.
    void ShakingObject(int i, std::function<void()> then);

    std::vector<bool> isShaking;  // by item index
    std::map<int, int> taps;      // shakes so far of each item still stuck

private:
    void ShakeBeforeStart(int i);
};
