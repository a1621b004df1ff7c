#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
}

class AT_IssueTask_XZSJQ_AH;
class TC_Game13_XZSJQ2_AH;

// The pieces' first stage (panel 13): its buttons, locked until the task is
// given, each open the second stage's window. The task's end locks both
// stages and closes the window.
class TC_Game13_XZSJQ_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game13_XZSJQ_AH>& f);

    TC_Game13_XZSJQ_AH();

    void OnCreate() override;
    // Given: both stages set up.
    void OnTaskArmed(AT_TaskBase& armed) override;
    // Ended (completed, failed or timed out): both stages locked.
    void OnTaskTimeOut() override;

    void InitGame();
    void ClickTele(int index);
    void ChangeBtnState(bool on);

    std::vector<engine::Handle<engine::Button>> teleBtns;
    engine::Handle<TC_Game13_XZSJQ2_AH> panel2;
    engine::Handle<AT_IssueTask_XZSJQ_AH> task;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    bool bound_ = false;
};
