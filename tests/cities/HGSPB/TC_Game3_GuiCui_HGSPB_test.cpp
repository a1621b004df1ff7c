/*
 * Turns the cabinet's four-dial lock, from the shut cabinet to the taken souvenir. A tap moves one
 * dial on by a digit, from 9 back to 0, and the lock opens on the tap that completes the code,
 * whichever dial that is. Solved by hand, the cabinet opens and shows the souvenir after the
 * success pop-up has closed; with a watched ad it opens at once. The dials' pictures and their
 * stored digits are read separately, because after an ad they can differ.
 */
#include "cities/HGSPB/TC_Game3_GuiCui_HGSPB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HGSPB/AT_BaseTask_GC_HGSPB.h"
#include "engine/ui/Image.h"
#include "level/chat/ChatElement.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

const std::string kPanel = "TC_Game3_GuiCui_HGSPB/main/";

class HGSPBLockRig : public hgspbscene::HGSPBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHGSPB();
        task_ = Get<AT_BaseTask_GC_HGSPB>("task_9");
        lock_ = Get<TC_Game3_GuiCui_HGSPB>("TC_Game3_GuiCui_HGSPB");
        ASSERT_TRUE(task_ && lock_);
    }
    bool Open() {
        Tap("HGSPB_CuiGui");
        StepSeconds(0.4);
        return ShownAt(kPanel + "dial_0");
    }
    bool Turn(int k) { return PressAt(kPanel + "dial_" + std::to_string(k)); }
    // Adds turns to what the dials already show; it enters the code itself only when they stand at
    // 0.
    void Enter(const std::vector<int>& code) {
        for (int k = 0; k < 4; ++k)
            for (int n = 0; n < code[k]; ++n) Turn(k);
    }
    // The digits the dials' images show; -1 for a picture that is no digit.
    std::vector<int> ShownDigits() {
        std::vector<int> out;
        for (const auto& b : lock_->buttons) {
            const engine::SpritePtr s = b->GetNode()->GetComponent<engine::Image>()->GetSprite();
            int d = -1;
            // A digit is recognised by its sprite's place in the lock's list, so sprites[4] reads
            // as 4.
            for (int i = 0; i < static_cast<int>(lock_->sprites.size()); ++i)
                if (lock_->sprites[i] == s) d = i;
            out.push_back(d);
        }
        return out;
    }
    // Both pictures are checked, so a cabinet with open and shut showing together counts as not
    // open.
    bool CabinetOpen() {
        return ShownAt("HGSPB_CuiGui/main/open") && !ShownAt("HGSPB_CuiGui/main/shut");
    }
    std::vector<int> Code() const { return {lock_->password.begin(), lock_->password.end()}; }

    AT_BaseTask_GC_HGSPB* task_ = nullptr;
    TC_Game3_GuiCui_HGSPB* lock_ = nullptr;
};

struct TurnCase {
    const char* name;
    std::vector<std::pair<int, int>> runs;  // (dial, turns) in order
    int opensAfter;                         // taps until it opens; -1 shut
    std::vector<int> digits;
};

class HGSPBLockTurns : public HGSPBLockRig, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(HGSPBLockTurns, OpensOnTheTapThatSetsTheCode) {
    const TurnCase& c = GetParam();
    Load();
    // The cases below are written for this code, so another one stops the test here.
    ASSERT_EQ(Code(), (std::vector<int>{4, 1, 8, 6}));
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownDigits(), (std::vector<int>{0, 0, 0, 0}));
    int taps = 0, openedAt = -1;
    // A press that does not land ends its run and is not counted. openedAt keeps the first tap on
    // which the lock is solved, so later taps cannot move it.
    for (auto [dial, n] : c.runs)
        for (int i = 0; i < n && Turn(dial); ++i)
            if (++taps, lock_->IsSolved() && openedAt < 0) openedAt = taps;
    EXPECT_EQ(openedAt, c.opensAfter);
    EXPECT_EQ(ShownDigits(), c.digits);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lock_->Digit(k), c.digits[k]);
}

