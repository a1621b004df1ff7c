#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_PanelGameTask.h"

class SZ_OverlayWindow;

// The value guess. The giver says nothing: its tap opens the guessing window
// (granted a slot the first time), and the giver cannot be tapped while the
// window is open. A separate door opens the viewing panel 2 at any time,
// whose close is locked from the completion to the taking of the souvenir.
// A loss offers a retry that starts the play afresh.
class SZ_AT02 : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<SZ_AT02>& f);

    static constexpr int kViewGameID = 2;
    static constexpr int kFailTextID = 1300;

    SZ_AT02();

    void OnCreate() override;
    void ClickTriggerEle() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    void Btn_OpenTheDoor();
    // The giver and its mark holder tappable or not.
    void SetTriggerState(bool turn);
    void TaskFailureDotings();
    // Done and its souvenir taken, or neither: panel 2 may close.
    bool CheckingIsCanCloseTC() const { return _isTaskCompleted == isTaskGet; }
    bool IsTaskCompleted() const { return _isTaskCompleted; }

    engine::Handle<::ElementContent> _doorEntry;
    engine::Handle<SZ_OverlayWindow> ChooseValuePanel;

private:
    bool _isTaskCompleted = false;
};
