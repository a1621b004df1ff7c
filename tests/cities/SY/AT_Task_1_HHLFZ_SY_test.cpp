/*
 * Plays the incense task, in which four sticks with different burn times must burn out close
 * together. IsInTime judges the span between the first and the last burn-out and is tested alone
 * as a table. The other tests open the panel from the scene, tap its giver to start the task and
 * light sticks at chosen moments. A win keeps the panel locked until the souvenir has been taken.
 */
#include "cities/SY/AT_Task_1_HHLFZ_SY.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/SY/TC_Game_1HHLFZ_SY.h"
#include "cities/SY/TC_Game_1HHLFZ_Xiang_SY.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

const std::string kPanel = "TC_Game_1HHLFZ_SY";
const std::string kMain = kPanel + "/main/";

TEST(IncenseWindow, BurnOutsUpToTwoSecondsApartSucceed) {
    struct Case {
        float span;
        bool inTime;
    };
    // The limit is inclusive and has a small tolerance: 2.0004 still passes against 2, while 2.02
    // does not.
    for (const Case& c : std::vector<Case>{
             {0, true}, {1.99f, true}, {2.0f, true}, {2.0004f, true}, {2.02f, false}, {6, false}})
        EXPECT_EQ(AT_Task_1_HHLFZ_SY::IsInTime(c.span, 2), c.inTime) << c.span;
}

class IncenseTest : public SYSceneTest {
protected:
    void SetUp() override {
        SYSceneTest::SetUp();
        Visit();
    }
    // A fresh visit with the panel open.
    void Visit() {
        Finished({});
        LoadSY();
        task_ = Get<AT_Task_1_HHLFZ_SY>("task_1");
        panel_ = Get<TC_Game_1HHLFZ_SY>(kPanel);
        ASSERT_TRUE(task_ && panel_);
        Tap("SY_XiangLu");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "/main"));
    }
    // Returns whether the press was accepted, so a test can also assert that a stick refuses to
    // light.
    bool Light(int i) { return PressAt(kMain + "xiang_" + std::to_string(i) + "/btn_Click"); }
    // Lights the sticks at the given offsets (s) from now, in stick order.
    void LightAt(const std::vector<float>& at) {
        // Offsets count from the call, so each step covers only the gap to the previous lighting.
        // For {2, 0, 4, 6} the order is 1, 0, 2, 3 with steps of 0, 2, 2 and 2 s. Sticks with
        // equal offsets are lit with no time between them, so their order does not matter.
        float now = 0;
        std::vector<int> order{0, 1, 2, 3};
        std::sort(order.begin(), order.end(), [&](int a, int b) { return at[a] < at[b]; });
        for (int i : order) {
            StepSeconds(at[i] - now);
            now = at[i];
            ASSERT_TRUE(Light(i)) << i;
        }
    }
    AT_Task_1_HHLFZ_SY* task_ = nullptr;
    TC_Game_1HHLFZ_SY* panel_ = nullptr;
};

TEST_F(IncenseTest, NoSouvenirWaitsAtLoadAndNoStickLightsBeforeTheGiver) {
    EXPECT_FALSE(ShownAt("souvenir_1/main")) << "it could be taken unplayed";
    EXPECT_FALSE(Light(0));
    Tap(kMain + "giver_1");
    EXPECT_TRUE(task_->isTaskTrigger);
    EXPECT_TRUE(Light(0));
    EXPECT_FALSE(Light(0)) << "a stick burns once";
}

TEST_F(IncenseTest, TheLastBurnOutJudgesTheSpreadFromTheFirst) {
    struct Case {
        const char* name;
        std::vector<float> at;  // light time per stick; burn times 6, 8, 4, 2 s
        bool won;
    };
    // Burn-out is light time plus burn time. {2, 0, 4, 6} gives 8 s for all four, a span of 0.
    // With 8 for the last stick it burns out at 10 s, a span of exactly 2; with 8.5 the span is
    // 2.5 and the task is lost.
    const std::vector<Case> cases = {
        {"all at once: 2 .. 8 s", {0, 0, 0, 0}, false},
        {"staggered to end together", {2, 0, 4, 6}, true},
        {"the last exactly 2 s after the first", {2, 0, 4, 8}, true},
        {"the last 2.5 s after the first", {2, 0, 4, 8.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A burnt stick cannot be lit again, so every case needs a new visit.
        Visit();
        Tap(kMain + "giver_1");
        StepSeconds(0.1);
        LightAt(c.at);
        ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 12));
        EXPECT_EQ(!panel_->isCanClose, c.won) << "a win locks the panel";
        // All four burn-outs are counted whether the task is won or lost.
        EXPECT_EQ(task_->reciveCount, 4);
    }
}

TEST_F(IncenseTest, AfterTheWinThePanelStaysOpenUntilTheSouvenirIsTaken) {
    Tap(kMain + "giver_1");
    StepSeconds(0.1);
    LightAt({2, 0, 4, 6});
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 12));
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kPanel + "/main"));
    // TaskGot is called directly, without a tap on the souvenir; isTaskGet is what the second
    // CloseWindow depends on here.
    task_->TaskGot();
    ASSERT_TRUE(task_->isTaskGet);
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
}

}  // namespace
