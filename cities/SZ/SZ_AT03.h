#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The path puzzle's giver, present only once slot 8's souvenir has been
// taken. The grant clears the board; panel 3 opens when the request has
// been said, and a later tap opens it again while the request replays. A
// loss offers a retry that starts afresh from the request.
class SZ_AT03 : public AT_IssueTask {
public:
    static void Describe(engine::Fields<SZ_AT03>& f);

    static constexpr int kGameID = 3;
    static constexpr int kFailTextID = 1301;
    static constexpr int kUnlockSlot = 8;  // whose souvenir brings the giver

    void TaskTimeOut() override;
    void EnterPanel();
    void TaskFailureDotings();
    // The giver shown only when slot 8's souvenir was taken (read at load).
    void InitTriggerShow();

    engine::Handle<BaseGamePanel> Tc03;

protected:
    void OnTriggerGranted() override;
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;
};
