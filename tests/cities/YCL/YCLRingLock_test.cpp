// The box's ring lock: the taps on each dial count modulo 4 against the
// answer (dial 1 three times, the others none); a wrong check offers a retry
// that keeps the taps, giving up fails the task; closing the lock lets the
// box open it again.
#include "cities/YCL/TC_Game4_YZ2_YCL.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "tests/cities/YCL/YCLHouseFixture.h"

namespace {

using yclhouse::kBox;
using yclhouse::kLock;

// Plays the ring lock from its opening to a solved, failed, closed or skipped end. SetUp leads
// each test to the open lock, the dials are then tapped and Check presses the enter button. From
// there ExpectSolved verifies a success, while Lose walks through the failure pop-up to the retry
// offer and answers it. Dial pictures are compared by sprite name against the lock's own sets.
class YCLRingLockTest : public yclhouse::HouseTest {
protected:
    // The base set-up has to run before the scene is loaded, and the lock can only be reached
    // after that.
    void SetUp() override {
        HouseTest::SetUp();
        Load();
        UpToTheLock();
    }
    void Check() {
        ASSERT_TRUE(PressAt(kLock + "btn_Enter"));
        StepSeconds(0.1);
    }
    // The failure pop-up (848) closed, then the retry offer (847) answered.
    void Lose(bool retry) {
        // Needs a wrong check just before it; without one no pop-up opens and the wait runs out.
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
        EXPECT_EQ(Failure()->txt_reason->GetText(), Text(848));
        StepSeconds(2.1);
        Failure()->CloseWindw();
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 2));
        EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(847));
        if (retry) {
            // The ad's result is set before the click, because the click is what asks for the ad.
            NextAd(engine::AdResult::Completed);
            Again()->Z_Btnclick_ClickAD();
        } else {
            Again()->Z_BtnClick_CLoseWindow();
        }
        StepSeconds(0.8);
    }
    // The pictures by name: the authored face and the lock's sets load apart.
    static std::string NameOf(const engine::SpritePtr& s) { return s ? s->Name() : "(none)"; }
    std::string Face(int dial, int face) const {
        // Holds pointers to the lock's four picture sets, so the first index picks the dial and
        // the second one of its faces.
        const std::array sets{&lock_->txt1, &lock_->txt2, &lock_->txt3, &lock_->txt4};
        return NameOf(sets[dial]->at(face));
    }
    std::string Shown(int dial) const { return NameOf(lock_->imas[dial]->GetSprite()); }
    void ExpectSolved() {
        // Gives the lock time to close; the checks below look at the state after that.
        StepSeconds(0.6);
        EXPECT_TRUE(task_->isTCOver);
        EXPECT_FALSE(lock_->IsOpen());
        EXPECT_FALSE(ShownAt(kLock));
        EXPECT_FALSE(Failure()->IsOpen());
        EXPECT_EQ(Picture(kBox), lock_->boxSpr) << "the box is drawn unlocked";
        EXPECT_TRUE(BoxOn(kBox));
    }
};

struct LockCase {
    const char* name;
    // Number of taps for dials 0 to 3, in that order.
    std::array<int, 4> taps;
    bool opens;
};

class YCLRingLockCaseTest : public YCLRingLockTest,
                            public ::testing::WithParamInterface<LockCase> {};

// Seven taps show face (7 - 1) % 4 = 2, the same as three taps, and four taps bring a dial back to
// face 3, where an untouched one rests.
TEST_P(YCLRingLockCaseTest, TheTapsOnEachDialCountModuloFourAgainstTheAnswer) {
    const LockCase& c = GetParam();
    for (int d = 0; d < 4; ++d) Dial(d, c.taps[d]);
    for (int d = 0; d < 4; ++d) {
        // The n-th tap shows face (n - 1) mod 4; an untouched dial keeps face 3.
        const int face = c.taps[d] == 0 ? 3 : (c.taps[d] - 1) % 4;
        EXPECT_EQ(Shown(d), Face(d, face)) << "dial " << d;
    }
    Check();
    if (c.opens) {
        ExpectSolved();
        return;
    }
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
    EXPECT_FALSE(task_->isTCOver);
    EXPECT_TRUE(lock_->IsOpen());
    EXPECT_FALSE(PressAt(kLock + "btn_Enter")) << "no second check under the pop-ups";
}

// The answer is 0, 3, 0, 0 after taking each count modulo 4. So 4, 7, 0, 0 opens the lock, while a
// single extra tap on dial 2 or a missing one on dial 1 fails.
INSTANTIATE_TEST_SUITE_P(
    YCLRingLockTaps, YCLRingLockCaseTest,
    ::testing::Values(LockCase{"untouchedDialsFailAtDial1", {0, 0, 0, 0}, false},
                      LockCase{"threeTapsOnDial1", {0, 3, 0, 0}, true},
                      LockCase{"sevenOnDial1AndFourOnDial0", {4, 7, 0, 0}, true},
                      LockCase{"fourOnEachOtherDial", {4, 3, 4, 4}, true},
                      LockCase{"oneTooManyOnDial2", {0, 3, 1, 0}, false},
                      LockCase{"dial1OneShort", {0, 2, 0, 0}, false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// Two taps fail and one more solves the lock, which works only if the first two still count: 2 + 1
// = 3.
TEST_F(YCLRingLockTest, ARetryKeepsTheTapsAndTakesAnotherCheck) {
    Dial(1, 2);
    Check();
    Lose(true);
    EXPECT_TRUE(lock_->IsOpen());
    EXPECT_FALSE(task_->isTaskEnd);
    Dial(1, 1);
    Check();
    ExpectSolved();
}

TEST_F(YCLRingLockTest, GivingUpClosesTheLockAndFailsTheTask) {
    Check();
    Lose(false);
    EXPECT_FALSE(lock_->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTCOver);
    EXPECT_FALSE(task_->isTaskGet);
}

// Uses the same 2 + 1 split as the retry test, but with the lock closed and opened again in
// between.
TEST_F(YCLRingLockTest, ClosingTheLockLetsTheBoxReopenItWithItsTapsKept) {
    Dial(1, 2);
    EXPECT_FALSE(BoxOn(kBox)) << "the box takes no taps while the lock is open";
    ASSERT_TRUE(PressAt(kLock + "btn_Close"));
    StepSeconds(0.4);
    EXPECT_FALSE(lock_->IsOpen());
    EXPECT_FALSE(ShownAt(kLock));
    EXPECT_TRUE(BoxOn(kBox));
    EXPECT_FALSE(task_->isTCOver);
    OpenLock();
    Dial(1, 1);
    Check();
    ExpectSolved();
}

TEST_F(YCLRingLockTest, AWatchedAdSetsTheAnswerAndOpensTheLock) {
    // Puts a wrong tap on dial 2, so the skip has to correct a dial as well as set dial 1.
    Dial(2, 1);
    ASSERT_TRUE(ShownAt(kLock + "btn_Skip"));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kLock + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTCOver; }, 3)) << "the ad ends frames later";
    // Face 2 is what three taps show on dial 1; face 3 is the resting face of the others.
    for (int d = 0; d < 4; ++d) EXPECT_EQ(Shown(d), Face(d, d == 1 ? 2 : 3)) << "dial " << d;
    ExpectSolved();
}

}  // namespace
