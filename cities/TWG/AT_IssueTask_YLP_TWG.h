#pragma once

#include <vector>

#include "cities/TWG/AT_TaskItem_YLP_TWG.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/tasks/AT_IssueTask.h"

// Plaque sorting, on the scene: the plaques show their pictures shuffled;
// tapping two swaps them, and the task completes when place k shows picture
// k everywhere.
class AT_IssueTask_YLP_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YLP_TWG>& f);

    static constexpr float kScaleSeconds = 0.5f;

    void InitTask() override;
    void InitATItem() override;
    void ClickPaiBian(AT_TaskItem_YLP_TWG* p);
    bool IsGameOver();

    // A random order of 0..n-1; one that starts with 1 has its first two
    // entries swapped.
    static std::vector<int> Shuffle(int n);

    std::vector<engine::SpritePtr> sprPaiBian;  // in their correct order
    std::vector<engine::Handle<AT_TaskItem_YLP_TWG>> aT_TaskItem_YLP_TWGs;  // places, left to right
    std::vector<int> sortIndex;
    engine::Handle<AT_TaskItem_YLP_TWG> lastPaiBian;

private:
    void SetBoxes(bool on);
};
