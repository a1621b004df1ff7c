#pragma once

#include <functional>
#include <vector>

#include "cities/LN/GamePanel_LN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class AT_IssueTask_ZSH_LN;
class AT_TaskItem_ZSH_LN;

// The swap puzzle (panel 1): pieces lie scrambled over as many places; two
// taps exchange two pieces' places, and the judging control (IsGameOver)
// wins when every piece lies in its own place. A loss only asks again: the
// pieces stay as they are. The arrangement and a selection last the visit.
class TC_Game2_ZSH_LN : public GamePanel_LN {
public:
    static void Describe(engine::Fields<TC_Game2_ZSH_LN>& f);

    static constexpr int kLossText = 2507;
    static constexpr int kRetryText = 2508;

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    // Bound to each piece's button.
    void Z_ClickBtn(AT_TaskItem_ZSH_LN* piece);
    // Bound in the scene to the judging control.
    void IsGameOver();
    void SkipGame() override;

    engine::Handle<AT_IssueTask_ZSH_LN> aT_IssueTask_ZSH_LN;
    std::vector<engine::Handle<AT_TaskItem_ZSH_LN>> aT_TaskItem_ZSH_LN;
    engine::Handle<engine::Node> kuang;
    engine::Handle<AT_TaskItem_ZSH_LN> lastBox;
    // The places' positions by place, sized to the pieces once.
    std::vector<engine::Vec3> pos;

protected:
    AT_IssueTask* Task() const override;
};
