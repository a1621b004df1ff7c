#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

// The pagoda door in the scene and the rotating-tile jigsaw (gameID 3) that
// can open it. The door part runs whether or not the jigsaw is ever opened:
// the first tap opens the door for good (kept in the city's level record),
// later taps enter the pagoda (gameID 4).
//
// The jigsaw: each tap turns a piece a quarter turn clockwise; it is solved
// when every piece stands upright after a turn.
class TC_Game4_1_PinTu_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_1_PinTu_DH>& f);

    TC_Game4_1_PinTu_DH();

    static constexpr int kPieces = 16;
    static constexpr int kPagodaGameID = 4;
    // The jigsaw's skip is an ad of its own kind, labelled 0.
    static constexpr int kJigsawAdKind = 13;
    static constexpr int kJigsawAdID = 0;
    static constexpr float kTurnSeconds = 0.3f;
    static constexpr float kSkipTurnSeconds = 1.0f;
    static constexpr float kSkipSuccessDelay = 1.2f;
    static constexpr int kFlagCity = 0;

    // Quarter turns (0..3) of an angle about the view axis, to the nearest
    // quarter: a tweened turn lands a hair off the exact value.
    static int QuarterTurns(float degrees);

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    // Scrambles the pieces on the first opening.
    void InitPanel() override;

    // Each piece a random 0..3 quarter turns from upright.
    void InitGame();
    void ClickPinTu(int index);
    // Every piece turns back upright and the jigsaw is solved.
    void SkipGame() override;
    // Closes the jigsaw and opens the pagoda door for good.
    void OpenFengShaTaDoor();

    std::vector<engine::Handle<engine::Node>> pintu;
    std::vector<engine::Handle<engine::Button>> pintu_button;        // index = piece
    std::vector<int> directionArray = std::vector<int>(kPieces, 0);  // 0 = upright
    engine::Handle<::ElementContent> fengshata_elementContent;
    std::vector<engine::Handle<engine::Node>> fengshata_door;  // [0] open, [1] closed
    engine::Handle<engine::Button> skip_Button;
    std::string str = "isAlreadyOpenFengShaTa";
    int clickTimes = 0;  // taps on the closed door in this visit

protected:
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skip_Button); }
    bool CanSkip() const override { return !solved_; }
    int SkipAdvID() const override { return kJigsawAdID; }

private:
    void ClickDoor();
    void ShowDoorOpen();
    void TurnEnded(int index);
    void Solved();
    void OpenSuccess();

    std::vector<engine::Tween> turns_;  // a running quarter turn per piece
    bool doorOpen_ = false;             // the next door tap enters the pagoda
    bool solved_ = false;
};
