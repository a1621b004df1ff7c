/*
 * Runs a placing puzzle and the walk that judges it. A tap on a haystack opens the cells around
 * its home, a tap on a cell records the pair in placeHaystackList and haystackOfIdx_dic, and the
 * fifth placement sorts the list and plans the whole walk before its first leg starts. The legs
 * then chain through tween callbacks that read those lists by leg index, so the lists must stay as
 * they are until the walk ends. A loss goes through the lose panel, whose first callback clears
 * the round and restores the positions SetUp recorded.
 */
#include "cities/TT/AT_BaseTask_LSHY_TT.h"

#include <string>
#include <utility>

#include "cities/TT/ChatElement_LSHY_Niu_TT.h"
#include "data/CFGMananger.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_BaseTask_LSHY_TT::Describe(engine::Fields<AT_BaseTask_LSHY_TT>& f) {
    using T = AT_BaseTask_LSHY_TT;
    f.Base<AT_TaskBase>();
    f.Field("haystacks", &T::haystacks);
    f.Field("lattices", &T::lattices);
    f.Field("cattle", &T::cattle);
    f.Field("cattleAni", &T::cattleAni);
    f.Field("clickLatices", &T::clickLatices);
}

using engine::Log;
using engine::Node;
using engine::Vec3;

namespace {

// The selection mark is the haystack's second child (after "main").
Node* SelectionMark(AT_TaskItem* haystack) {
    Node* n = haystack ? haystack->GetNode() : nullptr;
    return n && n->ChildCount() > 1 ? n->GetChild(1) : nullptr;
}

void SetScale(AT_TaskItem* haystack, float s) {
    if (haystack) haystack->GetNode()->SetLocalScale({s, s, s});
}

void SetBox(AT_TaskItem* haystack, bool on) {
    if (::ElementContent* c = haystack ? haystack->ElementContent() : nullptr) c->SetBoxState(on);
}

}  // namespace

AT_TaskItem* AT_BaseTask_LSHY_TT::Haystack(int k) const {
    if (k < 0 || k >= static_cast<int>(haystacks.size())) return nullptr;
    return haystacks[static_cast<size_t>(k)].Get();
}

::ElementContent* AT_BaseTask_LSHY_TT::Lattice(int cell) const {
    // With no lattices LastCell() is -1, so cell 0 is refused as well.
    if (cell < 0 || cell > LastCell()) return nullptr;
    return lattices[static_cast<size_t>(cell)].Get();
}

ChatElement_LSHY_Niu_TT* AT_BaseTask_LSHY_TT::Buffalo() const {
    Node* n = cattle.Get();
    return n ? n->GetComponent<ChatElement_LSHY_Niu_TT>() : nullptr;
}

// ---- set-up ----------------------------------------------------------------------------

void AT_BaseTask_LSHY_TT::OnStart() {
    AT_TaskBase::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are the saved ones only once the level's data is in;
    // binding then also comes after the elements' own chat set-up.
    level->AddLevelCommomHandel(engine::Guard(this, [this] { SetUp(); }));
}

void AT_BaseTask_LSHY_TT::SetUp() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // A finished task stops here: the haystacks get no click action and no positions are recorded.
    if (!level || level->BaseIDGetAchieveIsComplete(achievementID)) return;
    // A wrong count is only logged and set-up goes on; the walk still waits for five placements.
    if (static_cast<int>(haystacks.size()) != kHaystacks)
        Log::Error("LSHY: 需要" + std::to_string(kHaystacks) + "个草垛，现有" +
                   std::to_string(haystacks.size()));
    if (clickLatices.size() < haystacks.size())
        Log::Error("LSHY: clickLatices 只有" + std::to_string(clickLatices.size()) +
                   "项，缺少的草垛无处可放");
    if (!cattle) Log::Error("LSHY: 没有设置水牛");
    caoPoss.clear();
    for (int k = 0; k < static_cast<int>(haystacks.size()); ++k) {
        AT_TaskItem* h = Haystack(k);
        // A missing haystack still gets an entry, so that caoPoss[k] belongs to haystack k when
        // ResetGame reads it.
        caoPoss.push_back(h ? h->GetNode()->LocalPosition() : Vec3{});
        ::ElementContent* c = h ? h->ElementContent() : nullptr;
        if (!c) continue;
        c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, k] { Pick(k); })));
        c->SetClickState(true);
        c->SetBoxState(true);
    }
    // Taken before any walk; ResetGame puts the buffalo back here.
    if (Node* n = cattle.Get()) initPos = n->LocalPosition();
}

// ---- placing ---------------------------------------------------------------------------

void AT_BaseTask_LSHY_TT::Pick(int k) {
    // Has to come first: it closes the cells of the previous pick and clears the old scale and
    // mark, and would undo this pick if it ran later.
    ResetHaystacksState();
    AT_TaskItem* h = Haystack(k);
    selectedItem = h;
    SetScale(h, kPickedScale);
    nodesteps::SetShown(SelectionMark(h), true);
    CorrespondingLattice(k);
}

