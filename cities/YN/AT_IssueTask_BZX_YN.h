#pragma once

#include <functional>

#include "cities/YN/AT_PanelTask_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

class ATTriggerChatModel;

// The memory floor's giver (slot 0). Its request bubble's end starts the
// light show in panel 3 (the panel's OnTaskArmed). OpenDoor, bound in the
// scene to the giver's tap and to `trigger`, opens the floor: so the panel is
// open when the bubble ends. A time-out stops the show and closes the panel.
class AT_IssueTask_BZX_YN : public AT_PanelTask_YN {
public:
    static void Describe(engine::Fields<AT_IssueTask_BZX_YN>& f);

    static constexpr int kSlot = 0;
    static constexpr int kGameID = 3;

    // Opens panel 3 while the task runs, and on visits after its souvenir was
    // taken (the finished floor); not before the task is given, nor once it
    // has ended this visit, when the giver's tap is for its reward.
    void OpenDoor();
    // The slot-0 hook: a finished slot shows the finished floor.
    void InitBZX();
    void TaskTimeOut() override;

    // The finished floor's look, handed in by the panel.
    void SetFinishedLook(std::function<void()> look) { finishedLook_ = std::move(look); }

    engine::Handle<::ElementContent> trigger;  // the floor's door in the place

protected:
    void AfterTriggerChat(ATTriggerChatModel* bubble) override;

private:
    bool SlotFinished() const;

    std::function<void()> finishedLook_;
};
