#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_BQLJS_HZ;
class TC_DropMgr_BQLJS_HZ;

// Panel 2, the catch game: ingredients fall down four lanes; the cone,
// moved a lane a tap, must catch types 0, 1, 2, 3 in turn and then 4 and 5
// in either order. A wrong catch loses (with a retry); the sixth layer wins
// and shows the task's souvenir in the scene. The skip's ad holds the game
// still while it plays.
class TC_Game2_BQLJS_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_BQLJS_HZ>& f);

    static constexpr int kLayers = 6;
    static constexpr int kLanes = 4;
    static constexpr float kCatchTop = -558;
    static constexpr float kCatchBottom = -586;
    static constexpr float kBottom = -600;
    static constexpr int kReasonText = 1818;
    static constexpr int kAgainText = 1817;

    // The layer a catch of `type` shows with `progress` layers caught and
    // `fifth` the type caught fifth; -1: the catch is wrong.
    static int Judge(int progress, int fifth, int type);
    // Inside the catch window (both ends excluded).
    static bool InCatchWindow(float localY) { return localY > kCatchBottom && localY < kCatchTop; }
    // The lane after a left (-1) or right (+1) tap from `lane` (-1: the start
    // place, from which left leads to lane 1 and right to lane 2).
    static int NextLane(int lane, int step);

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    void Z_ClickLeft();
    void Z_ClickRight();
    void ShowTianTong();
    void ShowAppointTianTong(int index);
    // A falling ingredient of `type` reached the cone.
    void Catch(int type);
    void GameFail();
    void GameAgain();
    void GameOver();
    int SpriteCount() const { return static_cast<int>(sprites.size()); }

    engine::Handle<AT_TaskBase_BQLJS_HZ> aT_TaskBase_BQLJS_HZ;
    std::vector<engine::SpritePtr> sprites;
    engine::Handle<engine::Node> tianTong;
    std::vector<engine::Handle<engine::Node>> pos;
    std::vector<engine::Handle<engine::Image>> buttonImg;
    std::vector<engine::Handle<engine::Node>> yuancailiao_Tiantong;
    std::vector<engine::Handle<TC_DropMgr_BQLJS_HZ>> tC_DropMgr_BQLJS_HZs;
    engine::Handle<engine::Node> skipButton;

    int progressIndex = 0;
    bool isStartGame = false;
    int fourthlyIndex = -1;
    int currentIndex = -1;
    bool isWon = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
    // The lanes stand still while the skip's ad plays; a count-down that
    // ends meanwhile starts them when it ends.
    void HoldForSkipAd(bool held) override;

private:
    void MoveTo(int lane);
    void SetButtons(bool on);
    void Won();
    void Start();

    bool adPlaying_ = false;   // the skip's ad is on screen
    bool runAfterAd_ = false;  // the game runs again when it ends
};
