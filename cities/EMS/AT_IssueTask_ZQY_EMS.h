#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "level/tasks/AT_IssueTask.h"

// The elephant statues' giver: once the task is given, a tap on any statue
// opens the swap puzzle (gameID 3). Solved, the statues stand in reverse
// order, and they do so again in every later visit once slot 14 is finished.
class AT_IssueTask_ZQY_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZQY_EMS>& f);

    static constexpr int kGameID = 3;
    static constexpr int kSlot = 14;

    void OnStart() override;
    // Opens the puzzle; the statues are not counted as found items.
    void ClickAchieveItem(int clickItemIndex) override;
    // The statues reversed: item i on the place of item n - 1 - i.
    void CompleteGame();

    std::vector<engine::Vec3> poss;  // each statue's local position at scene start
    bool isComplete = false;
};
