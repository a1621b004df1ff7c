#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_YKSPZ_AH;
class TC_Game14_YKSPZ_Leave_AH;

// The stacked tiles (panel 14): tile i is of kind i mod 3; an uncovered
// tile of the kind due next (0, 1, 2, 0, ...) is picked, every triple
// vanishes 0.5 s after its third tile; picking every tile, or a paid skip,
// completes the task.
class TC_Game14_YKSPZ_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game14_YKSPZ_AH>& f);

    TC_Game14_YKSPZ_AH();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnTaskArmed(AT_TaskBase& armed) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void InitGame();
    void ClickLeave(int tileId);
    void RemoveNode(int tileId);
    void ChangeBtnState(bool on);
    void GameAgain();

    std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>> leaves;
    engine::Handle<AT_IssueTask_YKSPZ_AH> task;
    engine::Handle<engine::Node> skipButton;
    int rightTimes = 0;
    int nowIndex = 0;
    std::vector<engine::Vec3> startPos;
    std::vector<std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>>> startList;
    std::vector<TC_Game14_YKSPZ_Leave_AH*> leaveList;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
};
