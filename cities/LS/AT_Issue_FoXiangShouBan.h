#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class TC_Game0_FXSB_LS;

// The Buddha's hand's lock: once given, the entry opens the four-digit lock
// (panel 0) until the task completes or times out.
class AT_Issue_FoXiangShouBan : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Issue_FoXiangShouBan>& f);

    static constexpr int kGameID = 0;

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;

    engine::Handle<::ElementContent> entry;
    engine::Handle<TC_Game0_FXSB_LS> tc_comp;

private:
    void EntryLive(bool live);
};
