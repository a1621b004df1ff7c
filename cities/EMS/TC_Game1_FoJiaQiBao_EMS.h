#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FJQB_EMS;

// The bead ring (gameID 1): four numbered beads in five holes, four on a
// ring and one in the centre. A tapped bead moves into the empty hole when
// it may: any bead drops into an empty centre, the centre bead goes to the
// empty ring hole, a ring bead only to a neighbouring ring hole. Solved when
// ring holes 0..3 hold beads 1..4; then the compartment in the scene opens.
class TC_Game1_FoJiaQiBao_EMS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game1_FoJiaQiBao_EMS>& f);

    static constexpr int kHoles = 5;
    static constexpr int kCentre = 4;
    static constexpr int kRing = 4;
    static constexpr float kMoveSeconds = 0.4f;
    static constexpr float kOpenDelay = 0.5f;
    // Bead k starts in hole k; its number is the starting hole's entry, its
    // home the hole before that number.
    static constexpr std::array<int, kHoles> kStartPoss{3, 4, 2, 1, 0};

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;

    void MoveBead(int idx);
    void MoveAction(engine::Node* bead, engine::Vec3 localPos);
    void CheckResult();
    // The beads home and the ring solved.
    void SkipGame() override;
    // Every bead at once on its home hole.
    void AutoFindHole();

    // The hole bead `bead` would move to from the current layout, or -1 when
    // it may not move.
    int TargetHole(int bead) const;

    std::vector<engine::Handle<engine::Node>> holes;    // 0..3 the ring in order, 4 the centre
    std::vector<engine::Handle<engine::Button>> beads;  // bead k starts in hole k
    engine::Handle<AT_IssueTask_FJQB_EMS> taskComp;
    engine::Handle<engine::Node> skip_Button;
    std::array<int, kHoles> poss = kStartPoss;    // the number of the bead in each hole, 0 empty
    std::array<int, kRing> beadHole{0, 1, 2, 3};  // the hole of each bead
    bool isCanOperate = true;                     // no bead is moving
    bool isOne = false;                           // the solution was handled

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_Button.Get(); }
    bool CanSkip() const override { return !isOne; }

private:
    void Solved();
    // The compartment opened over the souvenir.
    void OpenCompartment();
    engine::Node* Bead(int k) const;
    engine::Node* Hole(int h) const;
};
