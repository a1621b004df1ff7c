#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TriggerElement.h"

class AT_IssueTask_RCZB_TWG;

// A giver of the three-room chain. Its stage's success turns it to the done
// mark without a reward bubble: the next tap says thanks, offers the next
// stage and, 3.5 s later, leads into room nextSceneIndex in place of lastTC.
class AT_TriggerElement_RCZB_TWG : public AT_TriggerElement {
public:
    static void Describe(engine::Fields<AT_TriggerElement_RCZB_TWG>& f);

    static constexpr float kLeadSeconds = 3.5f;
    static constexpr int kFailTextID = 622;

    void TaskEnd(bool isSuc, std::string failStr) override;

    int nextSceneIndex = 0;
    engine::Handle<BaseGamePanel> lastTC;
    engine::Handle<AT_IssueTask_RCZB_TWG> aT_IssueTask_RCZB_TWG;
    std::string endStr;  // authored, not read

private:
    void ClickThanks();
};
