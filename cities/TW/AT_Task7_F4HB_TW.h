#pragma once

#include <vector>

#include "cities/TW/AT_Task6_OXJYD_TW.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 7: each found item flies up and comes down at its own end place; a
// finished task shows its items there on every later visit. Its souvenir
// reveals piece 0 of the slot-6 puzzle.
class AT_Task7_F4HB_TW : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task7_F4HB_TW>& f);

    static constexpr int kPiece = 0;

    void OnCreate() override;
    void InitTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskGot() override;

    std::vector<engine::Handle<engine::Node>> transStartPos;
    std::vector<engine::Handle<engine::Node>> transEndPos;
    engine::Handle<AT_Task6_OXJYD_TW> paixu;

private:
    // Item i placed at places[i] (nothing where either is missing).
    void PlaceItems(const std::vector<engine::Handle<engine::Node>>& places);
    static engine::Vec3 PlaceOf(const std::vector<engine::Handle<engine::Node>>& places, int i);
};
