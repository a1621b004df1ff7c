#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Task10_XDMT_HRB;
class TC_Game2_Tu_HRB;

// The picture swap (slot 10, no giver): nine pieces of a picture dealt out
// once a visit, the last piece always wrong; the player swaps two at a time
// until piece k shows picture k. The win closes the panel and shows the
// task's souvenir in the scene. No failure and no limit; a rewarded ad lays
// the picture whole.
//
// Layout: pintus the pieces in board order; sprite[k] the picture of piece k.
class TC_Game2_SDMT_HRB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_SDMT_HRB>& f);

    TC_Game2_SDMT_HRB();

    static constexpr int kSlot = 10;
    static constexpr int kPieces = 9;
    // The piece the deal never moves: the last position starts with it.
    static constexpr int kLastDealt = 6;

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;
    void Click(TC_Game2_Tu_HRB* piece);
    // The picture laid whole and won.
    void SkipGame() override;

    bool IsSolved() const { return solved_; }

    std::vector<engine::Handle<TC_Game2_Tu_HRB>> pintus;
    std::vector<engine::SpritePtr> sprite;
    engine::Handle<AT_Task10_XDMT_HRB> aT_Task10_XDMT_HRB;
    engine::Handle<engine::Node> btn_Adv;

    // The deal: positions 0-7 draw from these, position 8 gets picture 6.
    std::vector<int> indexList{0, 1, 2, 3, 4, 5, 8, 7};
    engine::Handle<TC_Game2_Tu_HRB> temp;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return btn_Adv.Get(); }
    bool CanSkip() const override { return !solved_; }

private:
    engine::SpritePtr Picture(int n) const;
    bool Whole() const;
    // The success pop-up, then the panel closes and the souvenir shows.
    void Win();

    bool solved_ = false;
};
