// Yunnan's symbol lock (slot 1, panel 2) on the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_JSZ_YN.h"
#include "cities/YN/TC_Game2_JSZ_YN.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

// Works the five-wheel symbol lock by taps on its turn buttons. Each wheel holds five symbol
// numbers in numberList, nowPos keeps where it stands, and its picture is one of the panel's
// letters; the tests check that these three agree. OpenLock gives the task and opens the panel by
// a tap on the box. The wheels are filled at the first giver tap of a visit and then stay as they
// are.
constexpr int kSlot = 1;
constexpr const char* kPanel = "TC_Game2_JSZ_YN";
// kRightTaps[w] turns from the start bring wheel w to kRightSymbol[w]: two taps on wheel 0 show
// symbol 6.
constexpr int kRightTaps[5] = {2, 4, 3, 1, 4};
constexpr int kRightSymbol[5] = {6, 5, 0, 7, 2};

class YNLock : public ynscene::YNSceneTest {
protected:
    // Slot 1 given and the box tapped: the lock's panel open.
    bool OpenLock() {
        task_ = Start<AT_IssueTask_JSZ_YN>(kSlot);
        panel_ = Get<TC_Game2_JSZ_YN>(Panel(kPanel));
        if (!task_ || !panel_) return false;
        // The request that follows the giver's tap gets time to pass before the box is tapped.
        StepSeconds(2.5);
        Tap(Item(kSlot, 0));
        StepSeconds(0.5);
        return PanelOpen(kPanel);
    }
    void Turn(int wheel, int times) {
        for (int n = 0; n < times; ++n) {
            ASSERT_TRUE(TapPanel(kPanel, "turn_" + std::to_string(wheel)));
            StepSeconds(0.05);
        }
    }
    // The symbol wheel `w` shows.
    int Shown(int w) const {
        // Looks the picture up among the letters. One that is not there gives letters.size(),
        // which is no valid symbol index, so the comparisons fail.
        const auto& sprite = panel_->passwords[w]->GetSprite();
        auto it = std::find(panel_->letters.begin(), panel_->letters.end(), sprite);
        return static_cast<int>(it - panel_->letters.begin());
    }
    bool BoxOpen() const { return task_->BoxSprite->sprite == task_->OpenBox; }

    AT_IssueTask_JSZ_YN* task_ = nullptr;
    TC_Game2_JSZ_YN* panel_ = nullptr;
};

TEST_F(YNLock, EachWheelHoldsFiveSymbolsItsRightOneInPlaceAndTurnsRound) {
    ASSERT_TRUE(OpenLock());
    ASSERT_EQ(panel_->numberList.size(), 5u);
    for (int w = 0; w < 5; ++w) {
        SCOPED_TRACE(w);
        const std::vector<int>& wheel = panel_->numberList[w];
        EXPECT_EQ(std::set<int>(wheel.begin(), wheel.end()).size(), 5u) << "distinct";
        EXPECT_EQ(wheel[kRightTaps[w]], kRightSymbol[w]);
        // The right symbol is on its wheel once, so only one position of the wheel fits the code.
        EXPECT_EQ(std::count(wheel.begin(), wheel.end(), kRightSymbol[w]), 1);
        EXPECT_EQ(Shown(w), wheel[0]);
    }
    // Five taps bring a wheel round; its position 4 is kept as -1.
    const std::vector<int> positions = {1, 2, 3, -1, 0};
    // The fourth tap (n = 3) shows the symbol at index 4 while nowPos reads -1; the fifth brings
    // both back to index 0.
    for (int n = 0; n < 5; ++n) {
        Turn(0, 1);
        EXPECT_EQ(panel_->nowPos[0], positions[n]) << n;
        EXPECT_EQ(Shown(0), panel_->numberList[0][(n + 1) % 5]) << n;
    }
}

TEST_F(YNLock, AllFiveRightAtOnceOpenTheBoxAndALaterGiverTapChangesNothing) {
    ASSERT_TRUE(OpenLock());
    const auto wheels = panel_->numberList;
    // Three taps leave wheel 0 at position 3, one past its right position 2.
    Turn(0, kRightTaps[0] + 1);  // set right, then turned on
    for (int w = 1; w < 5; ++w) Turn(w, kRightTaps[w]);
    EXPECT_FALSE(Success()->IsOpen()) << "wheel 0 turned past its symbol breaks the code";
    // Four more go 3, 4, 0, 1, 2: seven taps in all, and 7 % 5 = 2.
    Turn(0, 4);
    EXPECT_TRUE(Success()->IsOpen()) << "right again seven taps in";
    ASSERT_TRUE(StepUntil([this] { return task_->isTaskEnd; }, 4));
    EXPECT_TRUE(BoxOpen());
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    // The task is over, so the box's tap should do nothing now.
    Tap(Item(kSlot, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel)) << "the open box no longer opens the lock";
    EXPECT_EQ(panel_->numberList, wheels) << "built once a visit";

    Visit({kSlot});
    // The new visit replaced the scene, so the task is fetched again before BoxOpen reads it.
    task_ = Get<AT_IssueTask_JSZ_YN>(TaskPath(kSlot));
    EXPECT_TRUE(BoxOpen()) << "the next visit shows the open box";
}

TEST_F(YNLock, WheelsAreBuiltAtTheFirstGiverTapAndStayOverLaterOnes) {
    Visit();
    task_ = Get<AT_IssueTask_JSZ_YN>(TaskPath(kSlot));
    panel_ = Get<TC_Game2_JSZ_YN>(Panel(kPanel));
    EXPECT_TRUE(panel_->numberList.empty());
    Tap(Giver(kSlot));
    // Read straight after the tap with no time stepped, so the wheels must be built within the tap
    // itself.
    const auto wheels = panel_->numberList;
    ASSERT_EQ(wheels.size(), 5u);
    StepSeconds(2.5);
    Tap(Item(kSlot, 0));
    StepSeconds(0.5);
    // Turns the wheel away from its start, so that a rebuild or a reset at the next giver tap
    // would show.
    Turn(2, 2);
    ASSERT_TRUE(PressAt(Panel(kPanel) + "/main/btn_Close"));
    StepSeconds(0.5);
    Tap(Giver(kSlot));  // the request replayed
    StepSeconds(2.5);
    EXPECT_EQ(panel_->numberList, wheels);
    EXPECT_EQ(panel_->nowPos[2], 2);
    EXPECT_EQ(Shown(2), wheels[2][2]) << "the pictures agree with the positions";
}

TEST_F(YNLock, ATimeOutClosesTheLockAndTheBoxKeepsShut) {
    ASSERT_TRUE(OpenLock());
    // Wheel 0 is right at the time-out and the others are not, so the lock is half done when it
    // closes.
    Turn(0, 2);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_FALSE(task_->isTriggerTask);
    Tap(Item(kSlot, 0));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen(kPanel));
    EXPECT_FALSE(BoxOpen());
}

}  // namespace
