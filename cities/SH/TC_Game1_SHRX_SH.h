#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_SHRX_SH;

// Panel 1, a phone keypad: digit keys type (at most as many digits as the
// number has), a delete key drops the last one, the call key checks the
// number: right completes the task and closes the panel, wrong loses with
// a retry (an empty display) or gives up. The typed digits stay over
// closings.
class TC_Game1_SHRX_SH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_SHRX_SH>& f);

    static constexpr int kFailText = 1523;
    static constexpr int kAgainText = 1524;
    static constexpr const char* kNumber = "53916027";

    TC_Game1_SHRX_SH();

    void OpenGameWindow(std::function<void()> action) override;
    void ClickBtn(int index);
    void ClcikExit();
    // The call key.
    void IsGameOver();
    void Again();
    void Close();
    void SkipGame() override;
    void OnTaskTimeOut() override;

    std::vector<engine::Handle<engine::Button>> btns;
    engine::Handle<engine::Text> txt;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::Button> skipBtn;
    engine::Handle<AT_IssueTask_SHRX_SH> aT_IssueTask_SHRX_SH;
    std::string phone;
    std::string currentIndex = kNumber;
    bool isAdd = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override;

private:
    void Show();
};
