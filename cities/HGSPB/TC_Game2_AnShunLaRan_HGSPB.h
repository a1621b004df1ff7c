#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_ASLR_HGSPB;

// The wax-dyeing game (gameID 2): a pile of pattern pieces, the last child
// of `content` on top. The player picks up the top piece and sends it to one
// of three targets; the piece's index decides the right one, where it lands
// on its own outline. A wrong target loses (failure 913, try-again 912; a
// retry restores the whole pile). The last piece placed shows `phone`, the
// finished cloth, which holds the task's item.
class TC_Game2_AnShunLaRan_HGSPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_AnShunLaRan_HGSPB>& f);

    TC_Game2_AnShunLaRan_HGSPB();

    static constexpr engine::Vec3 kPileSpot{-214, -39, 0};
    static constexpr float kPickedScale = 0.8f;
    static constexpr float kPlacedScale = 0.5f;
    static constexpr int kFailTextID = 913;
    static constexpr int kAgainTextID = 912;

    // The level load hands the task in.
    void AttachTask(AT_TaskBase& task) override;
    void InitPanel() override;

    void SeleteItem();
    void MoveToTarget(int targetNum);
    // The pile laid out and won.
    void SkipGame() override;
    // Every piece on its outline, every outline hidden; completes nothing.
    void AutoFindHole();

    int PieceCount() const;
    engine::Node* Piece(int index) const;
    engine::Node* Outline(int index) const;

    engine::Handle<engine::Button> selete_btn;
    engine::Handle<engine::Button> target_btn1;
    engine::Handle<engine::Button> target_btn2;
    engine::Handle<engine::Button> target_btn3;
    engine::Handle<engine::Node> content;   // the pieces
    engine::Handle<engine::Node> content1;  // the outlines, one per piece
    engine::Handle<engine::Node> phone;
    engine::Handle<engine::Node> skip_button;
    std::vector<int> targets1;
    std::vector<int> targets2;
    std::vector<int> targets3;
    int select_idx = -1;  // the piece on top; -1 once all are placed
    bool isOver = false;
    engine::Handle<AT_IssueTask_ASLR_HGSPB> taskComp;
    bool isSeleted = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_button.Get(); }
    // An ad that ends after the game was given up or the task ended changes nothing.
    bool CanSkip() const override { return !Inert(); }

private:
    const std::vector<int>* Targets(int targetNum) const;
    void SetScale(engine::Node* piece, float s);
    void Retry();
    void GiveUp();
    // No input: over, losing (its pop-ups open), or the task has ended.
    bool Inert() const;
    bool losing_ = false;
};
