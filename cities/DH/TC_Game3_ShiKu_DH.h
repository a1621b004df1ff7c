#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_ShiKu_DH;

// The grotto's statue-light game: an arrow runs along four statues and stops
// at one, the statues flash in colours (decoys included), and the player taps
// the statue the arrow stopped at. Four right taps, one per statue, light
// them all; one wrong tap loses the game and shuts the grotto for the visit.
//
// Layout: four statue buttons, images and lit scriptures (index = statue),
// the four arrow stops, the arrow, two hands ([1] lowers, [0] its final
// place), a skip button.
class TC_Game3_ShiKu_DH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_ShiKu_DH>& f);

    TC_Game3_ShiKu_DH();

    static constexpr int kStatues = 4;
    static constexpr int kSlot = 2;
    static constexpr int kFailTextID = 5;
    static constexpr int kAgainTextID = 4;
    static constexpr float kStartDelay = 0.5f;
    static constexpr float kStopSeconds = 0.1f;
    static constexpr float kFlashSeconds = 0.4f;
    static constexpr int kFlashTimes = 4;
    static constexpr float kHandY = -28.7f;
    static constexpr float kHandSeconds = 1.0f;
    static constexpr float kGuideAfterClose = 0.5f;

    // Stops of the arrow's out-and-back run; a first turn of n steps walks
    // the first n of them.
    static constexpr std::array<int, 8> kPathStops{0, 1, 2, 3, 3, 2, 1, 0};

    struct Turn {
        std::vector<int> path;  // stops, in order
        int target = 0;         // where the path ends
    };
    // The first turn of n steps (5..8): it ends at statue 8 - n.
    static Turn FirstTurn(int n);
    // The turn after a right tap on `previousTarget`: the next statue in the
    // order 0, 1, 2, 3, 0.
    static Turn NextTurn(int previousTarget);

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    // Starts the game 0.5 s later behind the countdown (nothing once over).
    void StartCountTime();
    void Z_ClickFoXiang(int index);
    // The statues lit and the hands lowered at once.
    void SkipGame() override;
    // The retry after a lost game: back to turn 1.
    void GameAgain();

    // Whether a turn's flash is done and the statues answer taps.
    bool StatuesAnswer() const;

    std::vector<engine::Handle<engine::Node>> jtPos;  // index = statue
    engine::Handle<engine::Node> jiantou;
    std::vector<engine::Handle<engine::Image>> fourImages;
    std::vector<engine::Handle<engine::Button>> foxiang_Buttons;
    std::vector<engine::Handle<engine::Node>> jingwen_liang;
    std::vector<engine::Handle<engine::Node>> foshou;  // [1] lowers, [0] final
    engine::Handle<engine::Button> skip_button;
    engine::Handle<AT_TaskBase_ShiKu_DH> aT_TaskBase_ShiKu_DH;
    // Each statue's own colour; alpha is set where it is used.
    std::vector<engine::Color> fourColors{{1, 0, 0, 0},
                                          {0, 175.0f / 255.0f, 1, 0},
                                          {62.0f / 255.0f, 1, 0, 0},
                                          {1, 232.0f / 255.0f, 0, 0}};

    bool isOverGame = false;        // won or skipped
    int nowPosIndex = 0;            // this turn's target
    std::vector<int> jtPassPos;     // this turn's stops
    std::vector<int> alreadyIndex;  // statues lit
    std::array<engine::Tween, kStatues> tweens;
    std::vector<int> randomList{0, 1, 2, 3};  // colour indices for decoys
    int clickTimes = 0;                       // right taps so far
    bool gameFail = false;
    bool isInSkip = false;

protected:
    engine::Node* SkipButton() const override { return nodesteps::NodeOf(skip_button); }
    bool CanSkip() const override { return !isOverGame; }

private:
    void StartFirstTurn(int round);
    // The count-in pop-up, then round `round`'s first turn.
    void CountInFirstTurn(int round);
    engine::Routine RunTurn(Turn turn, int round);
    void FlickerFoXiang(int target);
    void SetStatueButtons(bool on);
    void SetImage(int i, int colorIndex, float alpha);
    void ShowSolvedState(bool moveArrow);
    void SetHandsFinal();
    void ArrowTo(int stop);
    void Win();
    void Fail();
    void ShowSouvenir();
    // The success pop-up, then `then` (at once when there is no pop-up).
    void AfterSuccessPopup(std::function<void()> then);
    void RevealSouvenir();  // the hands' final pose and the souvenir
    void StopPlay();
    bool SlotFinished() const;
    bool IsOpen() const;
    // The retry, the skip and the first turn's skip button wait for the
    // guided first play to be over; without a guide there is none.
    static bool GuidedPlayDone();

    // Bumped whenever play stops or restarts, so a countdown or routine of
    // an earlier round never drives this one.
    int round_ = 0;
    engine::RoutineHandle turnRoutine_;
    engine::Tween startDelay_;
    engine::Tween handTween_;
};
