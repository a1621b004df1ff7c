#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// An item hunt whose every find uncovers the next piece of a picture in the
// scene; once the souvenir is taken the picture stays whole.
class AT_IssueTask_MGWW_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MGWW_NMG>& f);

    static constexpr int kSlot = 3;

    void OnStart() override;
    void ClickAchieveItem(int clickItemIndex) override;

    engine::Handle<engine::Node> items;  // the picture's pieces, hidden at start
    int totalNum = 0;                    // pieces shown this visit
};
