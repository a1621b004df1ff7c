#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class SZ_AT05;
class SZ_TC_05_RotateModule;

// Panel 5 (gameID 5), the rotation puzzle: a row of knobs turning by one
// step a tap; knob 1 also turns knobs 0 and 2, knob 0 or 2 also turns knob
// 1. It is solved when a turn ends with every knob on its target. No loss
// inside; the slot's time-out closes it. The skip turns every knob to its
// target and wins.
class SZ_TC_05 : public BaseGamePanel {
public:
    static void Describe(engine::Fields<SZ_TC_05>& f);

    SZ_TC_05();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void AttachTask(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    // The knobs that turn with knob `moduleid`.
    static std::vector<int> LinkedKnobs(int moduleid);
    void FollowRotate(int moduleid);
    void GameCompelted();
    void FlashJumpButton(bool isshow);
    SZ_TC_05_RotateModule* Knob(int id) const;

    std::vector<engine::Handle<SZ_TC_05_RotateModule>> RotateModules;
    std::vector<int> startIndex;
    std::vector<int> currectIndex;
    int perRotateVlaue = 90;
    engine::Handle<engine::Button> jumpGameButton;
    bool isCanRotate = true;  // no turn runs
    bool isGameOver = false;  // solved (or skipped)

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override;
    bool CanSkip() const override;

private:
    void InitModules();
    void Win();

    engine::Handle<SZ_AT05> _at05;
};
