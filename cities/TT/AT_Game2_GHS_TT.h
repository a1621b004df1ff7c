#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskItem.h"

class AT_BaseTask_GHS_TT;

// The stone ring (gameID 2): six stones on six places round a centre. A
// tapped stone steps into the free centre; the centre stone steps back to
// the free place; with the centre taken, a ring stone steps to a free
// neighbouring place (the next one first), or stays. Each step takes 0.4 s
// and taps wait for it. Solved when stone k lies on place k with the centre
// free; then the success pop-up, and the souvenir shows in the scene. The
// deal keeps stone 0 home and shuffles the others; it lasts for the visit.
// A finished slot leaves the stones at rest.
//
// Layout: stones[k]'s authored local position is place k; the centre is
// kCentre in the same space.
class AT_Game2_GHS_TT : public BaseGamePanel {
public:
    static void Describe(engine::Fields<AT_Game2_GHS_TT>& f);

    AT_Game2_GHS_TT();

    static constexpr int kStones = 6;
    static constexpr engine::Vec3 kCentre{34, -156, 0};
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr int kSlot = 6;

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;

    void ClickStoneOfIndex(int stone);
    void MoveAction(engine::Node* stone, engine::Vec3 position);
    void CheckResult();
    // Every stone home and solved.
    void SkipGame() override;
    // Every stone at once on its own place.
    void AutoFindHole();

    // The place stone k lies on; -1 in the centre.
    int PlaceOf(int stone) const;

    std::vector<engine::Handle<engine::Button>> stones;  // stone k's home is place k
    engine::Handle<engine::Node> skip_button;
    engine::Handle<AT_BaseTask_GHS_TT> taskComp;
    std::vector<engine::Handle<AT_TaskItem>> taskItems;
    // Solved, skipped or finished before; until the level's data is in too.
    bool isCompleted = true;
    std::vector<engine::Vec3> poss;  // place -> local position
    std::vector<int> stroageOfIdxs;  // place -> stone on it, -1 free
    bool isCanOperate = true;        // no stone is moving
    int centerIdx = -1;              // the stone in the centre, -1 free

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_button.Get(); }
    // Solved by taps while the ad played: nothing left to skip.
    bool CanSkip() const override { return !isCompleted; }

private:
    void SetUp();
    void Solved();
    int FreePlace() const;
    engine::Node* Stone(int k) const;
};
