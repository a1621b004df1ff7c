#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_MDC_LJS;

// The viewing platform's six plates (gameID 0), dealt out once per visit
// while their slot is unfinished. The panel opens at any time from the
// platform; the plates answer taps only from the giver's trigger until the
// solution or a time-out. A solve by taps completes the task at once; a skip
// by rewarded ad puts the plates home and completes it after the success
// pop-up.
class TC_Game0_GJT_LJS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_GJT_LJS>& f);

    TC_Game0_GJT_LJS();

    static constexpr float kRestScale = 1.05f;

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;

    // The trigger: the plates answer taps and the skip shows.
    void OnTaskArmed(AT_TaskBase& task) override;
    // A time-out: the plates stop answering, a raised one comes down and the
    // skip goes.
    void OnTaskTimeOut() override;
    void Z_ClickPanZi(int index);
    // The plates put home and won after the success pop-up.
    void SkipGame() override;

    engine::Handle<::ElementContent> elementContent_guanjingtai;
    std::vector<engine::Handle<engine::Node>> sixTran;       // index = plate
    std::vector<engine::Handle<engine::Button>> sixButtons;  // index = plate
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_MDC_LJS> aT_IssueTask_MDC_LJS;

    std::vector<engine::Vec3> sixPos;  // home positions, recorded at level load
    bool alreadyOneOnChecked = false;
    int alreadyOnCheckedIndex = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // Solved by taps or timed out while the ad played: nothing left to skip.
    bool CanSkip() const override;

private:
    void SetPlatesInteractable(bool on);
};
