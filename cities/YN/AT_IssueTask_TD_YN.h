#pragma once

#include "cities/YN/AT_PanelTask_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// The tower lights' giver. Once given, the tower in the place (`trigger`)
// opens panel 4 and switches its lights on (the panel's OnTaskArmed). The
// accepted flag is never cleared; a time-out stops the lights, closes the
// panel and takes the tower's tap away.
class AT_IssueTask_TD_YN : public AT_PanelTask_YN {
public:
    static void Describe(engine::Fields<AT_IssueTask_TD_YN>& f);

    static constexpr int kGameID = 4;

    // After the items, the tower's tap that opens the panel.
    void InitATItem() override;
    void ClickTrigger();
    void TaskTimeOut() override;
    // The tower no longer opens the panel.
    void RemoveTrigger();

    engine::Handle<::ElementContent> trigger;
};
