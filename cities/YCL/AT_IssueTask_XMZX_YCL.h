#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Sliding pieces: once the task is given, each tap on a piece (a task item)
// moves it one step of moveAllCount equal steps toward its end mark. A piece
// turns back after the step that reaches its mark and again when it is home,
// so an extra tap costs the way back. The task completes on the tap that
// leaves every piece on its mark at once. Nothing is counted.
class AT_IssueTask_XMZX_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XMZX_YCL>& f);

    // The pieces' steps, from where the pieces and marks stand now.
    void OnStart() override;
    // Every piece bound to its step; unlike the base, depths stay.
    void InitATItem() override;
    // Piece `i` takes one step.
    void ClickAchieveItem(int i) override;

    // One end mark per piece, by item index.
    std::vector<engine::Handle<engine::Node>> endPos;
    // Steps from a piece's start to its mark.
    int moveAllCount = 10;
    // Each piece's next step in world units, and its steps from home.
    std::vector<engine::Vec3> moveDistance;
    std::vector<int> moveNumber;
    // The direction of each piece's next step: 1 toward the mark, -1 home.
    std::vector<int> addClick{1, 1, 1, 1};

private:
    bool AllOnTheirMarks() const;
};
