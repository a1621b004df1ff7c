#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/EMS/ElephantType.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_ZQY_EMS;

// The elephant swap (gameID 3): a row of seven places, three elephants
// facing forward, an empty place, three facing backward. An elephant moves
// only the way it faces, one place onto the empty one or two by jumping a
// neighbour. Swapping the groups wins; a row where nothing can move loses.
class TC_Game3_ZuoQuoYan_EMS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_ZuoQuoYan_EMS>& f);

    TC_Game3_ZuoQuoYan_EMS();

    static constexpr int kPlaces = 7;
    static constexpr int kLoseTextID = 220;
    static constexpr int kAgainTextID = 219;
    using Row = std::array<ElephantType, kPlaces>;
    static constexpr Row kStartRow{ElephantType::DIR_F, ElephantType::DIR_F, ElephantType::DIR_F,
                                   ElephantType::NONE,  ElephantType::DIR_A, ElephantType::DIR_A,
                                   ElephantType::DIR_A};
    static constexpr Row kGoalRow{ElephantType::DIR_A, ElephantType::DIR_A, ElephantType::DIR_A,
                                  ElephantType::NONE,  ElephantType::DIR_F, ElephantType::DIR_F,
                                  ElephantType::DIR_F};

    // Where the elephant on `place` of `row` moves, -1 when it cannot.
    static int MoveTarget(const Row& row, int place);
    // Some elephant of `row` can move.
    static bool HasMove(const Row& row);

    void OpenGameWindow(std::function<void()> action) override;
    void InitPanel() override;

    // The tap on button `clickItemIndex`.
    void ClickAchieveItem(int clickItemIndex);
    void CheckResult();
    void CheckFail();
    void ReStartGame();
    // The goal row shown and the game won.
    void SkipGame() override;

    // One button per starting place; entry 3 stands for the empty place.
    std::vector<engine::Handle<engine::Node>> elephants;
    engine::Handle<AT_IssueTask_ZQY_EMS> taskComp;
    engine::Handle<engine::Node> skip_Button;
    std::vector<engine::Vec3> positions;  // each place's local position
    Row types = kStartRow;
    std::array<int, kPlaces> places{0, 1, 2, 3, 4, 5, 6};  // each button's place
    bool isGameOver = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip_Button.Get(); }
    bool CanSkip() const override { return !TaskOver(); }

private:
    void PutButton(int button, int place);
    // Each button on `place(button)`, the row as `row`.
    template <class PlaceOf>
    void Arrange(const Row& row, PlaceOf place);
    void SetButtonsInteractable(bool on);
    void OpenWin();
};