void AT_BaseTask_LSHY_TT::ResetHaystacksState() {
    for (int k = 0; k < static_cast<int>(haystacks.size()); ++k) {
        AT_TaskItem* h = Haystack(k);
        SetScale(h, kRestScale);
        nodesteps::SetShown(SelectionMark(h), false);
    }
    selectedItem = nullptr;
    for (int cell = 0; cell <= LastCell(); ++cell) {
        ::ElementContent* c = Lattice(cell);
        if (!c) continue;
        c->SetClickState(false);
        if (auto* anim = c->GetNode()->GetComponent<engine::ClipPlayer>())
            anim->Stop();
        else
            Log::Warning("未在物体对象上找到 Animation 组件");
        // Set after the clip is stopped, so the cell ends fully transparent whatever the clip last
        // left on the sprite.
        if (engine::SpriteRenderer* sr = c->SprteR()) sr->color = {1, 1, 1, 0};
    }
}

std::vector<int> AT_BaseTask_LSHY_TT::ReachableCells(int k) const {
    std::vector<int> out;
    if (k < 0 || k >= static_cast<int>(clickLatices.size())) return out;
    // Home 3 gives cells 2, 3 and 4 on a row that has them; home 0 gives only 0 and 1.
    const int home = clickLatices[static_cast<size_t>(k)];
    // Only cells the row has: a home at either end offers no cell beyond it.
    for (int cell : {home - 1, home, home + 1})
        if (cell >= 0 && cell <= LastCell()) out.push_back(cell);
    return out;
}

void AT_BaseTask_LSHY_TT::CorrespondingLattice(int k) {
    if (k < 0 || k >= static_cast<int>(clickLatices.size())) {
        Log::Error("LSHY: 草垛" + std::to_string(k) + "没有设置可放的格子");
        return;
    }
    const int home = clickLatices[static_cast<size_t>(k)];
    // Logged without returning, because a home just outside the row can still reach its edge: home
    // -1 gives cell 0.
    if (home < 0 || home > LastCell())
        Log::Error("LSHY: 草垛" + std::to_string(k) + "的格子" + std::to_string(home) +
                   "不在这一行");
    for (int cell : ReachableCells(k)) {
        ::ElementContent* c = Lattice(cell);
        if (!c) continue;
        // Taken cells open as well; PlaceLatticeOfIndex turns down a tap on one.
        c->SetClickState(true);
        // Replaced, not added: a cell two haystacks reach places the one picked last.
        c->SetL_ClickAction(engine::Action::From(
            engine::Guard(this, [this, cell, k] { PlaceLatticeOfIndex(cell, k); })));
    }
}

void AT_BaseTask_LSHY_TT::PlaceLatticeOfIndex(int cell, int k) {
    // A cell holds one haystack. A tap on a taken cell changes nothing, and the picked haystack
    // stays picked with its cells open.
    if (haystackOfIdx_dic.count(cell)) return;
    ::ElementContent* c = Lattice(cell);
    AT_TaskItem* h = Haystack(k);
    // Tested before anything is recorded, so a missing cell or haystack never counts towards the
    // five.
    if (!c || !h) return;
    haystackOfIdx_dic[cell] = k;
    placeHaystackList.push_back(cell);
    nodesteps::SetShown(SelectionMark(h), false);
    h->GetNode()->SetLocalPosition(c->GetNode()->LocalPosition());
    // Pick doesn't ask whether a haystack is already placed; turning its box off is what takes it
    // out of play until ResetGame turns the box on again.
    SetBox(h, false);
    ResetHaystacksState();
    if (static_cast<int>(placeHaystackList.size()) == kHaystacks) {
        // CattleStartWork reads the front as the lowest cell and takes the differences between
        // neighbours as gaps, so the list must be ascending by then.
        SortList(placeHaystackList);
        CattleStartWork();
    }
}

// Exchange sort in place: {4, 0, 2} becomes {0, 4, 2}, then {0, 2, 4}. The cells are distinct,
// since a taken cell is refused at placing.
void AT_BaseTask_LSHY_TT::SortList(std::vector<int>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[j] < list[i]) std::swap(list[i], list[j]);
}

// ---- the walk --------------------------------------------------------------------------

void AT_BaseTask_LSHY_TT::Eat(int cell) {
    auto it = haystackOfIdx_dic.find(cell);
    if (it == haystackOfIdx_dic.end()) return;
    // The haystack is hidden and its map entry kept; ResetGame shows it again.
    if (AT_TaskItem* h = Haystack(it->second)) PXUtils::Hide(h->GetNode());
}

void AT_BaseTask_LSHY_TT::SetWalking(bool walking) {
    if (engine::SkeletonPlayer* anim = cattleAni.Get())
        anim->SetAnimationName(walking ? kWalkAnimation : "");
}

