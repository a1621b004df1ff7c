#pragma once

#include <vector>

#include "cities/YN/TC_GamePanel_YN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class AT_IssueTask_MYXJ_YN;

// The ring switches (gameID 0): five switches, each of two buttons, fill
// fourteen rings; each switch is pressed once, in any order, and the fifth
// wins. While rings fill (0.5 s) no button takes a press. It cannot be
// lost; presses count only while the task runs.
class TC_Game0_MYXJ_YN : public TC_GamePanel_YN {
public:
    static void Describe(engine::Fields<TC_Game0_MYXJ_YN>& f);

    static constexpr int kSwitches = 5;
    static constexpr int kRings = 14;
    static constexpr float kFillSeconds = 0.5f;

    // The rings of switch `index` (empty for any other index).
    static const std::vector<int>& RingsOf(int index);

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> closeAction) override;

    // A press of switch `index`.
    void Click(int index);
    bool IsWin() const;
    void StopClick();
    void StartClick();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_MYXJ_YN> aT_IssueTask_MYXJ_YN;
    std::vector<engine::Handle<engine::Image>> qvanImages;
    std::vector<engine::Handle<engine::Button>> buttonsUp;
    std::vector<engine::Handle<engine::Button>> buttonsDown;
    std::vector<engine::Handle<engine::Button>> allButtons;
    std::vector<int> isWin{1, 1, 1, 1, 1};  // 1 until switch i is pressed

protected:
    AT_PanelTask_YN* GameTask() const override;

private:
    // The rings filled to 1, then `then`.
    void Fill(const std::vector<int>& rings, std::function<void()> then);
    void SwitchOff(int index);
    // The success pop-up; its end completes the task and closes the panel.
    void Win(bool skipped);
};
