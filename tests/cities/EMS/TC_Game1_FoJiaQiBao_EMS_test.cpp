/*
 * Plays the sliding-bead ring that opens the hidden compartment of task 0, and checks the
 * compartment's lattice, souvenir and switch afterwards. Four beads share five holes, 0 to 3 on
 * the ring and 4 in the centre, so one hole is empty and a move fills it. Solving or skipping sets
 * isTaskOver, then the pop-up ends, the casket replaces the shrine and the souvenir can be taken;
 * only taking it completes the task and wakes the switch. Finished slots are passed to Load,
 * because a finished slot starts the scene with the compartment open.
 */
#include "cities/EMS/TC_Game1_FoJiaQiBao_EMS.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/EMS/AT_IssueTask_FJQB_EMS.h"
#include "level/ElementContent.h"
#include "level/bar/PassCollectItem.h"
#include "tests/cities/EMS/EmsPanelsFixture.h"

namespace {

using emspanels::EmsPanelsTest;

const std::string kPanel = "TC_Game1_FoJiaQiBao_EMS";
const std::string kMain = kPanel + "/main/";
const std::string kShrine = "task_0/EMS_FoKan";
const std::string kShrineLook = kShrine + "/main/content";
const std::string kCasket = "task_0/EMS_AnGe";
const std::string kSwitch = kCasket + "/EMS_AnGe_KaiGuan";
// A solution from the start layout, by bead.
const std::vector<int> kSolution{0, 1, 2, 0, 1, 3, 1};

class BeadsTest : public EmsPanelsTest {
protected:
    void Load(std::initializer_list<int> finished) {
        Finished(finished);
        LoadEMS();
        panel_ = Get<TC_Game1_FoJiaQiBao_EMS>(kPanel);
        task_ = Get<AT_IssueTask_FJQB_EMS>("task_0");
        ASSERT_TRUE(panel_ && task_);
    }
    void Open() {
        Tap(kShrine);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kMain));
    }
    bool Bead(int k) { return PressAt(kMain + "ring/bead_" + std::to_string(k)); }
    // Each bead tapped once the last one has arrived.
    void Play(const std::vector<int>& beads) {
        for (int k : beads) {
            ASSERT_TRUE(Bead(k)) << k;
            // The pause outlasts a bead's travel. A tap made during the travel is dropped, which
            // would put the rest of the sequence out of step.
            StepSeconds(0.45);
        }
    }
    float LatticeY() { return At(kCasket + "/EMS_AnGe_Ban")->LocalPosition().y; }
    // Reads whether the switch's collider is enabled, so a test can tell a dead switch from a live
    // one without tapping it and moving the lattice.
    bool SwitchAnswers() {
        ::ElementContent* s = Get<::ElementContent>(kSwitch + "/main/content");
        return s && s->Box2D() && s->Box2D()->Enabled();
    }

    TC_Game1_FoJiaQiBao_EMS* panel_ = nullptr;
    AT_IssueTask_FJQB_EMS* task_ = nullptr;
};

TEST_F(BeadsTest, OnlyTheEmptyHoleCanBeReachedAndRingBeadsOnlyFromANeighbour) {
    Load({});
    using Poss = std::array<int, 5>;
    struct Case {
        const char* what;
        Poss poss;
        std::array<int, 4> beadHole;
        std::array<int, 4> target;  // by bead
    };
    // poss is indexed by hole and holds the bead's number, with 0 for the empty hole; beadHole is
    // indexed by bead and holds its hole. In the start row the 0 stands at index 4, so the centre
    // is empty and each of the four beads has target 4. A target of -1 means that the bead cannot
    // move.
    for (const Case& c : std::vector<Case>{
             {"start: every ring bead may drop into the centre",
              {3, 4, 2, 1, 0},
              {0, 1, 2, 3},
              {4, 4, 4, 4}},
             {"centre full, hole 0 empty: its neighbours 1 and 3 only",
              {0, 4, 2, 1, 3},
              {4, 1, 2, 3},
              {0, 0, -1, 0}},
             {"centre full, hole 2 empty: hole 0 is two away",
              {4, 2, 0, 1, 3},
              {4, 0, 1, 3},
              {2, -1, 2, 2}},
         }) {
        SCOPED_TRACE(c.what);
        // Both arrays describe one layout and have to be set together, or a bead would be looked
        // up in a hole that another one fills.
        panel_->poss = c.poss;
        panel_->beadHole = c.beadHole;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(panel_->TargetHole(k), c.target[k]) << "bead " << k;
    }
}

