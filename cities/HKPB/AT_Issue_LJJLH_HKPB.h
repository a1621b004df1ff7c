#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The bead collecting, in the scene: beads of several kinds, some kinds
// more than once; nine of nine different kinds win, each lighting its
// picture on the string (child kind - 1 of bead_parent). A kind picked a
// second time loses (texts 2206, 2205); the retry puts every bead back.
class AT_Issue_LJJLH_HKPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_LJJLH_HKPB>& f);

    static constexpr int kKinds = 9;
    static constexpr int kReasonText = 2206;
    static constexpr int kAgainText = 2205;

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int i) override;
    void CompleteTask(engine::Vec3 position) override;
    void CloseTask() override;
    // The retry.
    void InitGame();

    engine::Handle<engine::Node> bead_parent;
    std::vector<int> collect_items;
    bool isOver = false;

private:
    void SetTipsEffect(bool on);
};
