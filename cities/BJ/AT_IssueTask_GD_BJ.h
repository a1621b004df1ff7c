#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// Slot 10: the lanterns. A found lantern does not fly away: it is replaced
// in place by its lit counterpart (gd_liang[i]). A later visit with the
// souvenir taken shows every lit lantern and none of the dark ones.
class AT_IssueTask_GD_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_GD_BJ>& f);

    void ClickAchieveItem(int clickItemIndex) override;
    // Load hook of slot 10: the lit look when its souvenir was taken.
    void InitGD();

    std::vector<engine::Handle<engine::Node>> gd_liang;  // lit counterpart of item i

private:
    // Item i's own look off, its lit one on.
    void Light(int i);
};
