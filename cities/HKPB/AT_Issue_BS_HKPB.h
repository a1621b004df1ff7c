#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The glass jar: once accepted, each stone (items 1 to 5) dropped into the
// jar raises the water 0.07; item 0 slides in, sets the water at 0.27 and
// ends the task with the full jar, however many stones were dropped.
class AT_Issue_BS_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_BS_HKPB>& f);

    static constexpr float kRise = 0.07f;
    static constexpr engine::Vec3 kLastFrom{3.1f, 4.2f, 0};
    static constexpr float kLastToX = 3.6f;
    static constexpr float kLastSeconds = 0.5f;
    static constexpr engine::Vec3 kFullWater{0, 0.27f, 0};
    static constexpr int kTopOrder = 29;

    void TriggerTask() override;
    // The items' taps; the base binds the task's own list, which holds none.
    void InitATItem() override;
    void SelectedItemOfIdx(int idx);

    std::vector<engine::Handle<AT_TaskItem>> items;
    std::vector<engine::Handle<engine::Node>> glassJars;
    engine::Handle<engine::Node> mask;
    std::array<engine::Vec3, 5> stonePoss{{{3.16f, 4.16f, 0},
                                           {3.11f, 3.85f, 0},
                                           {3.25f, 4.22f, 0},
                                           {3.1f, 4.2f, 0},
                                           {3.2f, 4.2f, 0}}};
    bool isOver = false;

private:
    void Filled();
};
