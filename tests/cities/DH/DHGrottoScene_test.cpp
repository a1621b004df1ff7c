// The grotto and the pagoda in the real scene of the first city
// (content/scenes/DH.json): the taps a player or a script makes win them and
// collect their souvenirs.

#include <gtest/gtest.h>

#include <string>

#include "cities/DH/AT_TaskBase_ShiKu_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "cities/DH/TC_Game3_ShiKu_DH.h"
#include "cities/DH/TC_Game4_3_DiGong_DH.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/DH/DHSceneFixture.h"

namespace {

// Ends with a slash so that a panel's name, or a path below it, can be added directly.
const std::string kPanels = "Canvas_Panels/SceneGamePanelMananger/";

// Drives the real scene by node paths, so renaming a node in the content breaks these tests as
// surely as a change in the code.
class DHGrottoSceneTest : public dhscene::DHSceneTest {
protected:
    void SetUp() override {
        DHSceneTest::SetUp();
        LoadShippedDH();
        ASSERT_TRUE(dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance()));
    }
    // Looks among active nodes only, so tapping an element that is still hidden fails the test.
    static void TapNode(const std::string& path) {
        engine::Node* n = engine::Node::FindActive(path);
        ASSERT_TRUE(n) << path;
        auto* content = n->GetComponent<ElementContent>();
        ASSERT_TRUE(content) << path;
        content->Click(false);
    }
    // Finds closed panels as well, which lets a test fetch a panel first and then check whether
    // its main part is active.
    static engine::Node* Panel(const std::string& name) {
        return engine::Node::FindInScenes(kPanels + name, true);
    }
    template <class T>
    static T* Get(const std::string& name) {
        engine::Node* n = engine::Node::FindInScenes(name, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
};

TEST_F(DHGrottoSceneTest, TheGrottoIsWonByTapsAndItsSouvenirCollected) {
    auto* game = Get<TC_Game3_ShiKu_DH>(kPanels + "TC_Game3_ShiKu_DH");
    auto* task = Get<AT_TaskBase_ShiKu_DH>("Task_2");
    ASSERT_TRUE(game && task);
    TapNode("DH_Grotto/main/content");  // the door opens for good
    StepSeconds(0.5);
    EXPECT_TRUE(LevelInfoStore::GetBool(0, "isAlreadyOpenShiKu"));
    // The first tap only opened the door and saved that; this second one opens the panel.
    TapNode("DH_Grotto/main/content");
    StepSeconds(0.5);
    ASSERT_TRUE(Panel("TC_Game3_ShiKu_DH/main")->ActiveSelf());
    for (int turn = 0; turn < 4; ++turn) {
        // Waits up to 60 * 12 = 720 frames a turn until the statues accept a tap, instead of
        // relying on a fixed delay.
        for (int i = 0; i < 60 * 12 && !game->StatuesAnswer(); ++i) StepFrames(1);
        ASSERT_TRUE(game->StatuesAnswer()) << "turn " << turn;
        // nowPosIndex is read afresh each turn, once the statues answer, and names the right one:
        // index 2 presses foxiang_2.
        Press(Panel("TC_Game3_ShiKu_DH"), "main/foxiang_" + std::to_string(game->nowPosIndex));
    }
    EXPECT_TRUE(game->isOverGame);
    StepSeconds(4.5);  // the success banner, then the hand
    ASSERT_TRUE(engine::Node::FindActive("Souvenir_2/main"));
    // The panel is closed before the souvenir in the scene is tapped.
    Press(Panel("TC_Game3_ShiKu_DH"), "main/btn_Close");
    StepSeconds(1);
    TapNode("Souvenir_2/main/content");
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskGet);
}

TEST_F(DHGrottoSceneTest, ThePagodaLeadsDownToThePalaceWhoseShowRevealsTheSouvenir) {
    TapNode("DH_Pagoda/main/content");  // the door opens for good
    StepSeconds(0.5);
    TapNode("DH_Pagoda/main/content");
    StepSeconds(0.5);
    engine::Node* inside = Panel("TC_Game4_2_FengShaTa_DH");
    ASSERT_TRUE(inside && Panel("TC_Game4_2_FengShaTa_DH/main")->ActiveSelf());
    // The order matters: the brick comes first, then the passage under its opened form, which
    // leads to the palace.
    Press(inside, "main/dizhuan");
    Press(inside, "main/dizhuan_kai/tongdao");
    StepSeconds(1.3);
    engine::Node* palace = Panel("TC_Game4_3_DiGong_DH");
    ASSERT_TRUE(Panel("TC_Game4_3_DiGong_DH/main")->ActiveSelf());
    // Presses all six, jingwen_0 to jingwen_5, in rising order; the show that reveals the souvenir
    // follows.
    for (int i = 0; i < 6; ++i) Press(palace, "main/jingwen_" + std::to_string(i));
    StepSeconds(4);  // torches, iron, beams
    ASSERT_TRUE(engine::Node::FindActive("Souvenir_10/main"));
    Press(palace, "main/btn_Close");
    StepSeconds(1);
    TapNode("Souvenir_10/main/content");
    StepSeconds(0.5);
    // Winning only reveals the souvenir; the task is checked after the souvenir has been tapped.
    EXPECT_TRUE(Get<AT_TaskBase>("Task_10")->isTaskGet);
}

}  // namespace
