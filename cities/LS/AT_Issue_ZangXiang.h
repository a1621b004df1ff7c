#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game1_ZX_LS;

// The Tibetan opera's pointer: once given, each entry opens the floor game
// (panel 1) until the task is completed or closed.
class AT_Issue_ZangXiang : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_ZangXiang>& f);

    static constexpr int kGameID = 1;

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;

    std::vector<engine::Handle<::ElementContent>> entrys;
    engine::Handle<TC_Game1_ZX_LS> tc_comp;
    bool isOver = false;
};
