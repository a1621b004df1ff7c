// The night bottles of slot 3: the pub opens its panel only at night; the
// gauges of panel 5 pass a stop inside their window, a retry replays the
// gauge missed, and the won bottles refuse to close until the souvenir is
// taken.
#include "cities/HK/TC4_AT3_HK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HK/AT03_NP_HK.h"
#include "cities/HK/TC4_Pingzi_HK.h"
#include "cities/HK/TC5_AT3_HK.h"
#include "cities/HK/TC5_AT3_TrunInfo1_HK.h"
#include "cities/HK/TC5_AT3_TrunInfo_HK.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

const std::string kBottles = "Canvas_Panels/SceneGamePanelMananger/TC4_AT3_HK/main/";
const std::string kGauges = "Canvas_Panels/SceneGamePanelMananger/TC5_AT3_HK/main/";

class HKBottlesTest : public hkscene::HKSceneTest {
protected:
    void SetUp() override {
        HKSceneTest::SetUp();
        Finished({});
        LoadShipped();
        task_ = Get<AT03_NP_HK>(TaskPath(3));
        bottles_ = PanelOf<TC4_AT3_HK>("TC4_AT3_HK");
        gauges_ = PanelOf<TC5_AT3_HK>("TC5_AT3_HK");
        ASSERT_TRUE(task_ && bottles_ && gauges_);
    }
    // The hour is set before the tap, because by day the pub answers with a toast only.
    void OpenBottles() {
        SetTime(21, 0);
        ASSERT_TRUE(TapOn("pub_3"));
        StepSeconds(0.5);
        ASSERT_TRUE(bottles_->IsOpen());
    }
    TC5_AT3_TrunInfo_HK* Gauge(int k) { return gauges_->turns[k].Get(); }
    // Gauge k swinging: its fade over.
    void UntilSwinging(int k) {
        // A gauge is shown before its fade is over, so being shown is not enough; its group takes
        // input only from the start of the swing.
        ASSERT_TRUE(StepUntil(
            [&] {
                return ShownAt(kGauges + "gauge_" + std::to_string(k)) &&
                       Gauge(k)->group->Interactable();
            },
            6));
    }
    // A stop at once (the pointer at the middle) or 0.5 s into the swing
    // (at its far end).
    void Stop(int k, bool inTime) {
        // Waiting for the swing first fixes the moment of the stop, since where the pointer stands
        // depends on the time since the swing began.
        UntilSwinging(k);
        if (!inTime) StepSeconds(0.5);
        ASSERT_TRUE(PressAt(kGauges + "gauge_" + std::to_string(k) + "/btn_Stop"));
        // One frame lets the stop take effect before a test looks at the result.
        StepFrames(1);
    }
    // The order is needed: the forward button sits in the bottles' panel and does nothing until
    // the task runs.
    void UpToTheGauges() {
        OpenBottles();
        Ask(3);
        ASSERT_TRUE(PressAt(kBottles + "btn_Next"));
        ASSERT_TRUE(StepUntil([&] { return gauges_->IsOpen(); }, 2));
    }

    AT03_NP_HK* task_ = nullptr;
    TC4_AT3_HK* bottles_ = nullptr;
    TC5_AT3_HK* gauges_ = nullptr;
};

TEST_F(HKBottlesTest, ThePubOpensOnlyAtNightAndItsBottlesOnlyOnceTheTaskRuns) {
    // Tapped at the time the scene loads with, which is not night.
    ASSERT_TRUE(TapOn("pub_3"));
    StepSeconds(1.2);  // typed out
    EXPECT_FALSE(bottles_->IsOpen());
    EXPECT_EQ(Toast(), Text(3009));
    OpenBottles();
    // Holds either when the button cannot be pressed or when pressing it leaves the gauges closed.
    EXPECT_FALSE(PressAt(kBottles + "btn_Next") && gauges_->IsOpen());
    ASSERT_TRUE(PressAt(kBottles + "bottles/pingzi_0/btn"));
    EXPECT_TRUE(ShownAt(kBottles + "bottles/pingzi_0/img_no")) << "not wired before the task";
    Ask(3);
    // Another bottle is used, because bottle 0 already shows its img_no from the tap before the
    // task.
    ASSERT_TRUE(PressAt(kBottles + "bottles/pingzi_1/btn"));
    EXPECT_FALSE(ShownAt(kBottles + "bottles/pingzi_1/img_no"));
    EXPECT_TRUE(ShownAt(kBottles + "bottles/pingzi_1/obj_you"));
}

