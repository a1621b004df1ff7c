#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_XXBH_HB;
class Game2_XXBX_HB_Grid;

// Panel 2, the colour and shape swap grid: shuffled at the first opening of
// a visit; select a tile, then tap one of the same colour or the same shape
// and the two swap places. Every tile home shows the souvenir in the scene.
// No failure; the paid skip puts every tile home.
class Game2_XXBX_HB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game2_XXBX_HB>& f);

    static constexpr float kTipsDelay = 0.35f;

    // A draw from 0 to n - 1.
    using Draw = std::function<int(int n)>;
    // The places of n tiles after the shuffle: n times, tile 0 and a tile
    // drawn from 0 to n - 2 swap places (the last tile never moves).
    static std::vector<int> Shuffled(int n, const Draw& draw);

    Game2_XXBX_HB();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    void UpsetOrdor();
    // Whether every tile takes taps.
    void ChangeAllBtns(bool open);
    // The tap on tile `id`.
    void ClickImgs(int id);
    void IsWin();

    std::vector<engine::Handle<Game2_XXBX_HB_Grid>> allGrids;
    std::vector<engine::Handle<engine::Image>> allBtns;  // tile i's tap surface
    std::vector<engine::Handle<engine::Node>> allPos;
    engine::Handle<engine::Node> flashBordor;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<engine::Node> tips;
    engine::Handle<AT_TaskBase_XXBH_HB> aT_TaskBase_XXBH_HB;

    bool isTriggerTask = true;  // the grid is not won yet
    bool isUpset = false;       // shuffled in this visit
    int selectedId = -1;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    Game2_XXBX_HB_Grid* Tile(int i) const;
    void Swap(Game2_XXBX_HB_Grid& a, Game2_XXBX_HB_Grid& b);

    bool won_ = false;  // the success is under way
};
