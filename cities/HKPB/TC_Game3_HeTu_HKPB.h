#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_HT_HKPB;
class Game3_Block_Item_HKPB;

// The wall-pattern puzzle (gameID 3): four patterns of three states each
// draw their blocks on a grid of 81; a tap turns a pattern to its next
// state, and all four at state 0 show the finished picture and win. The
// wall is mixed once, at the first opening (no pattern at state 0); it
// answers taps once the task is accepted. Solved, the panel cannot close
// until the souvenir is taken. There is no loss.
class TC_Game3_HeTu_HKPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_HeTu_HKPB>& f);

    static constexpr int kPatterns = 4;
    static constexpr int kStates = 3;
    static constexpr int kBlocks = 81;
    // The blocks pattern i draws in state s: kBlocksList[i * 3 + s]; the
    // four state-0 lists together cover the grid.
    static const std::array<std::vector<int>, 12> kBlocksList;

    void InitPanel() override;
    void OnTaskArmed(AT_TaskBase& task) override;
    // The task closed: no more taps, and a panel locked on a win it no
    // longer gets may close.
    void OnTaskTimeOut() override;
    // The task's acceptance: taps answer, the skip shows.
    void TriggerGameStart(AT_Issue_HT_HKPB& comp);
    // Pattern i tapped.
    void ClickPattern(int i);
    void UpdateView(int idx);
    void CheckResult();
    void SeeAdCallBack(bool ok);
    void SkipGame() override { SeeAdCallBack(true); }

    engine::Handle<engine::Node> wall_patterns;
    std::vector<engine::SpritePtr> sprites;
    engine::Handle<engine::Node> content;
    std::vector<int> pattern_idxs;
    engine::Handle<AT_Issue_HT_HKPB> taskComp;
    engine::Handle<engine::Node> skip_btn;
    bool isOver = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !isOver && BaseGamePanel::CanSkip(); }

private:
    Game3_Block_Item_HKPB* Block(int index) const;
    engine::Node* Pattern(int i) const;
    void ShowPattern(int i, int state);
    // Pattern `pattern` starts or stops drawing its blocks of `state`.
    void Draw(int pattern, int state, bool shown);
    // Solved: no more taps, the close locked, the success pop-up.
    void Win();
};
