#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// A plain giver find task whose last item stays hidden in the scene until a
// visit after the fishing souvenir was taken; the task manager shows it.
class AT_IssueTask_LS_HGSPB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LS_HGSPB>& f);

    // Activates item `idx`'s object; an index without an item is logged.
    void ShowItem(int idx);
};