// Plans all legs from the sorted cells and starts the first. Without a haystack on cell 0 the
// round is lost before anything moves.
void AT_BaseTask_LSHY_TT::CattleStartWork() {
    if (placeHaystackList.empty() || placeHaystackList.front() != 0) {
        Fail();
        return;
    }
    Node* buffalo = cattle.Get();
    ::ElementContent* first = Lattice(0);
    // Cell 0 has no leg of its own: its haystack goes at once and the buffalo is put there, so leg
    // j ends at placeHaystackList[j + 1].
    Eat(0);
    if (buffalo && first) buffalo->SetLocalPosition(first->GetNode()->LocalPosition());
    movePaths.clear();
    moveSteps.clear();
    // a is the cell the buffalo stands on when a leg begins. Cells 0, 2, 4, 9, 11 give gaps 2, 2
    // and 5; the 5 exceeds kReach, so the third leg is cut to cell 8, moveSteps is {2, 2, 4} and
    // cell 11 is never planned.
    int a = 0;
    for (size_t j = 1; j < placeHaystackList.size(); ++j) {
        const int g = placeHaystackList[j] - a;
        int target = placeHaystackList[j];
        if (g > kReach) {
            isGameOver = true;
            target = a + kReach;
        }
        // A leg never leads past the row's last cell.
        if (target > LastCell()) target = LastCell();
        moveSteps.push_back(target - a);
        a = target;
        ::ElementContent* c = Lattice(a);
        const Vec3 p = c ? c->GetNode()->LocalPosition() : Vec3{};
        movePaths.push_back({p.x, p.y + kLegRaise, 0});
        if (isGameOver) break;
    }
    if (ChatElement_LSHY_Niu_TT* b = Buffalo()) b->chatOffset = ChatOffset::right;
    PlayMoveAction(0);
    SetWalking(true);
}

void AT_BaseTask_LSHY_TT::PlayMoveAction(int j) {
    Node* buffalo = cattle.Get();
    // movePaths and moveSteps are filled in pairs, so one range test serves both.
    if (!buffalo || j < 0 || j >= static_cast<int>(movePaths.size())) return;
    const bool last = j + 1 == static_cast<int>(movePaths.size());
    engine::tween::LocalMoveTo(buffalo, movePaths[static_cast<size_t>(j)],
                               static_cast<float>(moveSteps[static_cast<size_t>(j)]))
        .OnComplete(engine::Guard(this, [this, j, last] {
            // A cut last leg ends short of its haystack, so there is nothing to eat: with the
            // buffalo stopped on cell 8, the haystack on cell 9 stays.
            if (!(last && isGameOver)) Eat(placeHaystackList[static_cast<size_t>(j) + 1]);
            if (!last) {
                PlayMoveAction(j + 1);
                return;
            }
            if (isGameOver) {
                SetWalking(false);
                Fail();
                timedbubble::Look look;
                look.holdSeconds = kStuckLineSeconds;
                look.colorType = 1;
                CFGMananger* cfg = CFGMananger::Instance();
                const std::string line = cfg ? cfg->GetDynamicText(kStuckText).text : "";
                timedbubble::Show(givertask::ChatAnchor(Buffalo()), line, look);
                return;
            }
            // The handle is read again, because the node may have gone while the leg was running.
            Node* b = cattle.Get();
            if (!b) return;
            // The round is complete here, but the souvenir appears only once the buffalo has
            // reached the exit point.
            engine::tween::LocalMoveTo(b, kExitPos, kExitSeconds)
                .OnComplete(engine::Guard(this, [this] {
                    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
                    SetWalking(false);
                }));
        }));
}

// ---- loss and retry --------------------------------------------------------------------

void AT_BaseTask_LSHY_TT::Fail() {
    // The first callback starts a new round, the second gives the task up. Both the missing start
    // and the cut walk come through here.
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        selectedItem = nullptr;
                                        ResetGame();
                                    }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_BaseTask_LSHY_TT::ResetGame() {
    if (Node* b = cattle.Get()) {
        // A tween still running would carry the buffalo away from initPos again.
        engine::tween::KillTweens(b);
        b->SetLocalPosition(initPos);
    }
    // The list and the map must empty together: a cell left in the map would refuse its next
    // haystack, and a leftover list entry would start the walk before five are placed.
    placeHaystackList.clear();
    haystackOfIdx_dic.clear();
    movePaths.clear();
    moveSteps.clear();
    isGameOver = false;
    for (int k = 0; k < static_cast<int>(haystacks.size()); ++k) {
        AT_TaskItem* h = Haystack(k);
        if (!h) continue;
        SetBox(h, true);
        if (k < static_cast<int>(caoPoss.size()))
            h->GetNode()->SetLocalPosition(caoPoss[static_cast<size_t>(k)]);
        nodesteps::SetShown(SelectionMark(h), false);
        // Undoes Eat; haystacks that weren't eaten are simply shown again.
        PXUtils::Show(h->GetNode());
    }
}

QV_COMPONENT(AT_BaseTask_LSHY_TT);