TEST_F(HKBottlesTest, AGaugePassesAStopInsideItsWindow) {
    struct Case {
        const char* name;
        int gauge;
        float at;  // x, or the needle's angle
        bool pass;
    };
    // The two ends of the window pass, on either side of the middle. The needle's window spans
    // angle 0: 330 is 30 short of a full turn and passes like 30, while 60 is outside.
    const std::vector<Case> cases = {
        {"55 passes", 0, 55, true},           {"55.1 fails", 0, 55.1f, false},
        {"-55 passes", 0, -55, true},         {"the needle at 30", 1, 30, true},
        {"the needle at 330", 1, 330, true},  {"the needle at 60", 1, 60, false},
        {"the short one at 55", 2, 55, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TC5_AT3_TrunInfo_HK* g = Gauge(c.gauge);
        std::vector<bool> results;
        // Each case starts the gauge anew with a callback that records into its own list, so no
        // result carries over to the next case.
        g->Init([&](bool pass, int) { results.push_back(pass); }, c.gauge);
        StepSeconds(1.0);
        // The needle gauge is read by its rotation, the others by the pointer's x. Either is set
        // after the fade and right before the stop, with no frame between, or the swing would move
        // it off the value under test.
        if (auto* needle = dynamic_cast<TC5_AT3_TrunInfo1_HK*>(g))
            needle->trans_Rotate->SetLocalEulerAngles({0, 0, c.at});
        else
            g->rect_JianTou->SetAnchoredPosition({c.at, 0});
        g->EndBegin();
        g->EndBegin();  // a second press counts for nothing
        // Comparing the whole list checks the count too: a second result from the second press
        // would fail here.
        EXPECT_EQ(results, std::vector<bool>{c.pass});
    }
}

TEST_F(HKBottlesTest, ARetryReplaysTheMissedGaugeAndTheWinHoldsTheBottlesOpen) {
    UpToTheGauges();
    Stop(0, true);
    EXPECT_TRUE(ShownAt(kGauges + "dengren1"));
    Stop(1, false);
    EXPECT_EQ(CloseFailure(), Text(3064));
    AnswerAgain(true);
    // The retry stays on index 1, the gauge that was missed, and does not go back to the first.
    EXPECT_EQ(gauges_->turn, 1);
    EXPECT_TRUE(ShownAt(kGauges + "dengren1")) << "the first figure's change stays";
    Stop(1, true);
    Stop(2, true);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    // After the win the gauges give way to the bottles without a tap, and the task ends; both are
    // awaited together, as either may come first.
    ASSERT_TRUE(StepUntil([&] { return bottles_->IsOpen() && task_->isTaskEnd; }, 6));
    EXPECT_FALSE(gauges_->IsOpen());
    bottles_->CloseWindow();
    StepSeconds(1.2);
    // The task has ended, but the close is refused while the reward is still to be taken.
    EXPECT_TRUE(bottles_->IsOpen());
    EXPECT_EQ(Toast(), Text(3062));
    EXPECT_TRUE(TakeReward(Giver(3), *task_));
    bottles_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(bottles_->IsOpen());
}

TEST_F(HKBottlesTest, GivingUpLeavesTheForwardButtonDeadForTheVisit) {
    UpToTheGauges();
    Stop(0, false);
    CloseFailure();
    AnswerAgain(false);
    // Declining the retry brings the bottles back by itself and reports the task as failed.
    ASSERT_TRUE(StepUntil([&] { return bottles_->IsOpen(); }, 3));
    EXPECT_TRUE(FailReported(3));
    // The press itself still lands, so it is the button's action that is gone, not the button.
    ASSERT_TRUE(PressAt(kBottles + "btn_Next"));
    StepSeconds(1);
    EXPECT_FALSE(gauges_->IsOpen());
}

}  // namespace
