// Guangdong's role guess (slot 2), eight balls (slot 3) and crutch (slot
// 12) on the shipped scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/GD/AT_Task02_PaoPao_GD.h"
#include "cities/GD/AT_Task02_TWGZ_GD.h"
#include "cities/GD/AT_Task03_WYJMX_GD.h"
#include "cities/GD/AT_Task12_FSJZ_GD.h"
#include "cities/GD/Game2_WYJMX_GD.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/EffectObj.h"
#include "tests/cities/GD/GDSceneFixture.h"

namespace {

using gdscene::GDSceneTest;
constexpr int kRoles = 2;
constexpr int kBalls = 3;
constexpr int kCrutch = 12;

std::string Bubble(int k) {
    return "gd_role_" + std::to_string(k) + "/bubble";
}

TEST_F(GDSceneTest, RolesHandedOutTwoOneZeroWinAndAnyOtherOrderFails) {
    struct Case {
        std::vector<int> picks;
        bool wins;
    };
    // Visit loads the scene anew for each case, so the state of the winning round does not reach
    // the losing one.
    for (const Case& c : {Case{{2, 1, 0}, true}, Case{{0, 1, 2}, false}}) {
        SCOPED_TRACE(c.wins ? "2, 1, 0" : "0, 1, 2");
        Visit();
        auto* task = Get<AT_Task02_TWGZ_GD>(TaskPath(kRoles));
        ASSERT_TRUE(task);
        Tap(Bubble(0));
        EXPECT_EQ(task->nowTurn, 0) << "a bubble tapped before the task does nothing of it";
        Tap(Giver(kRoles));
        ASSERT_TRUE(task->isTaskTrigger);
        auto* shown = Get<AT_Task02_PaoPao_GD>("gd_role_1");
        // The offered role needs a moment to appear; its sprite is checked for full opacity after
        // 0.3 s.
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(shown->sp_Jincha->color.a, 1) << "the police officer is on offer";
        for (size_t n = 0; n < c.picks.size(); ++n) {
            Tap(Bubble(c.picks[n]));
            // The first turn also tries the refusals. For 2, 1, 0 it taps bubble 2, then bubble 1
            // too early, then bubble 2 again, and nowTurn has to stay at 1. Bubble 1 is still free
            // afterwards and is picked properly in the next turn.
            if (n == 0) {
                Tap(Bubble(c.picks[1]));
                EXPECT_EQ(task->nowTurn, 1) << "a pick within 0.2 s is only logged";
                Tap(Bubble(c.picks[0]));
                StepSeconds(0.3);
                EXPECT_EQ(task->nowTurn, 1) << "a picked bubble takes no second pick";
            } else {
                StepSeconds(0.3);
            }
        }
        // Equality with the picks also shows that the refused taps of the first turn left no entry
        // in the list.
        EXPECT_EQ(task->clickList, c.picks);
        if (c.wins) {
            EXPECT_TRUE(task->isTaskEnd);
            EXPECT_FALSE(Failure()->IsOpen());
        } else {
            ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2100, -1, 1));
            EXPECT_TRUE(FailReported(kRoles));
        }
        // Runs after the win and after the loss, so the role's line has to stay tappable and keep
        // colour type 0 either way.
        Tap(Item(kRoles, 1));
        StepSeconds(0.1);
        EXPECT_EQ(Get<AT_TaskItem>(Item(kRoles, 1))->colorType, 0) << "the lines stay, plain";
    }
}

class GDBallsTest : public GDSceneTest {
protected:
    // The record has to be given here because the panel takes its collected balls from it; an
    // empty string starts with none collected. No giver is tapped first: the street object opens
    // the panel directly.
    Game2_WYJMX_GD* Open(const std::string& record) {
        Visit({}, record);
        Tap("gd_qiujia");
        StepSeconds(0.5);
        return Get<Game2_WYJMX_GD>(PanelPath("Game2_WYJMX_GD"));
    }
    static std::string Ball(int b) {
        return PanelPath("Game2_WYJMX_GD") + "/main/ball_" + std::to_string(b);
    }
};

TEST_F(GDBallsTest, TwoBallsOnOfferAVisitAndTheLastOneAlone) {
    struct Case {
        std::string record;
        size_t collected;
        bool secondBall;
    };
    // clickList holds the ids of collected balls, separated by commas, out of eight in all. The
    // last record names seven and lacks only 5, so one id is left to offer and the second ball has
    // to be hidden.
    for (const Case& c : {Case{"", 0, true}, Case{R"({"clickList":"5"})", 1, true},
                          Case{R"({"clickList":"3,0,6,1,7,2,4"})", 7, false}}) {
        SCOPED_TRACE(c.collected);
        Game2_WYJMX_GD* panel = Open(c.record);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->collectID.size(), c.collected);
        EXPECT_EQ(panel->unCollectID.size(), 8 - c.collected);
        EXPECT_TRUE(ShownAt(Ball(0)));
        EXPECT_EQ(ShownAt(Ball(1)), c.secondBall);
        for (int id : panel->collectID)
            EXPECT_EQ(At(PanelPath("Game2_WYJMX_GD") + "/main/places/place_" + std::to_string(id))
                          ->LocalScale()
                          .x,
                      1)
                << "a collected ball's place stays filled";
    }
}

