#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The partners: each found item comes back at its own place (pos) and says
// text 1614 while its partner (item i ± 4) is not back yet; the partner
// coming back later stays silent. Item 5 comes back all but invisible.
class AT_IssueTask_MXDB_NX : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MXDB_NX>& f);

    static constexpr int kWaitTextID = 1614;
    static constexpr int kPairGap = 4;
    static constexpr int kFadingItem = 5;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;

    // Item i has come back at its place.
    void Returned(int i);
    bool IsBack(int i) const;

    std::vector<std::string> startChat;
    std::vector<engine::Handle<engine::Node>> pos;
    std::vector<int> alredyClickIndex;

private:
    void ResetLines();
};
