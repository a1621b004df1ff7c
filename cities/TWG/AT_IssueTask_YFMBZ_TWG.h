#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The paper maker: two bamboo screens (items 0-1) and three pestle tubs
// (items 2 and up); `showObj` appears once the task is complete.
class AT_IssueTask_YFMBZ_TWG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YFMBZ_TWG>& f);

    // Texts 618 to 620.
    AT_IssueTask_YFMBZ_TWG();

    void InitTask() override;
    void CompleteTask(engine::Vec3 position) override;

    int zulian = 0;
    int chuntong = 0;
    engine::Handle<engine::Node> showObj;

protected:
    int& Counter(int k) override { return k == 0 ? zulian : chuntong; }
    int CounterOfItem(int itemIndex) const override;
};
