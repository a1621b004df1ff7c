#pragma once

#include "cities/SH/AT_PanelIssueTask_SH.h"
#include "engine/content/FieldKinds.h"

// The giver of the phone keypad (panel 1); the request names the number.
class AT_IssueTask_SHRX_SH : public AT_PanelIssueTask_SH {
public:
    static void Describe(engine::Fields<AT_IssueTask_SHRX_SH>& f);

    static constexpr int kGameID = 1;

    static constexpr int kBubbleLine = 7;

    AT_IssueTask_SHRX_SH() : AT_PanelIssueTask_SH(kGameID) {}

protected:
    // The request's bubble breaks its lines every 7 characters.
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;
};
