#pragma once

#include <string>
#include <vector>

#include "cities/NX/AT_StagedFindTask_NX.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The story of the sword: nine items in four stages of 2, 3, 2 and 2; after
// each of the first three stages the giver stands at the next of pos and
// tells the next part (texts 1600 to 1602), and at the end at pos[3].
class AT_IssueTask_DJJB_NX : public AT_StagedFindTask_NX {
public:
    static void Describe(engine::Fields<AT_IssueTask_DJJB_NX>& f);

    static constexpr int kFirstText = 1600;

    AT_IssueTask_DJJB_NX();

    void CompleteTask(engine::Vec3 position) override;

    // The lines after stages 0 to 2.
    const std::vector<std::string>& npcChat() const { return stageLines_; }

    std::vector<engine::Handle<engine::Node>> pos;

protected:
    void AfterStage(int stage) override;

private:
    void MoveGiver(int place);
};
