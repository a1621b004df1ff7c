#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_THYW_TWG;

// The clock (gameID 5): each tap turns a hand a twelfth of a turn; eight
// o'clock closes the panel and makes the task's water spray. It starts at a
// random time (never at eight on the hour hand) and is scrambled again after
// every solution; the counts are kept for the visit. No timer, no failure.
class TC_Game4_THYW_TWG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_THYW_TWG>& f);

    static constexpr float kTurnSeconds = 1;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void RandStartPos();
    void ClickSZ();
    void ClickFZ();
    void IsGameOver();
    void ChangeBtnState(bool) {}

    bool IsOpen() const override { return open_; }

    engine::Handle<engine::Button> sz_Btn;  // hour hand
    engine::Handle<engine::Button> fz_Btn;  // minute hand
    engine::Handle<AT_IssueTask_THYW_TWG> aT_IssueTask_THYW_TWG;
    int szCount = 0;
    int fzCount = 0;
    engine::Vec3 szMoveEndPos;
    engine::Vec3 fzMoveEndPos;
    engine::Vec3 AddAngle{0, 0, -30};

private:
    void Turn(engine::Button* hand, int& steps, engine::Vec3& target);

    bool open_ = false;
    // Solved and not yet scrambled again: the second hand's arrival must not
    // solve the same setting twice.
    bool solved_ = false;
};
