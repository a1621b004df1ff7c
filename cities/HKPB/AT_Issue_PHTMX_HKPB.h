#pragma once

#include <optional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TaskItem.h"

// The river-god task (slot 1). A tap on npc1 plays its walk once, at any
// time: it walks to a spot and back, npc2 changes its picture and says a
// new line (text 2207), the box shows and the giver shrinks and rises to
// its final place. Accepting at the giver opens the quiz, panel 1 (no
// request bubble); later giver taps open it again.
class AT_Issue_PHTMX_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_PHTMX_HKPB>& f);

    static constexpr int kGameID = 1;
    static constexpr int kNpc2Line = 2207;
    static constexpr engine::Vec3 kWalkTo{-1.6f, 3.1f, 0};
    static constexpr float kWalkSeconds = 0.5f;
    static constexpr float kGiverScale = 0.45f;
    static constexpr float kGiverY = 2.3f;

    void InitTask() override;
    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    // npc1's tap.
    void Walk();

    engine::Handle<AT_TaskItem> npc1;
    engine::Handle<AT_TaskItem> npc2;
    engine::Handle<engine::Node> box;
    std::string chat_npc2;

private:
    void Arrived();
    // npc2's own line back, where the walk saved one.
    void RestoreNpc2Line();

    engine::Vec3 npc1Home_;
    // The walk replaced npc2's line: only then is there a line to put back.
    bool npc2LineSaved_ = false;
};
