/*
 * Plays the fire game, in which five fires add up to a temperature that has to reach 38. A tap on
 * the pit opens the panel, the giver inside it starts the game, and each fire tap steps one flame
 * through small, medium, large and out while the total, the bar and a bubble follow. Reaching 38
 * by taps finishes the task at once; a watched ad sets 38 and finishes it after the pop-up, and a
 * time-out ends the game without a win. Start does the opening steps in that order, because the
 * fires ignore taps until the giver has been asked.
 */
#include "cities/HGSPB/TC_Game1_YinHua_HGSPB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "cities/HGSPB/AT_IssueTask_YH_HGSPB.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

using Panel = TC_Game1_YinHua_HGSPB;

const std::string kPanel = "TC_Game1_YinHua_HGSPB/main/";
const std::string kPit = "task_3/yh_firepit";

class HGSPBFireGame : public hgspbscene::HGSPBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHGSPB();
        panel_ = Get<Panel>("TC_Game1_YinHua_HGSPB");
        task_ = Get<AT_IssueTask_YH_HGSPB>("task_3");
        ASSERT_TRUE(panel_ && task_);
    }
    void Open() {
        Tap(kPit);
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "fires"));
    }
    // Opens the panel and takes the task from the giver standing in it.
    void Start() {
        Load();
        Open();
        Tap(kPanel + "giver_" + std::to_string(Panel::kSlot));
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    bool Fire(int i) { return PressAt(kPanel + "fires/fire_" + std::to_string(i)); }
    // The tests ask this node whether it is active while the fire is out, so a hidden flame must
    // be found as well.
    engine::Node* Flame(int i) { return At(kPanel + "fires/fire_" + std::to_string(i) + "/flame"); }
    float Bar() { return panel_->degrees->SizeDelta().y; }
    // Temperature bubbles on show over the panel.
    std::vector<std::string> Bubbles() {
        std::vector<std::string> out;
        for (NormalChatModel* b :
             Level()->ChatModelTopTran()->GetComponentsInChildren<NormalChatModel>(false))
            if (b->GetNode()->ActiveInHierarchy()) out.push_back(b->txt_Content->GetText());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Checks the bar against the panel's own BarHeight, so it proves that bar and total agree, not
    // what the height is; only the 80 at zero degrees is checked as a plain number.
    void ExpectReading(int degrees) {
        EXPECT_EQ(panel_->total_degrees, degrees);
        EXPECT_FLOAT_EQ(Bar(), Panel::BarHeight(degrees));
    }

    Panel* panel_ = nullptr;
    AT_IssueTask_YH_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBFireGame, BeforeTheGiverTheFiresAreOutAndTheGiverLightsThemAllSmall) {
    Load();
    Open();
    for (int i = 0; i < Panel::kFires; ++i) EXPECT_FALSE(Flame(i)->ActiveSelf()) << i;
    ExpectReading(0);
    EXPECT_FLOAT_EQ(Bar(), 80);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    Fire(0);
    ExpectReading(0);
    EXPECT_FALSE(Flame(0)->ActiveSelf()) << "no game before the giver";

    Tap(kPanel + "giver_3");
    StepSeconds(0.5);
    ExpectReading(25);
    EXPECT_TRUE(ShownAt(kPanel + "btn_Skip"));
    for (int i = 0; i < Panel::kFires; ++i) {
        EXPECT_EQ(panel_->FireState(i), 1);
        EXPECT_TRUE(Flame(i)->ActiveSelf()) << i;
        EXPECT_FLOAT_EQ(Flame(i)->LocalScale().x, 0.2f) << i;
    }
}

TEST_F(HGSPBFireGame, EachTapMovesAFireOnAndLargeGoesBackToOut) {
    Start();
    struct Step {
        int state;
        int total;
        float scale;  // 0: the flame is hidden
    };
    // One fire tapped four times from small: 25 + 2 + 5 - 12 + 5.
    const std::vector<Step> steps{{2, 27, 0.4f}, {3, 32, 0.6f}, {0, 20, 0}, {1, 25, 0.2f}};
    // The other four fires stay small and give 20, so fire 2 alone gives 7 at medium, 12 at large,
    // 0 when out and 5 at small; its flame grows by 0.2 with each size.
    for (size_t k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("tap " + std::to_string(k + 1));
        ASSERT_TRUE(Fire(2));
        EXPECT_EQ(panel_->FireState(2), steps[k].state);
        ExpectReading(steps[k].total);
        EXPECT_EQ(Flame(2)->ActiveSelf(), steps[k].scale != 0);
        if (steps[k].scale != 0) {
            EXPECT_FLOAT_EQ(Flame(2)->LocalScale().x, steps[k].scale);
        }
        for (int other : {0, 1, 3, 4}) EXPECT_EQ(panel_->FireState(other), 1);
    }
}

TEST_F(HGSPBFireGame, TheGuideTapsReach38AtTheLastTapAndThePanelStaysOpenUntilTheSouvenirIsTaken) {
    Start();
    // The tap guide's taps: large, medium, medium, medium, small.
    const std::vector<std::pair<int, int>> taps{{0, 27}, {0, 32}, {1, 34}, {2, 36}, {3, 38}};
    // 12 + 7 + 7 + 7 + 5 = 38: the total lands on 38 only with the last tap, so the task must
    // still be open before each one.
    for (auto [fire, total] : taps) {
        EXPECT_FALSE(task_->IsTaskOver());
        ASSERT_TRUE(Fire(fire));
        ExpectReading(total);
    }
    EXPECT_TRUE(panel_->isOver);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    StepSeconds(0.2);
    EXPECT_FALSE(Success()->IsOpen()) << "a win by the fires has no pop-up";
    Fire(4);
    ExpectReading(38);
    EXPECT_EQ(panel_->FireState(4), 1) << "fire taps are over";

    EXPECT_FALSE(panel_->IsCanCloseWindow());
    PressAt(kPanel + "btn_Close");
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kPanel + "fires")) << "locked open until the souvenir is taken";

    Tap(kPanel + "giver_3");
    StepSeconds(1.5);
    Tap("souvenir_3");
    StepSeconds(1.5);
    EXPECT_TRUE(Taken(3));
    EXPECT_TRUE(panel_->IsCanCloseWindow());
    ASSERT_TRUE(PressAt(kPanel + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "fires"));
}

