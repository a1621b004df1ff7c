// The second tent, the chest lock and the quiz in the real scene of the
// first city (content/scenes/DH.json): each is won by the taps a player or a
// script makes, by path.
#include <gtest/gtest.h>

#include <string>

#include "cities/DH/AT_IssueTask_FSS_DH.h"
#include "cities/DH/AT_IssueTask_PB_DH.h"
#include "cities/DH/AT_IssueTask_YGB_DH.h"
#include "cities/DH/AT_TaskBase_SFGX_DH.h"
#include "cities/DH/TC_Game2_ZhangPeng2_DH.h"
#include "cities/DH/TC_Game4_2_FengShaTa_DH.h"
#include "tests/cities/DH/DHSceneFixture.h"

namespace {

// The trailing slash lets a panel's name be appended directly. It is a plain C string, so it must
// be turned into a std::string before names are added to it.
constexpr const char* kPanels = "/Canvas_Panels/SceneGamePanelMananger/";

class DHTentsSceneTest : public dhscene::DHSceneTest {
protected:
    void SetUp() override {
        DHSceneTest::SetUp();
        LoadShippedDH();
    }
    template <class T>
    T* Task(int slot) {
        // The shipped scene names its task nodes by slot with an underscore, for example Task_8.
        // The result is null when the node or the component is missing.
        engine::Node* n = engine::Node::FindInScenes("Task_" + std::to_string(slot), true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // The half second after the click gives panels and elements time to respond, so callers can
    // check the result at once.
    void TapElement(const std::string& path) {
        engine::Node* n = engine::Node::FindInScenes(path + "/main/content", true);
        ASSERT_TRUE(n) << path;
        n->GetComponent<ElementContent>()->Click(false);
        StepSeconds(0.5);
    }
    void PressButton(const std::string& path, int times = 1) {
        engine::Node* n = engine::Node::FindInScenes(path, true);
        ASSERT_TRUE(n) << path;
        auto* b = n->GetComponent<engine::Button>();
        ASSERT_TRUE(b && b->Interactable()) << path;
        // Presses are sent with no time between them, and the button is checked only before the
        // first. Eight presses on a wheel thus arrive in the same frame, and the 0.6 seconds pass
        // once, after the last.
        for (int i = 0; i < times; ++i) {
            engine::PointerData pd;
            b->OnClick(pd);
        }
        StepSeconds(0.6);
    }
    static bool Active(const std::string& path) {
        engine::Node* n = engine::Node::FindInScenes(path, true);
        // This takes the parents into account: a button whose own flag is set still counts as
        // inactive while its panel is closed. A path that is not found also gives false.
        return n && n->ActiveInHierarchy();
    }
};

TEST_F(DHTentsSceneTest, TheCupIsFoundInTheDarkenedTent) {
    const std::string tent = std::string(kPanels) + "TC_Game2_ZhangPeng2_DH/main/";
    TapElement("DH_ZhangPeng2");
    ASSERT_TRUE(Active(tent + "btn_Close"));
    TapElement(tent + "giver_1");
    ASSERT_TRUE(Task<AT_IssueTask_YGB_DH>(1)->isTaskTrigger);
    // The giver's tap starts the task; this wait lets what follows from it play out before the
    // candle is pressed. The cup is tapped only once its parent ygb is active.
    StepSeconds(2.5);
    PressButton(tent + "btn_LaZhu");
    ASSERT_TRUE(Active(tent + "ygb"));
    TapElement(tent + "ygb/item_1_0");
    EXPECT_TRUE(Task<AT_IssueTask_YGB_DH>(1)->isTaskEnd);
    EXPECT_FALSE(engine::Node::FindInScenes(tent + "btn_Close", true)
                     ->GetComponent<engine::Button>()
                     ->Interactable());
}

TEST_F(DHTentsSceneTest, TheHeadComesOutOfTheTentsChest) {
    auto* task = Task<AT_IssueTask_FSS_DH>(8);
    ASSERT_TRUE(task && task->triggerEle) << "slot 8 has its giver";
    // Where the giver stands is read from the scene, so the test holds for both places. In a panel
    // it is reached by opening gameID 4 first.
    if (task->triggerEle->isTopElement) {  // inside the pagoda panel
        LevelSceneMananger::Instance()->Click_OpenGamePanel(4);
        StepSeconds(0.5);
    }
    task->triggerEle->ElementContent()->Click(false);
    ASSERT_TRUE(task->isTaskTrigger);
    StepSeconds(2.5);
    // The panels are closed so that the tent is entered from the scene by its own element, as a
    // player would have to do.
    LevelSceneMananger::Instance()->CloseAllGamePanel();
    StepSeconds(0.5);
    const std::string tent = std::string(kPanels) + "TC_Game2_ZhangPeng2_DH/main/";
    TapElement("DH_ZhangPeng2");
    PressButton(tent + "btn_BaoXiang");
    TapElement(tent + "baoxiang_2/item_8_0");
    EXPECT_TRUE(task->isTaskEnd);
    // Finding the head must also bring up the pagoda panel, with the head now set on the statue
    // there.
    EXPECT_TRUE(Active(std::string(kPanels) + "TC_Game4_2_FengShaTa_DH") &&
                task->tC_Game4_2_FengShaTa_DH->diaoxiang_head->ActiveSelf());
}

TEST_F(DHTentsSceneTest, TheLockOpensWithTheCodeItsPanelHints) {
    const std::string lock = std::string(kPanels) + "TC_Game5_ShenFanGouXiang_DH/main/";
    TapElement("DH_ShenFanGouXiang");
    ASSERT_TRUE(Active(lock + "mima_0"));
    // The press counts are the code's digits in wheel order, 3, 6, 1, 8, taking each wheel to
    // start at 0 and move one digit per press.
    PressButton(lock + "mima_0", 3);
    PressButton(lock + "mima_1", 6);
    PressButton(lock + "mima_2", 1);
    PressButton(lock + "mima_3", 8);
    // The souvenir appears and the lock closes only after the opening has played, hence the long
    // wait before both are checked.
    StepSeconds(4);
    EXPECT_TRUE(Active("souvenir_12/main"));
    EXPECT_FALSE(Active(lock + "mima_0"));
    TapElement("souvenir_12");
    EXPECT_TRUE(Task<AT_TaskBase_SFGX_DH>(12)->isTaskGet);
}

TEST_F(DHTentsSceneTest, TheQuizIsWonByAnswersACB) {
    const std::string quiz = std::string(kPanels) + "TC_Game6_DengShen_DH/main/";
    TapElement("giver_3");
    ASSERT_TRUE(Active(quiz + "q1"));
    // The answers are picked by index: 0, then 1, then 0. The wait at the end of PressButton is
    // the time the next question has to come up before its button is looked for.
    PressButton(quiz + "q1/answer_0");
    PressButton(quiz + "q2/answer_1");
    PressButton(quiz + "q3/answer_0");
    StepSeconds(4);
    auto* task = Task<AT_IssueTask_PB_DH>(3);
    EXPECT_TRUE(task->isTaskEnd);
    // Winning must also hide the giver's mark, so that it no longer points to a finished task.
    EXPECT_FALSE(task->triggerEle->WMark()->ActiveSelf());
    EXPECT_FALSE(Active(quiz + "q3"));
}

}  // namespace
