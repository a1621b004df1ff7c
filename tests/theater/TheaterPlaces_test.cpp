/*
 * Checks the rules that three theater places add to the shared task: counts per kind and a moving
 * belt, random draws of papers, and swords that are hit while falling. Each test describes its
 * place's task as scene data, hands it to LoadTheater with the manager type and level id, and then
 * reads the live task, bar or camera through the rig. Targets are found by numeric id, so the ids
 * a task refers to must match those given to the objects. Tests that tap or wait for motion call
 * Start first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/theater/TheaterRig.h"
#include "theater/BeerShelfMgr_TS2_HRB.h"
#include "theater/TheaterATTask_HRB.h"
#include "theater/TheaterATTask_HZ.h"
#include "theater/TheaterATTask_XA.h"
#include "theater/TheaterElement_XA.h"
#include "theater/TheaterLevelSceneManager_HRB.h"

namespace {

using theatertest::TheaterTest;
namespace sb = qvtest::scene;

// Items 0..n-1 of a list of object ids from `first`.
std::vector<int> Ids(int first, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(first + i);
    return out;
}

// The ids run on from first, so Papers(12) fits the references made by Ids(300, 12). The type lets
// a place use its own element class.
std::vector<sb::Obj> Papers(int n, std::string_view type = "TheaterElement", int first = 300) {
    std::vector<sb::Obj> out;
    for (int i = 0; i < n; ++i)
        out.push_back(theatertest::TheaterTarget("paper" + std::to_string(i), type).Id(first + i));
    return out;
}

// 13 targets, 10 of kind 0 and 3 of kind 1: the second bar item counts the
// three down, then shows its found mark; the last find ends the task.
TEST_F(TheaterTest, HarbinCountsEachKind) {
    // The targets are divided by position: with counts 10 and 3, indices 0 to 9 are the first kind
    // and 10 to 12 the second.
    LoadTheater(
        13, "TheaterLevelSceneManager_HRB",
        sb::Comp("TheaterATTask_HRB").Field("useGrids", 2).Field("elementCounts", sb::List(10, 3)),
        101, {}, "TheaterElement_HRB");
    auto* task = dynamic_cast<TheaterATTask_HRB*>(Task());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->countStr[0], "x10");
    TheaterFindItem* second = Bar()->ItemAt(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->numsText->GetText(), "x3");
    Start();
    std::vector<std::string> shown;
    for (int i : {10, 11, 12}) {
        Tap(i);
        shown.push_back(second->numsText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x1", "x0"}));
    EXPECT_TRUE(second->isOnUp);
    // The found mark grows in over a short time, so its scale is read after the animation has had
    // time to end.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(second->img_found->LocalScale().x, 1);
    // A finished kind does not end the task while the ten targets of the other kind are still
    // open.
    EXPECT_FALSE(task->isTaskEnd);
    for (int i = 0; i < 10; ++i) Tap(i);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(second->isOnUp);  // the other kind rose since
}

// The scene data promises 13 targets but holds 12. The missing one is taken from the last kind,
// giving 10 and 2, and the mismatch is logged; otherwise the task would wait for a target that
// does not exist.
TEST_F(TheaterTest, HarbinTakesItsCountsFromItsTargets) {
    LoadTheater(
        12, "TheaterLevelSceneManager_HRB",
        sb::Comp("TheaterATTask_HRB").Field("useGrids", 2).Field("elementCounts", sb::List(10, 3)),
        101, {}, "TheaterElement_HRB");
    EXPECT_EQ(Task()->elementCounts, (std::vector<int>{10, 2}));
    EXPECT_TRUE(log_.Contains("elementCounts与目标数量不符"));
}

// A belt of 13 targets: one on each of the first 13 shelves, none on the
// last two; the shelves wrap round a belt 15 intervals long.
TEST_F(TheaterTest, HarbinBeltPlacesTargetsAndWraps) {
    std::vector<sb::Obj> points;
    for (int i = 0; i < 6; ++i)
        points.push_back(sb::Obj("p" + std::to_string(i)).Id(700 + i).Position(0.1 * i, 0));
    // The shelf is an inactive template with six points, from which the belt makes its 15 shelves.
    sb::Obj shelf = sb::Obj("Shelf")
                        .Id(699)
                        .Active(false)
                        .With(sb::Comp("BeerShelf_TS2_HRB").Field("points", sb::Refs(Ids(700, 6))))
                        .Children(points);
    // The element ids 100 to 112 are those LoadTheater gives its 13 targets, so the belt moves the
    // task's own targets onto its shelves.
    sb::Obj belt = sb::Obj("Belt")
                       .With(sb::Comp("BeerShelfMgr_TS2_HRB")
                                 .Id(698)
                                 .Field("beerShelf", sb::Ref(699))
                                 .Field("elements", sb::Refs(Ids(100, 13)))
                                 .Field("speed", 1.0)
                                 .Field("generateFirstPosX", -10.0)
                                 .Field("isLeft", true)
                                 .Field("endPosX", -11.0))
                       .Child(shelf);
    LoadTheater(
        13, "TheaterLevelSceneManager_HRB",
        sb::Comp("TheaterATTask_HRB").Field("useGrids", 2).Field("elementCounts", sb::List(10, 3)),
        101, {belt}, "TheaterElement_HRB");
    auto* mgr = engine::FindObjectOfType<BeerShelfMgr_TS2_HRB>();
    ASSERT_EQ(mgr->_beerShelfs.size(), 15u);
    std::vector<int> perShelf(15, 0);
    for (int i = 0; i < 13; ++i) {
        // The parent node tells which shelf a target was put on, so this also proves that targets
        // are moved under the shelves.
        engine::Node* parent = Target(i)->GetNode()->Parent();
        for (size_t s = 0; s < 15; ++s)
            if (parent == mgr->_beerShelfs[s]->GetNode()) ++perShelf[s];
    }
    EXPECT_EQ(perShelf, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(mgr->_beerShelfs[14]->gos.size(), 6u);

    engine::Node* first = mgr->_beerShelfs[0]->GetNode();
    mgr->Move(1.5f);  // -10 to -11.5: past the wrap point
    // Shelves stand 2.1 apart, so the full belt is 15 * 2.1 = 31.5 long. Adding that length, and
    // not jumping to a fixed start, keeps the overshoot: -11.5 becomes 20, which is 2.1 beyond the
    // last shelf at 17.9.
    EXPECT_NEAR(first->LocalPosition().x, -11.5f + 31.5f, 1e-4);
    // The second shelf started at -10 + 2.1 = -7.9 and is not past the end at -11 yet, so it
    // simply moves on to -9.4.
    EXPECT_NEAR(mgr->_beerShelfs[1]->GetNode()->LocalPosition().x, -7.9f - 1.5f, 1e-4);
}

// Hangzhou: 12 papers, 5 distinct targets each visit; a paper that is not a
// target counts nothing.
TEST_F(TheaterTest, HangzhouDrawsDistinctPapers) {
    // The draw is random, so it is repeated on a freshly loaded scene to make a repeated paper
    // more likely to show.
    for (int visit = 0; visit < 3; ++visit) {
        LoadTheater(0, "TheaterLevelSceneManager_HZ",
                    sb::Comp("TheaterATTask_HZ")
                        .Field("useGrids", 5)
                        .Field("_items_Papers", sb::Refs(Ids(300, 12))),
                    102, Papers(12));
        auto* task = dynamic_cast<TheaterATTask_HZ*>(Task());
        ASSERT_EQ(task->taskElements.size(), 5u);
        std::set<const TheaterElement*> drawn;
        // A set drops duplicates, so its size equals the number of targets only if all five are
        // distinct.
        for (auto& e : task->taskElements) drawn.insert(e.Get());
        EXPECT_EQ(drawn.size(), 5u);
        EXPECT_EQ(Bar()->theaterFindItems.size(), 5u);
        Start();
        for (auto& p : task->_items_Papers)
            if (!drawn.count(p.Get())) {
                p->ElementContent()->Click(false);
                break;
            }
        EXPECT_EQ(task->nowCount, 0);
    }
}

TEST_F(TheaterTest, PlaceDrawsAreHeldToWhatTheSceneHas) {
    // Five targets are asked for but three papers exist. The draw stops at three and logs it,
    // since distinct papers cannot fill the other places.
    LoadTheater(0, "TheaterLevelSceneManager_HZ",
                sb::Comp("TheaterATTask_HZ")
                    .Field("useGrids", 5)
                    .Field("_items_Papers", sb::Refs(Ids(300, 3))),
                102, Papers(3));
    EXPECT_EQ(Task()->taskElements.size(), 3u);
    EXPECT_TRUE(log_.Contains("多于纸张数"));

    // Here there are swords enough, nine for the seven asked. The result of 5 comes from the
    // task's own upper limit, not from the scene.
    LoadTheater(0, "TheaterLevelSceneManager_XA",
                sb::Comp("TheaterATTask_XA")
                    .Field("useGrids", 7)
                    .Field("swords", sb::Refs(Ids(300, 9)))
                    .Field("allSwords", sb::Refs(Ids(300, 9))),
                103, Papers(9, "TheaterElement_XA"));
    EXPECT_EQ(Task()->taskElements.size(), 5u);
    EXPECT_TRUE(log_.Contains("超过上限"));
}

// Swords: distinct targets; a sword hit in mid-fall stays there and can fall
// again; a found target hit on a later fall counts nothing.
TEST_F(TheaterTest, SwordsFallAndAreHitInFlight) {
    LoadTheater(0, "TheaterLevelSceneManager_XA",
                sb::Comp("TheaterATTask_XA")
                    .Field("useGrids", 3)
                    .Field("swords", sb::Refs(Ids(300, 6)))
                    .Field("allSwords", sb::Refs(Ids(300, 6))),
                103, Papers(6, "TheaterElement_XA"));
    auto* task = dynamic_cast<TheaterATTask_XA*>(Task());
    std::set<const TheaterElement*> drawn;
    for (auto& e : task->taskElements) drawn.insert(e.Get());
    EXPECT_EQ(drawn.size(), 3u);
    Start();
    EXPECT_TRUE(task->totalSwitch);
    // Must come after Start, which switches the drops on.
    task->totalSwitch = false;  // no random drops: the test drops its sword itself
    auto* sword = dynamic_cast<TheaterElement_XA*>(task->taskElements[0].Get());
    // usableSword lists the ids of swords that are free to fall. Taking this one out first puts
    // the list in the state of a normal drop, so finding the id there later proves that the hit
    // gave it back.
    std::erase(task->usableSword, sword->swordId);  // it may be falling already
    sword->DropDown(0, 5);
    StepSeconds(1);
    const float y = sword->GetNode()->Position().y;
    EXPECT_LT(y, 15);
    sword->ElementContent()->Click(false);
    EXPECT_EQ(task->nowCount, 1);
    // The wait is long enough for a fall to go on if the hit had not stopped it, and for the sword
    // to become free again.
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(sword->GetNode()->Position().y, y);  // stays where it was hit
    EXPECT_NE(std::find(task->usableSword.begin(), task->usableSword.end(), sword->swordId),
              task->usableSword.end());
    // The second fall is of a target already found, so the hit must leave nowCount at 1.
    sword->DropDown(1, 5);
    StepSeconds(0.5);
    sword->ElementContent()->Click(false);
    EXPECT_EQ(task->nowCount, 1);
}

TEST_F(TheaterTest, TheCameraDriftStopsAt12_375) {
    // The camera starts 0.075 short of the stop, and its own bounds of -30 to 30 are far off, so
    // they cannot be what halts it.
    sb::Obj cam = sb::Obj("Camera")
                      .Position(12.3, 0, -10)
                      .With(sb::Comp("Camera").Field("isMain", true))
                      .With(sb::Comp("MobileTouchCamera")
                                .Id(800)
                                .Field("boundaryMin", sb::List(-30, -30))
                                .Field("boundaryMax", sb::List(30, 30)));
    LoadTheater(0, "TheaterLevelSceneManager_XA",
                sb::Comp("TheaterATTask_XA").Field("mainCamera", sb::Ref(800)), 103, {cam});
    auto* task = dynamic_cast<TheaterATTask_XA*>(Task());
    task->moveSpeed = 1;
    Start();
    // At speed 1, two seconds would carry an unstopped camera to about 14.3. The stop is checked
    // once per frame, so a small overshoot below 0.05 is allowed.
    StepSeconds(2);
    const float x = task->mainCamera->GetNode()->Position().x;
    EXPECT_GE(x, 12.375f);
    EXPECT_LT(x, 12.375f + 0.05f);
}

}  // namespace
