#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_SCBGL_HZ;
class TCSup_Game4_3_SCBGL_HZ;

// Stage 3 of the chain (panel 6): the big button launches the four
// waiting crystals onto lines 0 to 3, the last waiting first; each crystal
// tapped comes back to a resting place and waits again (the last recalled
// goes out first). Each tag on its own line wins; the stairs open stage 4.
class TC_Game4_3_SCBGL_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_3_SCBGL_HZ>& f);

    static constexpr int kCrystals = 4;
    static constexpr float kLaunchGap = 0.75f;
    static constexpr int kNext = 7;

    void OnCreate() override;
    void Z_ClickBigButton();
    void ClickBigButton();
    void Z_ClickCrystal(int i, engine::Node* trans);
    void GameSuc();
    void Z_ClickStairs();
    // Every tag on its own line.
    bool Solved() const;

    engine::Handle<AT_TaskBase_SCBGL_HZ> aT_TaskBase_SCBGL_HZ;
    std::vector<engine::Handle<engine::Node>> crystalTran;
    std::vector<engine::Handle<engine::Button>> caystalButton;
    std::vector<engine::Handle<engine::Node>> linePos;
    std::vector<engine::Handle<engine::Node>> linePos_Back;
    std::vector<engine::Handle<TCSup_Game4_3_SCBGL_HZ>> tCSup;
    engine::Handle<engine::Image> bigButtonImg;
    engine::Handle<engine::Node> stairs;

    std::array<std::array<engine::Vec3, 3>, kCrystals> linePosV3{};
    std::array<engine::Vec3, kCrystals> linePosV3_Back{};
    std::vector<engine::Handle<engine::Node>> tempTran;  // a stack: the back is on top
    int clickCount = 0;
    int backCount = 0;

private:
    void SetCrystalButtons(bool on);
    engine::Button* ButtonOf(engine::Node* crystal) const;
};
