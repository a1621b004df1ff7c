#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_PD_SD;

// The pair swap: four men and four women; a person picked up and another of
// the same sex tapped swap places. Won when every woman stands where the
// man of her pair stood at the start, and every man where his woman stood.
class AT_IssueTask_PD_SD : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_PD_SD>& f);

    static constexpr int kPairs = 4;
    static constexpr float kPickScale = 1.1f;
    static constexpr float kPickSeconds = 0.5f;

    // Keeps where each person stands at the start.
    void OnStart() override;
    void ClickAchieveItem(int index) override;
    void IsGameOver();

    std::vector<engine::Handle<AT_TaskItem_PD_SD>> man;
    std::vector<engine::Handle<AT_TaskItem_PD_SD>> woMan;
    std::array<int, kPairs> manIndex{};
    std::array<int, kPairs> womanIndex{};
    engine::Handle<AT_TaskItem_PD_SD> lastItem;

private:
    void ScaleBy(AT_TaskItem_PD_SD& p, float factor);
};