TEST_F(HGSPBFireGame, TheThermometerNeverStacksABubbleAndAFireTapAlwaysShowsOne) {
    Load();
    Open();
    ASSERT_TRUE(PressAt(kPanel + "thermometer"));
    ASSERT_TRUE(PressAt(kPanel + "thermometer"));
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"0℃"});
    StepSeconds(2.6);
    EXPECT_TRUE(Bubbles().empty()) << "2 s on show, then back to the pool";
    EXPECT_FALSE(panel_->isShow);

    Tap(kPanel + "giver_3");
    StepSeconds(0.5);
    ASSERT_TRUE(Fire(0));
    StepSeconds(1);
    ASSERT_TRUE(Fire(1));
    // A fire tap shows its bubble even while another is up, unlike the thermometer: 25 + 2 = 27,
    // and a second later 27 + 2 = 29.
    EXPECT_EQ(Bubbles(), (std::vector<std::string>{"27℃", "29℃"}));
    // The first bubble is now 2.6 s old and gone, the second 1.6 s old and still up.
    StepSeconds(1.6);
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"29℃"});
    PressAt(kPanel + "thermometer");
    EXPECT_EQ(Bubbles().size(), 1u) << "the later fire's bubble still shows";
}

TEST_F(HGSPBFireGame, AfterATimeOutTheFiresTakeNoTapsAndTheThermometerStillReads) {
    Start();
    ASSERT_TRUE(Fire(0));
    task_->TaskTimeOut();
    EXPECT_TRUE(panel_->isOver);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    Fire(0);
    Fire(1);
    ExpectReading(27);
    // Outlasts the bubble of the earlier fire tap, so the 27 that follows comes from the
    // thermometer.
    StepSeconds(2.6);
    ASSERT_TRUE(PressAt(kPanel + "thermometer"));
    EXPECT_EQ(Bubbles(), std::vector<std::string>{"27℃"});
    // Called directly because the skip button is hidden by now; it stands for an ad that ends
    // after the time-out.
    panel_->SkipGame();
    ExpectReading(27);
    EXPECT_FALSE(Success()->IsOpen()) << "a late ad wins nothing";
}

TEST_F(HGSPBFireGame, AWatchedSkipReads38KeepsTheFiresAndCompletesAfterThePopUp) {
    Start();
    ASSERT_TRUE(Fire(4));
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(1);
    ExpectReading(27);
    EXPECT_FALSE(panel_->isOver) << "a failed ad changes nothing";

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    // The skip writes the total without touching the fires, which would still add up to 7 + 4 x 5
    // = 27.
    ExpectReading(38);
    EXPECT_EQ(panel_->FireState(4), 2);
    EXPECT_EQ(panel_->FireState(0), 1);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_FALSE(task_->IsTaskOver());
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    // The task ends when the pop-up has closed by itself, not when it opens, and the panel stays
    // locked for the souvenir.
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_FALSE(panel_->IsCanCloseWindow());
}

TEST_F(HGSPBFireGame, OnAVisitAfterTheTaskTheBarReads38AndTheFiresStayOut) {
    Load({3});
    EXPECT_TRUE(task_->isComplete);
    EXPECT_FALSE(panel_->taskComp) << "a done slot hands the panel no task";
    Open();
    // With the slot done the reading is a fixed 38, not a sum of the fires, which are all out.
    ExpectReading(38);
    for (int i = 0; i < Panel::kFires; ++i) EXPECT_FALSE(Flame(i)->ActiveSelf()) << i;
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

}  // namespace