TEST_F(GDBallsTest, EachBallIsWrittenAtOnceAndTheEighthShowsTheSouvenir) {
    Game2_WYJMX_GD* panel = Open(R"({"clickList":"3,0,6,1,7,2"})");
    ASSERT_TRUE(panel);
    // Six ids are recorded, which leaves 4 and 5. Which of them is on which ball is not assumed:
    // the ids are read from the panel before the first press.
    const std::vector<int> offered = {panel->unCollectID[0], panel->unCollectID[1]};
    ASSERT_TRUE(PressButton(Ball(0)));
    // Compared with no time stepped, so the press itself has to save. New ids go to the end: if
    // ball 0 carries 4, the list becomes 3,0,6,1,7,2,4.
    EXPECT_EQ(Record(), R"({"clickList":"3,0,6,1,7,2,)" + std::to_string(offered[0]) + R"("})");
    EXPECT_FALSE(PressButton(Ball(0))) << "a pressed ball takes no more presses";
    ASSERT_TRUE(PressButton(Ball(1)));
    EXPECT_EQ(Record(), R"({"clickList":"3,0,6,1,7,2,)" + std::to_string(offered[0]) + "," +
                            std::to_string(offered[1]) + R"("})");
    auto* task = Get<AT_Task03_WYJMX_GD>(TaskPath(kBalls));
    // The eighth ball is saved already, yet the souvenir waits for the animation; code that needs
    // it visible must step time first.
    EXPECT_FALSE(ShownAt(Souvenir(kBalls) + "/main"));
    StepSeconds(0.4);
    EXPECT_TRUE(ShownAt(Souvenir(kBalls) + "/main")) << "shown after the place has grown";
    // The souvenir stands in the street, so the panel is closed before it is tapped.
    ASSERT_TRUE(PressIn("Game2_WYJMX_GD", "btn_Close"));
    StepSeconds(0.5);
    Tap(Souvenir(kBalls));
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskGet);
}

TEST_F(GDBallsTest, TheListIsWrittenUnderTheLevelsOwnCity) {
    Game2_WYJMX_GD* panel = Open("");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->levelID, gdscene::kCityID);
    ASSERT_TRUE(PressButton(Ball(1)));
    // unCollectID is read after the press, so this also relies on the press leaving the offered
    // ids in their places.
    EXPECT_EQ(Record(), R"({"clickList":")" + std::to_string(panel->unCollectID[1]) + R"("})");
    // Level 0 is checked as well, since a list saved under a default id would land there and be
    // lost to this city.
    EXPECT_EQ(data_->BaseIDGetLevelData(0)->levelInfo.find("clickList"), std::string::npos);
}

TEST_F(GDSceneTest, TheOldWomanMakesHerCrutchFindableOnceAndGivesTheCakeOnce) {
    Visit();
    auto* task = Get<AT_Task12_FSJZ_GD>(TaskPath(kCrutch));
    ASSERT_TRUE(task);
    // Tapped before the task is given, the crutch must not count; isInitShouZhang is still false
    // below.
    Tap("item_shouzhang");
    Tap(Giver(kCrutch));
    ASSERT_TRUE(task->isTaskTrigger);
    EXPECT_FALSE(task->isInitShouZhang);
    auto* crutchGlow = Get<EffectObj>("item_shouzhang");
    auto* womanGlow = Get<EffectObj>("item_laopopo");
    EXPECT_TRUE(womanGlow->isShowEffect);
    EXPECT_FALSE(BoxOn("item_12_0")) << "the cake never takes a direct tap";
    StepSeconds(2.5);
    // The first tap makes the crutch findable and moves the glow from the woman to the crutch. The
    // second follows at once and must not disturb that.
    Tap("item_laopopo");
    Tap("item_laopopo");
    EXPECT_TRUE(task->isInitShouZhang);
    EXPECT_FALSE(womanGlow->isShowEffect);
    EXPECT_TRUE(crutchGlow->isShowEffect);
    EXPECT_TRUE(BoxOn("item_shouzhang"));
    Tap("item_shouzhang");
    EXPECT_FALSE(crutchGlow->isShowEffect);
    EXPECT_TRUE(ShownAt("gd_guaizhang"));
    StepSeconds(3);
    // Two taps again, now with the crutch found: nowCount has to stop at 1, so the second tap
    // hands over nothing.
    Tap("item_laopopo");
    Tap("item_laopopo");
    EXPECT_EQ(task->nowCount, 1) << "the cake is handed over once";
    EXPECT_TRUE(task->isTaskEnd);
    TakeReward(kCrutch, 1);
    EXPECT_TRUE(Taken(kCrutch));
    // The finished slot is loaded afresh, so the crutch has to be shown from the saved state,
    // without any taps.
    Visit({kCrutch});
    EXPECT_TRUE(ShownAt("gd_guaizhang")) << "the crutch stays with her on later visits";
}

}  // namespace
