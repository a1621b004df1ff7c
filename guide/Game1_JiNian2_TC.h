#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonPlayerBase.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "foundation/pools/PXUvPlay_Image.h"
#include "guide/AT_IssueTask_JNP1.h"
#include "guide/AT_TaskItem_NewGuide.h"
#include "level/minigames/BaseGamePanel.h"

// Tutorial game 1: a walker goes ahead along a path of four legs and the
// follower must take the same turns. At each of the three junctions the
// player picks a direction button; only the right one sends the follower on,
// a wrong one leaves it waiting for another choice. When the follower has
// walked the last leg it says so, and the task completes 2 s later.
//
// Each character: child 0 of its element carries its skeleton ("daiji"
// standing, "zoulu" walking), child 1 is turned back when the character is
// mirrored so that it still reads the right way.
class Game1_JiNian2_TC : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_JiNian2_TC>& f);

    static constexpr int kLegs = 4;
    static constexpr int kJunctions = 3;
    static constexpr float kFollowerDelay = 1;
    static constexpr float kLineSeconds = 2;
    static constexpr float kDoorWalkY = 120;
    static constexpr float kDoorWalkSeconds = 1.5f;
    static constexpr float kCharacterScale = 30;
    static constexpr const char* kStand = "daiji";
    static constexpr const char* kWalk = "zoulu";
    static constexpr const char* kWrongTurnLine = "好像不对哦";
    static constexpr const char* kWalkerLastLine = "终于能吃螺狮粉了。";
    static constexpr const char* kFollowerLastLine = "原来是偷偷去吃螺蛳粉了。";

    // Wires the buttons and takes the skeletons.
    void OnStart() override;
    // Zooms the camera back out, closes, and hands over to the guide.
    void CloseWindow() override;

    void StartGame();
    void NpcMove(engine::Vec3 target, float time);
    void RoleMove(engine::Vec3 target, float time);
    void ClickTurnOfIndex(int i);
    // Every arrow and direction button hidden.
    void ResetAllArrow();

    engine::Handle<AT_TaskItem_NewGuide> npc;    // the walker
    engine::Handle<AT_TaskItem_NewGuide> a_fei;  // the follower
    engine::Handle<PXUvPlay_Image> door_image;
    std::vector<engine::Handle<engine::Button>> turn_btns;
    engine::Handle<AT_IssueTask_JNP1> at_comp;
    engine::Handle<engine::Button> trigger_btn;
    std::vector<engine::Handle<engine::Node>> jiantous;  // index = junction
    engine::Handle<engine::SkeletonPlayerBase> role;
    engine::Handle<engine::SkeletonPlayerBase> npc_spine;
    std::array<engine::Vec3, kLegs> targetPoss{
        {{242, -170, 0}, {-170, -170, 0}, {-170, 85, 0}, {140, 85, 0}}};
    std::array<engine::Vec3, kLegs> targetPoss2{
        {{242, -170, 0}, {-170, -170, 0}, {-170, 85, 0}, {250, 85, 0}}};
    std::array<float, kLegs> moveTimes{3, 4, 3, 6};
    std::array<float, kLegs> moveTime2s{2, 4, 3, 4};
    std::array<int, kJunctions> truns{0, 1, 2};
    bool isTiggered = false;
    engine::Tween tween;  // the walker's last move
    bool isClick = false;
    int runIdx = 0;  // the current leg, 0..3
    bool isTurn = false;

private:
    static void Play(engine::SkeletonPlayerBase* player, std::string_view name);
    static void Mirror(engine::Node* character);
    void SetTurnButtonsShown(bool shown);
    void WalkerArrived();
    void WalkerThroughDoor();
    void FollowerArrived();
};
