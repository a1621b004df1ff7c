// The Yellow Crane tower's level manager: the one-panel lock that the crane
// and claw tasks set for 5 s (a later lock replaces an earlier one, and each
// task's own timers still run), and the load's choice between the crane task
// and the mirrors.
#include <gtest/gtest.h>

#include <string>

#include "cities/HHL/LevelSceneMananger_HHL.h"
#include "tests/cities/HHL/HHLSceneFixture.h"

namespace {

class HHLLockTest : public hhlscene::HHLSceneTest {};

TEST_F(HHLLockTest, ALockLetsOnlyItsPanelOpen) {
    Finished({});
    LoadShipped();
    LevelSceneMananger_HHL* level = Manager();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->onlyOpenId, -1) << "free from the start";
    level->OnlyOpenTc(3);
    level->Click_OpenGamePanel(5);
    StepSeconds(0.5);
    EXPECT_FALSE(PanelOpen("Game5_HaiBao_AT5_HHL")) << "dropped without a word";
    level->Click_OpenGamePanel(3);
    StepSeconds(0.5);
    EXPECT_TRUE(PanelOpen("Game3_AT3_HHL"));
    level->ResetInlyOpenTCID();
    level->Click_OpenGamePanel(5);
    StepSeconds(0.5);
    EXPECT_TRUE(PanelOpen("Game5_HaiBao_AT5_HHL"));
}

TEST_F(HHLLockTest, ALaterLockReplacesTheEarlierAndEachResetRunsOnItsOwnTime) {
    Finished({});
    LoadShipped();
    LevelSceneMananger_HHL* level = Manager();
    Ask(3, 1.0);
    EXPECT_EQ(level->onlyOpenId, 3);
    Ask(4, 1.6);  // t = 2.6: the crane's opening fell under the claw's lock
    EXPECT_EQ(level->onlyOpenId, 4);
    EXPECT_FALSE(PanelOpen("Game3_AT3_HHL"));
    StepSeconds(1.3);  // t = 3.9: the claw's own opening
    EXPECT_TRUE(PanelOpen("Game4_AT4_HHL"));
    StepSeconds(1.2);  // t = 5.1: the crane's reset freed it early
    EXPECT_EQ(level->onlyOpenId, -1);
}

TEST_F(HHLLockTest, TheLoadOffersTheCraneUntilItsSouvenirIsTaken) {
    Finished({});
    LoadShipped();
    EXPECT_TRUE(ShownAt(TaskPath(3)));
    EXPECT_FALSE(ShownAt(TaskPath(7)));
}

TEST_F(HHLLockTest, TheLoadOffersTheMirrorsOnceTheCranesSouvenirIsTaken) {
    Finished({3});
    LoadShipped();
    EXPECT_FALSE(ShownAt(TaskPath(3)));
    EXPECT_TRUE(ShownAt(TaskPath(7)));
}

}  // namespace
