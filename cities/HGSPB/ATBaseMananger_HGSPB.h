#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/ATBaseMananger.h"

class AT_IssueTask_LS_HGSPB;

// Huangguoshu's task manager: after the framework has started every
// unfinished slot, it puts back what the place's tasks show across visits.
class ATBaseMananger_HGSPB : public ATBaseMananger {
public:
    static constexpr int kFishingSlot =
        10;  // its souvenir brings out the headscarf task's last item
    static constexpr int kLastHeadscarfItem = 7;
    static constexpr int kMergeSlot = 2;

    static void Describe(engine::Fields<ATBaseMananger_HGSPB>& f);

    void InitTask() override;
    // What earlier visits left in the scene: the headscarf task's last item
    // once the fishing souvenir was taken.
    void CustomFunction();

    engine::Handle<AT_IssueTask_LS_HGSPB> ls_comp;
};
