#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The window cleaner: five times he moves to his next place and names the
// pane to wipe (by its clock direction); a tap on that pane brings the next
// line, five right taps complete the task, a wrong one loses with a retry
// from the first line. The close-up panel tc that holds the window cannot
// be closed from the win until the souvenir is taken.
class AT_IssueTask_SHCQ_SH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SHCQ_SH>& f);

    static constexpr int kLines = 5;
    static constexpr int kFirstLine = 1530;
    static constexpr int kAgainText = 1535;
    static constexpr int kFailText = 1536;

    // The side of line `count` (0-based): right for lines 1 to 3, else left.
    static ChatOffset SideOf(int count);

    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskGot() override;
    // The base time-out; the skip goes and the panel may close.
    void TaskTimeOut() override;
    void personMove();
    void ShowDialog();
    void IsGameOver(int index);
    void GameAgain();
    void CloseGame();
    void OnClickSkipButton();
    void SkipGame();

    engine::Handle<engine::Node> skipBtn;
    std::vector<engine::Handle<engine::Node>> pos;
    engine::Handle<BaseGamePanel> tc;
    std::vector<std::string> dialogs{"我擦好了这一块，请你擦十二点钟方向的那块。",
                                     "擦好了，请擦八点钟方向的。", "请擦四点钟方向的。",
                                     "请擦十点钟方向的。", "最后一块，十一点钟方向。"};
    std::array<int, kLines> currentIndex{0, 8, 4, 10, 11};
    int count = 0;

private:
    void SetCloseShown(bool shown);
    void HidePanes();
    void ShowLine(ChatOffset side);
};
