#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The drill giver: once the task runs, its one item opens the ring puzzle
// (gameID 0); the puzzle completes the task when the drill pieces land.
class AT_IssueTask_JZ_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JZ_TWG>& f);

    static constexpr int kGameID = 0;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    // The opener's tap.
    void OpenPuzzle() { ClickAchieveItem(0); }
    // Item 0, the opener, shown or removed from the scene.
    void SetOpenerActive(bool active);

    engine::Handle<BaseGamePanel> tc_Game1_CiZhuan_TWG;
};
