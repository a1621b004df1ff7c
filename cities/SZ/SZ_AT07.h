#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

// The number box: the door opens panel 7 at any time; once the task is
// given its box opens the four-digit number window. The right code
// completes the task, a wrong one fails it with no retry. From the
// completion to the taking of the souvenir panel 7 cannot be closed.
class SZ_AT07 : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<SZ_AT07>& f);

    static constexpr int kGameID = 7;

    SZ_AT07();

    void OnCreate() override;
    void CompleteTask(engine::Vec3 position) override;
    void EnterTC();
    // Done and its souvenir taken, or neither: panel 7 may close.
    bool CheckingIsCanCloseTC() const { return _isTaskCompleted == isTaskGet; }
    bool IsTaskCompleted() const { return _isTaskCompleted; }

    engine::Handle<::ElementContent> DoorCliclElementContent;
    std::string currectVlaue;  // the code, its digits in order

protected:
    bool ClaimTriggerSlot() override;
    void BeforeReplayChat(ATTriggerChatModel& bubble) override;

private:
    bool _isTaskCompleted = false;
};
