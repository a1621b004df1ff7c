#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

// The locked chest (slot 12, no giver): tapping it opens the four-digit lock
// panel; the solved lock opens the chest and shows the souvenir. A visit
// after the souvenir was taken shows only the open chest, not tappable.
//
// Layout: baoxiang [0] closed, [1] open, [2] shown with the open chest (and
// alone once the slot is finished); elementContent_baoxiang[0] is the tap
// target.
class AT_TaskBase_SFGX_DH : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_SFGX_DH>& f);

    static constexpr int kSlot = 12;
    static constexpr int kLockGameID = 6;

    void OnStart() override;

    // The lock is solved: the chest opens with the souvenir.
    void OpenBaoXiang();

    std::vector<engine::Handle<::ElementContent>> elementContent_baoxiang;
    std::vector<engine::Handle<engine::Node>> baoxiang;

private:
    void OpenLock();
    void ShowLook(int look, bool shown);
    void SetChestBox(bool on);
};
