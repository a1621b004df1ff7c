/*
 * Taps the hall and pillar buttons of the city view and checks which panel opens and which shutter
 * look is shown. The finished slots have to be set before LoadEMS, because the look is already
 * settled once the scene is loaded. The hall test follows the reveal through one or two taps, and
 * the other test shows that a different button leaves it untouched.
 */
#include "cities/EMS/Game_EMS.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/cities/EMS/EmsPanelsFixture.h"

namespace {

using emspanels::EmsPanelsTest;

const std::string kHall = "Game_EMS/EMS_JingGe";
const std::string kShut = "Game_EMS/EMS_Chuang_Guan";
const std::string kOpened = "Game_EMS/EMS_Chuang_Kai";
const std::string kWindows = "TC_Game0_XinJinJieZhi_EMS/main";
const std::string kPillars = "TC_Game2_PingAnFu_EMS/main";

class GameEMSTest : public EmsPanelsTest {
protected:
    // Taps button 0 and tells whether the windows panel opened.
    bool TapHall() {
        Tap(kHall);
        StepSeconds(0.5);
        return ShownAt(kWindows);
    }
};

TEST_F(GameEMSTest, TheHallOpensItsShuttersFirstUnlessSlotSixIsFinished) {
    struct Case {
        bool finished;
        bool firstTapOpens;
        bool shutAfterFirst, openedAfterFirst;
        int state;
    };
    // With slot 6 open, the first tap only swaps the shut look for the opened one, so the panel
    // needs a second tap. With slot 6 finished, neither look is shown and the first tap opens the
    // panel.
    for (const Case& c : std::vector<Case>{{false, false, false, true, Game_EMS::kOpened},
                                           {true, true, false, false, Game_EMS::kSlotDone}}) {
        SCOPED_TRACE(c.finished ? "slot 6 finished" : "slot 6 open");
        if (c.finished)
            Finished({6});
        else
            Finished({});
        LoadEMS();
        Game_EMS* game = Get<Game_EMS>("Game_EMS");
        ASSERT_TRUE(game);
        EXPECT_EQ(ShownAt(kShut), !c.finished) << "the look at load";
        EXPECT_FALSE(ShownAt(kOpened));
        EXPECT_EQ(TapHall(), c.firstTapOpens);
        EXPECT_EQ(ShownAt(kShut), c.shutAfterFirst);
        EXPECT_EQ(ShownAt(kOpened), c.openedAfterFirst);
        EXPECT_EQ(game->AT_6_State, c.state);
        // Skipped for the finished slot, whose panel is already up after the first tap.
        if (!c.firstTapOpens) {
            EXPECT_TRUE(TapHall()) << "the second tap opens the panel";
            EXPECT_TRUE(ShownAt(kOpened)) << "and keeps the opened look";
        }
    }
}

TEST_F(GameEMSTest, AnotherButtonOpensItsPanelAtOnceAndLeavesTheRevealAlone) {
    Finished({});
    LoadEMS();
    Tap("Game_EMS/EMS_ShiZhu");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kPillars));
    EXPECT_TRUE(ShownAt(kShut));
    EXPECT_EQ(Get<Game_EMS>("Game_EMS")->AT_6_State, Game_EMS::kClosed);
}

}  // namespace
