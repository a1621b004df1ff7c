#pragma once

#include "cities/BJ/AT_PanelGameTask_BJ.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"

class TC_Game1_NC_BJ;

// The stadium race's giver (slot 12): the request presents the race panel's
// bubbles (gameID 1, opened by the ticket machine).
class AT_IssueTask_ZLYYY_BJ : public AT_PanelGameTask_BJ {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZLYYY_BJ>& f);

    engine::Handle<TC_Game1_NC_BJ> tC_Game1_NC_BJ;

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    BaseGamePanel* GamePanel() const override;
    void OnArmed() override;
    void OnPanelTimeOut() override;
};
