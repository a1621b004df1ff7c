#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_RCZB_TWG;
class AT_ClickDoor13_TWG;

// What the three rooms of the chain share: the skip offer while the room's
// stage is armed, the lose flow, the door that leads back into the room last
// closed, and the moves between rooms. A room is stage gameID - 1.
//
// Layout: moveButtons[i] moves by moveIndexes[i] rooms (Z_MoveLevel).
class TC_Game2_Room_TWG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_Room_TWG>& f);

    TC_Game2_Room_TWG();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void Z_MoveLevel(int index);
    void SkipGame() override = 0;
    virtual void GameAgain() = 0;
    virtual void CloseGame();

    int Stage() const { return gameID - 1; }
    bool IsArmed() const;

    engine::Handle<AT_IssueTask_RCZB_TWG> aT_IssueTask_RCZB_TWG;
    engine::Handle<AT_ClickDoor13_TWG> aT_ClickDoor13_TWG;
    engine::Handle<engine::Node> skipButton;
    std::vector<engine::Handle<engine::Button>> moveButtons;
    std::vector<int> moveIndexes;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return IsArmed(); }
    // Shows the skip offer while the stage is armed.
    void OfferSkipIfArmed();
    // The lose flow with this room's texts; the slot passed to the pop-ups
    // (-1: no bar countdown paused).
    void LoseFlow(int failTextID, int againTextID, int souID);
    // The opening between the base pop-in and the skip offer; false stops
    // the opening there (no skip offer).
    virtual bool OnOpening() { return true; }
    // The chain task's CompleteTask for this room's stage.
    void Win();
};