TEST_F(BeadsTest, SolvingTheRingOpensTheCompartmentAndTheSwitchWorksOnceTheSouvenirIsTaken) {
    Load({});
    EXPECT_FALSE(ShownAt(kCasket)) << "hidden while the slot is unfinished";
    Open();
    Play({0});
    ASSERT_TRUE(Bead(1));
    // Bead 0 is in the centre and bead 1 is moving from hole 1 to hole 0. Bead 2 could go to hole
    // 1 next, so its staying in hole 2 is due to the travel and not to the ring's rules.
    Bead(2);
    EXPECT_EQ(panel_->beadHole[2], 2) << "no move while a bead travels";
    StepSeconds(0.45);
    // Bead 2 goes to hole 1, bead 0 from the centre to hole 2, bead 1 to the centre, bead 3 to
    // hole 0 and bead 1 to hole 3. That gives the solved layout, beadHole {2, 3, 1, 0}.
    Play({2, 0, 1, 3, 1});
    EXPECT_TRUE(task_->isTaskOver);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(ShownAt(kShrineLook) && !ShownAt(kCasket))
        << "nothing opens before the pop-up ends";
    // Two steps separate the order of events: the panel is gone by the first check, and the shrine
    // has given way to the open casket by the second.
    StepSeconds(3.8);
    EXPECT_FALSE(ShownAt(kMain));
    StepSeconds(0.7);
    EXPECT_FALSE(ShownAt(kShrineLook));
    EXPECT_TRUE(ShownAt(kCasket));
    EXPECT_NEAR(LatticeY(), AT_IssueTask_FJQB_EMS::kOpenHeight, 1e-4);
    EXPECT_TRUE(ShownAt(kCasket + "/souvenir_0"));
    EXPECT_FALSE(task_->isTaskEnd) << "the bar hears of it when the souvenir is taken";

    Tap(kSwitch);
    StepSeconds(0.5);
    EXPECT_NEAR(LatticeY(), AT_IssueTask_FJQB_EMS::kOpenHeight, 1e-4) << "the switch is inert";
    Tap(kShrine);
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kMain)) << "the solved puzzle does not open again";

    Tap(kCasket + "/souvenir_0");
    StepSeconds(0.5);
    ASSERT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(task_->isComplete);
    EXPECT_TRUE(log_.Contains("收集成功！"));
    // The lattice is at kOpenHeight when open and at 0 when closed. The first tap closes it and
    // the second opens it again, so the switch must stay alive in the closed state.
    Tap(kSwitch);
    StepSeconds(0.5);
    EXPECT_NEAR(LatticeY(), 0.0f, 1e-4);
    EXPECT_TRUE(SwitchAnswers()) << "closed, the switch still answers";
    Tap(kSwitch);
    StepSeconds(0.5);
    EXPECT_NEAR(LatticeY(), AT_IssueTask_FJQB_EMS::kOpenHeight, 1e-4);
}

TEST_F(BeadsTest, AWatchedSkipPutsEveryBeadHomeAndOpensTheCompartment) {
    Load({});
    Open();
    Play({0});
    StepSeconds(0.5);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_EQ(panel_->poss, (std::array<int, 5>{1, 2, 3, 4, 0}));
    EXPECT_EQ(panel_->beadHole, (std::array<int, 4>{2, 3, 1, 0}));
    EXPECT_TRUE(task_->isTaskOver);
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kCasket + "/souvenir_0"); }, 5));
}

TEST_F(BeadsTest, AFullBarLeavesTheSouvenirInPlaceAndTheSwitchInert) {
    Load({});
    Open();
    Play(kSolution);
    ASSERT_TRUE(StepUntil([&] { return ShownAt(kCasket + "/souvenir_0"); }, 6));
    StepSeconds(0.5);
    // Every slot of the bar taken (as by other tasks).
    for (auto& h : bar_->items)
        if (PassCollectItem* slot = h.Get()) slot->isCanUse = false;
    // Confirms that the bar really has no free slot before the tap, so the failed collection below
    // has a full bar as its cause.
    ASSERT_FALSE(bar_->GetCanUseCollectItem());
    Tap(kCasket + "/souvenir_0");
    StepSeconds(0.5);
    EXPECT_TRUE(log_.Contains("收集失败！"));
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_FALSE(task_->isComplete);
    EXPECT_FALSE(SwitchAnswers());
}

TEST_F(BeadsTest, ALaterVisitStartsOpenWithTheShrineHiddenAndAnInertSwitch) {
    Load({0});
    EXPECT_FALSE(ShownAt(kShrineLook));
    EXPECT_TRUE(ShownAt(kCasket));
    // Time is stepped before the height is read, while the shrine and casket are checked straight
    // after the load.
    StepSeconds(0.5);
    EXPECT_NEAR(LatticeY(), AT_IssueTask_FJQB_EMS::kOpenHeight, 1e-4);
    EXPECT_TRUE(task_->isComplete);
    Tap(kSwitch);
    StepSeconds(0.5);
    EXPECT_NEAR(LatticeY(), AT_IssueTask_FJQB_EMS::kOpenHeight, 1e-4);
}

}  // namespace
