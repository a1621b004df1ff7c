#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The sedan-chair giver: four materials, one item each, counted in the
// request. Once its souvenir is taken the chair stands in the scene, and
// later visits show it from the start.
class AT_IssueTask_HGQ_EMS : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HGQ_EMS>& f);

    static constexpr int kSlot = 1;

    // Texts 202 to 206; item k is material k (bamboo, rope, pillow, cloth).
    AT_IssueTask_HGQ_EMS();

    void OnStart() override;
    void TaskGot() override;

    engine::Handle<engine::Node> huaganqiao;
    int bamboo = 0;
    int rope = 0;
    int pillow = 0;
    int cloth = 0;

protected:
    int& Counter(int k) override;
    void ShowChair();
    // The request stands where the task's own offset puts it.
    ChatOffset TriggerChatOffset() const override { return chatOffset; }
};
