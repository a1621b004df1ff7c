#pragma once

#include <map>
#include <vector>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TaskItem.h"

class ChatElement_LSHY_Niu_TT;

// The buffalo and the haystacks, a task without a giver. The player picks
// a haystack and puts it on a cell of the row near its home cell; once five
// lie on the row the buffalo walks from haystack to haystack in cell order,
// eating each. It starts only on a haystack on cell 0 and reaches at most
// four cells ahead: a longer gap stops it four cells on and the task is lost
// (retry by an ad, or give up); a complete walk leaves the row and shows the
// souvenir. Set up only while the slot is open.
//
// Layout: the cells, the haystacks and the buffalo share one parent, so a
// cell's local position is where a haystack or the buffalo goes.
class AT_BaseTask_LSHY_TT : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_BaseTask_LSHY_TT>& f);

    static constexpr int kHaystacks = 5;
    static constexpr int kReach = 4;  // cells one leg may cover; a leg takes 1 s a cell
    static constexpr float kRestScale = 0.2f;
    static constexpr float kPickedScale = 0.3f;
    static constexpr float kLegRaise = 0.25f;  // the buffalo stands above a cell's middle
    static constexpr engine::Vec3 kExitPos{-5.2f, -0.4f, 0};
    static constexpr float kExitSeconds = 4;
    static constexpr float kStuckLineSeconds = 3;
    static constexpr const char* kWalkAnimation = "animation";
    static constexpr int kAgainText = 1200;
    static constexpr int kFailText = 1201;
    static constexpr int kStuckText = 1202;

    void OnStart() override;

    void ResetGame();
    void ResetHaystacksState();
    // Opens the cells haystack k may go to.
    void CorrespondingLattice(int haystack);
    void PlaceLatticeOfIndex(int cell, int haystack);
    static void SortList(std::vector<int>& list);
    void CattleStartWork();
    void PlayMoveAction(int leg);

    // The cells haystack k may go to: its home and the cells either side
    // that the row has.
    std::vector<int> ReachableCells(int haystack) const;

    std::vector<engine::Handle<AT_TaskItem>> haystacks;
    std::vector<engine::Handle<::ElementContent>> lattices;  // index = cell, 0 first
    engine::Handle<engine::Node> cattle;                     // carries the buffalo's element
    engine::Handle<engine::SkeletonPlayer> cattleAni;        // the walk
    std::vector<int> clickLatices;                           // haystack -> its home cell
    std::vector<int> placeHaystackList;                      // taken cells; ascending once walked
    engine::Handle<AT_TaskItem> selectedItem;
    engine::Vec3 initPos;
    std::vector<engine::Vec3> caoPoss;
    std::map<int, int> haystackOfIdx_dic;  // cell -> haystack on it
    std::vector<engine::Vec3> movePaths;
    std::vector<int> moveSteps;
    bool isGameOver = false;  // the planned walk stops short

private:
    void SetUp();
    void Pick(int haystack);
    void Fail();
    // Hides the haystack lying on `cell`.
    void Eat(int cell);
    void SetWalking(bool walking);
    AT_TaskItem* Haystack(int k) const;
    ::ElementContent* Lattice(int cell) const;
    ChatElement_LSHY_Niu_TT* Buffalo() const;
    int LastCell() const { return static_cast<int>(lattices.size()) - 1; }
};
