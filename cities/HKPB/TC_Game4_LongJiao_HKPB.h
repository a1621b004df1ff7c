#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_Issue_LJ_HKPB;
class Game4_Item_HKPB;

// The path puzzle (gameID 4): a grid of 42 cells, six a row, with five
// pairs of coloured end points. A path starts at an end point and grows
// through free neighbouring cells; it closes at the other end point of its
// colour. Tapping a drawn cell cuts its path back to the cell before; the
// end point a path starts from restarts it. Paths covering all 42 cells
// when one closes win (the panel closes, the task completes). No loss.
class TC_Game4_LongJiao_HKPB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_LongJiao_HKPB>& f);

    static constexpr int kCells = 42;
    static constexpr int kNone = -100;
    // The starting colours (0 free, 1 to 5 an end point) and the solved
    // picture the ad skip shows, index = row * 6 + column.
    static const std::array<int, kCells> data;
    static const std::array<int, kCells> completeData;

    void InitPanel() override;
    void OnTaskArmed(AT_TaskBase& task) override;
    void InitData();
    // A cell's tap; `type` is its colour at the tap.
    void ClickBlockOfIndex(int type, int idx);
    bool CheckIsNearby(const Game4_Item_HKPB& cell) const;
    void CheckResult();
    void SeeAdCallBack(bool ok);
    void SkipGame() override { SeeAdCallBack(true); }

    engine::Handle<engine::Node> btn_parent;
    std::map<int, std::vector<int>> color_dics;
    int seletectType = 0;
    int selectedIdx = kNone;
    engine::Handle<engine::Image> tips_img;
    std::vector<engine::SpritePtr> tips_sps;
    engine::Handle<AT_Issue_LJ_HKPB> taskComp;
    engine::Handle<engine::Node> skip_btn;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_btn.Get(); }
    bool CanSkip() const override { return !won_ && BaseGamePanel::CanSkip(); }

private:
    Game4_Item_HKPB* Cell(int idx) const;
    void Select(int type, int idx);
    // The end point `cell` of colour `type` lit, coloured, and the path
    // drawn from it.
    void StartAt(Game4_Item_HKPB& cell, int type, int idx);
    void Win();

    bool won_ = false;
};
