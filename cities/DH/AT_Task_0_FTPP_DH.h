#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class NormalChatModel;

// The task whose refusal the third visit's guide shows: before the guide's
// visits are over its giver says the guide's line once per scene instead of
// the ordinary refusal.
class AT_Task_0_FTPP_DH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_0_FTPP_DH>& f);

    static constexpr int kGuideLineText = 30074;
    static constexpr float kGuideLineHold = 10.0f;
    static constexpr float kBubbleHold = 3.0f;
    static constexpr int kGuideLineColor = 2;

    void LimitTriggerShowStr() override;
    // The guide returns the held bubble early.
    void HideChat();

    engine::Handle<NormalChatModel> normalChatModel;  // the bubble on show, if any

private:
    void ShowGuideLine();
};