// From 0000 the code takes 4 + 1 + 8 + 6 = 19 taps, whatever the order of the dials. The overshoot
// has dial 0 at 5 after 20 taps, and nine more turn it through 0 to 4, on tap 29. Ten turns bring
// a dial back to 0, so that case stays shut.
INSTANTIATE_TEST_SUITE_P(
    HGSPBOrders, HGSPBLockTurns,
    ::testing::Values(
        TurnCase{"last_dial_last", {{0, 4}, {1, 1}, {2, 8}, {3, 6}}, 19, {4, 1, 8, 6}},
        TurnCase{"first_dial_last", {{3, 6}, {2, 8}, {1, 1}, {0, 4}}, 19, {4, 1, 8, 6}},
        TurnCase{"ten_turns_come_back", {{0, 10}, {1, 1}, {2, 8}, {3, 6}}, -1, {0, 1, 8, 6}},
        TurnCase{"round_again_after_an_overshoot",
                 {{0, 5}, {1, 1}, {2, 8}, {3, 6}, {0, 9}},
                 29,
                 {4, 1, 8, 6}},
        TurnCase{"the_dials_rest_once_open",
                 {{0, 4}, {1, 1}, {2, 8}, {3, 6}, {3, 1}},
                 19,
                 {4, 1, 8, 6}}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

class HGSPBLock : public HGSPBLockRig {};

TEST_F(HGSPBLock, TheStoneShowsTheCode) {
    Load();
    auto* stone = Get<ChatElement>("HGSPB_ShiBei");
    ASSERT_TRUE(stone);
    std::string digits;
    // The stone writes the digits with spaces between them; the trailing space is cut below,
    // leaving "4 1 8 6" to search for.
    for (int d : lock_->password) digits += std::to_string(d) + " ";
    EXPECT_NE(stone->chatStr.find(digits.substr(0, digits.size() - 1)), std::string::npos)
        << stone->chatStr;
}

TEST_F(HGSPBLock, TheCodeOpensTheCabinetAndShowsTheSouvenirAfterThePopup) {
    Load();
    EXPECT_FALSE(CabinetOpen()) << "an open slot starts shut";
    ASSERT_TRUE(Open());
    StepSeconds(0.1);
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    Turn(2);
    lock_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(Open());
    EXPECT_EQ(ShownDigits(), (std::vector<int>{0, 0, 1, 0})) << "the dials keep";
    // Dial 2 already stands at 1, so seven turns bring it to 8.
    Enter({4, 1, 7, 6});
    EXPECT_TRUE(lock_->IsSolved());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_FALSE(CabinetOpen()) << "the cabinet waits for the pop-up";
    EXPECT_FALSE(ShownAt("souvenir_9/main"));
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "dial_0")) << "the panel closed";
    EXPECT_TRUE(CabinetOpen());
    EXPECT_TRUE(task_->isComplete);
    ASSERT_TRUE(ShownAt("souvenir_9/main"));
    EXPECT_FALSE(Open()) << "an open cabinet opens no panel";
    ASSERT_TRUE(TapScreen("souvenir_9/main/content"));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(9));
}

TEST_F(HGSPBLock, AWatchedAdShowsTheCodeAndOpensTheCabinetAtOnce) {
    Load();
    ASSERT_TRUE(Open());
    Turn(0);
    StepSeconds(0.4);
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_FALSE(lock_->IsSolved());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(Success()->IsOpen());
    // The ad changes only the pictures: dial 0 was turned once, so its stored digit is still 1
    // while its picture shows 4.
    EXPECT_EQ(ShownDigits(), Code());
    EXPECT_EQ(lock_->Digit(0), 1) << "the stored digits stay";
    EXPECT_TRUE(CabinetOpen()) << "without waiting for the pop-up";
    EXPECT_TRUE(ShownAt("souvenir_9/main"));
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "dial_0"));
}

TEST_F(HGSPBLock, AFinishedSlotStandsOpenAndItsCabinetOpensNothing) {
    Load({9});
    EXPECT_TRUE(CabinetOpen());
    EXPECT_TRUE(task_->isComplete);
    EXPECT_FALSE(Open());
}

}  // namespace
