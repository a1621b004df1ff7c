/*
 * Plays a chase in legs: the walker (npc) goes ahead and the follower (a_fei) is steered after it
 * by turn buttons. runIdx is the follower's leg. Each RoleMove ends in FollowerArrived, which
 * sends the walker on and opens the choice, and the right choice in ClickTurnOfIndex raises runIdx
 * and calls RoleMove again. After the last leg the follower speaks and the task completes. The
 * steps are chained through tween callbacks, and isClick decides when a turn button counts.
 */
#include "guide/Game1_JiNian2_TC.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/AT_IssueTask_JNP1.h"
#include "guide/AT_TaskItem_NewGuide.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideShared.h"

void Game1_JiNian2_TC::Describe(engine::Fields<Game1_JiNian2_TC>& f) {
    using G = Game1_JiNian2_TC;
    f.Base<BaseGamePanel>();
    f.Field("npc", &G::npc);
    f.Field("a_fei", &G::a_fei);
    f.Field("door_image", &G::door_image);
    f.Field("turn_btns", &G::turn_btns);
    f.Field("at_comp", &G::at_comp);
    f.Field("trigger_btn", &G::trigger_btn);
    f.Field("jiantous", &G::jiantous);
}

namespace {

constexpr engine::Vec3 kWalkerStart{242, -330, 0};
constexpr engine::Vec3 kFollowerStart{242, -400, 0};
constexpr engine::Vec3 kMirroredChild{-3, 3, 3};
constexpr int kMirroredChildIndex = 1;

engine::Node* NodeOf(const engine::Handle<AT_TaskItem_NewGuide>& h) {
    AT_TaskItem_NewGuide* c = h.Get();
    return c ? c->GetNode() : nullptr;
}

// The skeleton is looked for on the first child only. Null is a normal result, and Play then does
// nothing.
engine::SkeletonPlayerBase* SkeletonOf(AT_TaskItem_NewGuide* character) {
    engine::Node* node = character ? character->GetNode() : nullptr;
    if (!node || node->ChildCount() == 0) return nullptr;
    return node->GetChild(0)->GetComponent<engine::SkeletonPlayerBase>();
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------

void Game1_JiNian2_TC::OnStart() {
    BaseGamePanel::OnStart();
    for (int i = 0; i < static_cast<int>(turn_btns.size()); ++i)
        if (engine::Button* btn = turn_btns[i].Get())
            btn->Clicked().Add(engine::Guard(this, [this, i] { ClickTurnOfIndex(i); }));
    if (engine::Button* btn = trigger_btn.Get())
        btn->Clicked().Replace(engine::Guard(this, [this] {
            if (AT_IssueTask_JNP1* task = at_comp.Get()) task->TriggerGame(this);
            // The task hears each press, but the game starts once; another StartGame would put
            // both characters back at the start in mid-run.
            if (isTiggered) return;
            isTiggered = true;
            StartGame();
        }));
    role = SkeletonOf(a_fei.Get());
    npc_spine = SkeletonOf(npc.Get());
    // Arrows and turn buttons stay hidden until the follower first arrives at a junction.
    ResetAllArrow();
}

void Game1_JiNian2_TC::CloseWindow() {
    if (MobileTouchCamera* cam = newguide::SceneCamera()) cam->ScaleCameTo(1, 0.2f);
    BaseGamePanel::CloseWindow();
    LevelMananger_NewGuide::HandOverAfterGame(false);
}

// ---- helpers --------------------------------------------------------------------

void Game1_JiNian2_TC::Play(engine::SkeletonPlayerBase* player, std::string_view name) {
    if (player) player->SetAnimation(0, name, true);
}

// Flips whichever way the character faces now, so a second call would undo the first. Callers
// therefore mirror each character once per run.
void Game1_JiNian2_TC::Mirror(engine::Node* character) {
    if (!character) return;
    engine::Vec3 s = character->LocalScale();
    character->SetLocalScale({-s.x, s.y, s.z});
    // The child's negative x scale cancels the parent's, so the child is not shown reversed once a
    // character with a positive scale has been flipped.
    if (character->ChildCount() > kMirroredChildIndex)
        character->GetChild(kMirroredChildIndex)->SetLocalScale(kMirroredChild);
}

void Game1_JiNian2_TC::SetTurnButtonsShown(bool shown) {
    for (const auto& h : turn_btns)
        if (engine::Button* btn = h.Get()) btn->GetNode()->SetActive(shown);
}

void Game1_JiNian2_TC::ResetAllArrow() {
    for (const auto& h : jiantous)
        if (engine::Node* arrow = h.Get()) arrow->SetActive(false);
    SetTurnButtonsShown(false);
}

// ---- the game -------------------------------------------------------------------

void Game1_JiNian2_TC::StartGame() {
    // Position, scale and isTurn are reset together, because the later mirroring counts on an
    // unflipped start.
    runIdx = 0;
    isTurn = false;
    isClick = false;
    const engine::Vec3 scale{kCharacterScale, kCharacterScale, kCharacterScale};
    if (engine::Node* walker = NodeOf(npc)) {
        walker->SetLocalPosition(kWalkerStart);
        walker->SetLocalScale(scale);
    }
    if (engine::Node* follower = NodeOf(a_fei)) {
        follower->SetLocalPosition(kFollowerStart);
        follower->SetLocalScale(scale);
    }
    Play(npc_spine.Get(), kStand);
    Play(role.Get(), kStand);
    // The walker leaves at once and the follower after kFollowerDelay, each with entry 0 of its
    // own tables.
    NpcMove(targetPoss2[0], moveTime2s[0]);
    PXUtils::TimeTween(kFollowerDelay, {},
                       engine::Guard(this, [this] { RoleMove(targetPoss[0], moveTimes[0]); }))
        .SetTarget(this);
}

void Game1_JiNian2_TC::NpcMove(engine::Vec3 target, float time) {
    engine::Node* walker = NodeOf(npc);
    if (!walker) return;
    Play(npc_spine.Get(), kWalk);
    // FollowerArrived calls this before runIdx is raised, so 1 here means the walker is setting
    // out on leg 2. The follower is mirrored for the same leg in ClickTurnOfIndex.
    if (runIdx == 1) Mirror(walker);
    tween = engine::tween::LocalMoveTo(walker, target, time).OnComplete(engine::Guard(this, [this] {
        WalkerArrived();
    }));
}

void Game1_JiNian2_TC::WalkerArrived() {
    Play(npc_spine.Get(), kStand);
    // Only a walker still ahead of a follower that has made its last choice
    // goes through the door.
    if (runIdx <= 2) return;
    if (AT_TaskItem_NewGuide* walker = npc.Get()) walker->ShowChat(kWalkerLastLine);
    PXUtils::TimeTween(kLineSeconds, {}, engine::Guard(this, [this] { WalkerThroughDoor(); }))
        .SetTarget(this);
}

void Game1_JiNian2_TC::WalkerThroughDoor() {
    AT_TaskItem_NewGuide* walker = npc.Get();
    if (!walker) return;
    walker->HideChat();
    Play(npc_spine.Get(), kWalk);
    engine::tween::LocalMoveY(walker->GetNode(), kDoorWalkY, kDoorWalkSeconds)
        .OnComplete(engine::Guard(this, [this] {
            Play(npc_spine.Get(), kStand);
            PXUvPlay_Image* door = door_image.Get();
            if (!door) return;
            // The door may be gone when its frames end, so the callback keeps a handle and asks
            // again.
            engine::Handle<PXUvPlay_Image> doorH(door);
            door->PlayUv(engine::Guard(this, [this, doorH] {
                if (engine::Node* w = NodeOf(npc)) PXUtils::Hide(w);
                PXUvPlay_Image* d = doorH.Get();
                if (!d) return;
                // The same frames backwards: the door closes behind the walker.
                std::reverse(d->uvs.begin(), d->uvs.end());
                // The backward run is given the start sprite as its end, so the door comes to rest
                // as it first looked.
                d->endSprite = d->startSprite;
                d->PlayUv(nullptr);
            }));
        }));
}

void Game1_JiNian2_TC::RoleMove(engine::Vec3 target, float time) {
    engine::Node* follower = NodeOf(a_fei);
    if (!follower) return;
    Play(role.Get(), kWalk);
    // The last junction's arrow and buttons go away before the walk, so no choice is on offer
    // while the follower moves.
    ResetAllArrow();
    engine::tween::LocalMoveTo(follower, target, time).OnComplete(engine::Guard(this, [this] {
        FollowerArrived();
    }));
}

void Game1_JiNian2_TC::FollowerArrived() {
    // On the last leg runIdx + 1 equals kLegs: there is no next target, and the tables are not
    // read past that leg.
    if (runIdx + 1 < kLegs) {
        NpcMove(targetPoss2[runIdx + 1], moveTime2s[runIdx + 1]);
        if (runIdx < static_cast<int>(jiantous.size()))
            if (engine::Node* arrow = jiantous[runIdx].Get()) arrow->SetActive(true);
    }
    SetTurnButtonsShown(true);
    Play(role.Get(), kStand);
    // The buttons are shown after the last leg too, but isClick stays false there, so taps on them
    // do nothing.
    if (runIdx < kLegs - 1) {
        isClick = true;
        return;
    }
    if (AT_TaskItem_NewGuide* follower = a_fei.Get()) follower->ShowChat(kFollowerLastLine);
    // The task completes only after the last line has had kLineSeconds on screen.
    PXUtils::TimeTween(kLineSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         if (AT_IssueTask_JNP1* task = at_comp.Get())
                                             task->CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void Game1_JiNian2_TC::ClickTurnOfIndex(int i) {
    if (!isClick) return;
    // Cleared first, so further taps are ignored while the follower walks; a wrong turn sets it
    // again for another try.
    isClick = false;
    AT_TaskItem_NewGuide* follower = a_fei.Get();
    if (follower) follower->HideChat();
    // The range is tested before truns is read, since runIdx may have no junction of its own.
    if (runIdx < 0 || runIdx >= kJunctions || i != truns[runIdx]) {
        if (follower) follower->ShowChat(kWrongTurnLine);
        isClick = true;
        return;
    }
    ++runIdx;
    // True first when runIdx goes from 1 to 2; isTurn then keeps the later legs from flipping the
    // follower back.
    if (runIdx > 1 && !isTurn) {
        Mirror(NodeOf(a_fei));
        isTurn = true;
    }
    // After the right choice at junction 0, runIdx is 1 and the follower takes leg 1, on which
    // FollowerArrived has already sent the walker.
    RoleMove(targetPoss[runIdx], moveTimes[runIdx]);
}

QV_COMPONENT(Game1_JiNian2_TC);
