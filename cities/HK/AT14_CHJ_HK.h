#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The fleeing figure (slot 14): item 0 must be caught six times. Each tap
// makes her say a line; 3.5 s later she fades, and 5 s after the tap she
// waits at the next of the places trans_Pos[0..4]. The sixth tap wins 3.5 s
// later. While she moves she cannot be tapped.
class AT14_CHJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT14_CHJ_HK>& f);

    static constexpr int kFirstText = 3031;
    static constexpr int kCatches = 6;
    static constexpr float kFadeAt = 3.5f;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kMoveAt = 5.0f;

    AT14_CHJ_HK();

    void TriggerTask() override;
    void ClickAchieveItem(int clickItemIndex) override;
    // Only her own look back; nothing of the frame's failure.
    void TaskManualFail() override;

    std::vector<engine::Handle<engine::Node>> trans_Pos;
    int nowClickIndex = -1;
    std::string deaufltChat;
    std::array<std::string, kCatches> canNotCatchStr;

private:
    void Reappear(int place);
};
