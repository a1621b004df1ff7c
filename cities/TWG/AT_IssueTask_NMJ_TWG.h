#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The masked brother: one of four hiding places (the task's items), drawn
// once per start, holds him. A right guess moves the place aside and its
// next tap finds him; a wrong one fails the attempt (a paid retry keeps the
// same place).
class AT_IssueTask_NMJ_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NMJ_TWG>& f);

    static constexpr int kPlaces = 4;
    static constexpr int kWrongLineTextID = 611;
    static constexpr int kAgainTextID = 612;
    static constexpr int kLoseTextID = 613;

    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void GameAgain();
    void CloseGame();
    // The found place's second tap.
    void Finish(int index);

    engine::Handle<engine::Node> mianju;
    engine::Handle<engine::Node> didi;
    int tempIndex = 0;

private:
    void SetBoxes(bool on);
};
