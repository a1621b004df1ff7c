#pragma once

#include <string>
#include <vector>

#include "cities/HGSPB/AT_TaskItem_HGSPB.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The visit-stage task: while its slot is open, each load of the level shows
// the next stage 0, 1, 2, 0, ... (kept as "gametimes" in the first city's
// record), and its item 6 can only be found at stage 2; before, it only
// speaks. Once the slot is done every visit shows stage 2.
class AT_IssueTask_YPXD_HGSPB : public AT_IssueTask {
public:
    static constexpr int kSlot = 11;
    static constexpr int kStageItem = 6;
    static constexpr int kLastStage = 2;
    static constexpr int kRecordCity = 0;  // the stage lives in the first city's record
    static constexpr const char* kKey = "gametimes";

    static void Describe(engine::Fields<AT_IssueTask_YPXD_HGSPB>& f);

    void OnStart() override;
    void ClickAchieveItem(int k) override;
    // The stored stage; 0 when the record or the member is absent or does
    // not parse.
    int GetJson(const std::string& key);
    // Stores the stage in the first city's record, every other member kept.
    void InitAndSendJson(const std::string& key, int value);

    std::vector<engine::Handle<engine::Node>> peanut6;  // the looks of stages 0, 1, 2
    engine::Handle<AT_TaskItem_HGSPB> itemComp;         // task item 6
    int currentTime = 0;                                // this visit's stage

private:
    void StartStage();
};
