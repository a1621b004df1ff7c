/*
 * Plays the tutorial level from its entries through both mini games to the move into the first
 * city. Most tests load the scene, open a panel, press the trigger that starts the task and then
 * solve it, with timed waits that bracket the animations. Tests without a guide show what the
 * games do by themselves: a solved task is ended but not taken. With a guide, taking the task
 * waits for the end of a nav, and that callback pays the reward, sets the flags and starts the
 * next nav.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/io/Preferences.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/AT_IssueTask_JNP0.h"
#include "guide/AT_IssueTask_JNP1.h"
#include "guide/AT_TaskItem_NewGuide.h"
#include "guide/NewGuideShared.h"
#include "level/bar/PassCollectBox.h"
#include "level/cards/RecommendBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/guide/TutorialSceneFixture.h"

namespace {

using tutorialtest::TutorialSceneTest;

// Any missing link in the chain gives an empty string, so a speaker without a bubble fails a text
// comparison and does not crash.
std::string ChatText(AT_TaskItem_NewGuide* who) {
    NormalChatModel* bubble = who ? who->normalChatModel.Get() : nullptr;
    engine::Text* txt = bubble ? bubble->txt_Content.Get() : nullptr;
    return txt ? txt->GetText() : std::string();
}

class TutorialTest : public TutorialSceneTest {
protected:
    AT_IssueTask_JNP0* Task0() { return Get<AT_IssueTask_JNP0>("Task_0"); }
    AT_IssueTask_JNP1* Task1() { return Get<AT_IssueTask_JNP1>("Task_1"); }
    size_t CountEvents(const std::string& e) {
        std::vector<std::string> all = Events();
        return std::count(all.begin(), all.end(), e);
    }
    // Game 0 started from its trigger button and solved by its one swap.
    void SolveGame0() {
        level_->Click_OpenGamePanel(0);
        StepSeconds(0.4);
        Press(game0_->trigger_btn);
        Press(game0_->pro_btns[0]);
        Press(game0_->pro_btns[2]);
    }
};

TEST_F(TutorialTest, TheLevelIsCityZeroWithoutBarOrZoomAndItsEntriesWaitForTheGuide) {
    LoadScene();
    EXPECT_EQ(level_->levelID, 0);
    EXPECT_TRUE(log_.Contains("未找到关卡Level信息，请在LevelNameDic中配置！"));
    EXPECT_EQ(CountEvents("ditu_in 0"), 1u);
    MobileTouchCamera* cam = newguide::SceneCamera();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->CamFollowFactor(), 0);
    EXPECT_EQ(cam->mouseScrollFactor, 0);
    // This far to the left the collect box and the recommend box are out of view, yet both objects
    // still exist for code that asks the level for them.
    EXPECT_EQ(level_->CollectBox()->GetNode()->LocalPosition().x, -2000);
    EXPECT_EQ(level_->RecommendBoxMgr()->GetNode()->LocalPosition().x, -2000);
    EXPECT_TRUE(Task0()->triggerEle->TMark()->ActiveSelf()) << "both tasks are offered";
    EXPECT_TRUE(Task1()->triggerEle->TMark()->ActiveSelf());
    // The colliders are off, so a real touch cannot open an entry yet. The Click further down is
    // called on the entry itself and is not held back by that.
    EXPECT_FALSE(level_->left_entry->Box2D()->Enabled());
    EXPECT_FALSE(level_->right_entry->Box2D()->Enabled());

    // The entry opens its panel; the camera keeps its zoom.
    const float zoom = cam->CamZoom();
    level_->left_entry->Click(false);
    StepSeconds(0.5);
    EXPECT_TRUE(game0_->main->ActiveSelf());
    EXPECT_EQ(cam->CamZoom(), zoom);
    EXPECT_FALSE(log_.Contains("log>>>>>>>>>>>>>>>>>>:20")) << "no guide, no nav";
}

TEST_F(TutorialTest, AfterTheFirstTaskOnlyTheOtherEntryIsShownAndStarted) {
    // Set before the scene is loaded, because the level decides at start which tasks it still
    // offers.
    Flags().isCompleteNewGuideBase1 = true;
    AddGuide();
    LoadScene();
    EXPECT_TRUE(log_.Contains("log>>>>>>>>>>>>>>>>>>:0"));
    EXPECT_FALSE(Task0()->triggerEle->TMark()->ActiveSelf()) << "a taken task is not offered";

    level_->ShowThinkObject();
    // 0.3 seconds falls within the bubble's growth and 0.6 after it, so the two waits show that
    // the entry is enabled at the end of the animation and not at its start.
    StepSeconds(0.3);
    EXPECT_FALSE(level_->right_entry->Box2D()->Enabled()) << "opens once the bubble has grown";
    StepSeconds(0.3);
    EXPECT_EQ(level_->think_obj2->LocalScale().x, 0.8f);
    EXPECT_TRUE(level_->right_entry->Box2D()->Enabled());
    EXPECT_TRUE(level_->rightFinger->ActiveSelf());
    // The side of the finished task stays untouched: no bubble, no collider, no finger.
    EXPECT_EQ(level_->think_obj1->LocalScale().x, 0);
    EXPECT_FALSE(level_->left_entry->Box2D()->Enabled());
    EXPECT_FALSE(level_->leftFinger->ActiveSelf());
}

TEST_F(TutorialTest, GiversTriggerWithoutABarSlotAndReplayAtTheirOwnPace) {
    LoadScene();
    struct Case {
        AT_IssueTask* task;
        const char* event;
        float replaySeconds;
    };
    // Both givers speak for 6 seconds a line the first time. On a replay the first drops to 2 and
    // the second keeps 6, so the table holds the replay time alone.
    for (const Case& c : {Case{Task0(), "jnp_cf_n 0", 2}, Case{Task1(), "jnp_cf_n 1", 6}}) {
        SCOPED_TRACE(c.event);
        Tap(c.task->triggerEle.Get());
        EXPECT_TRUE(c.task->isTaskTrigger);
        EXPECT_TRUE(c.task->isChatAni);
        ATTriggerChatModel* bubble = c.task->chatModel.Get();
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->chatStrDuringTime, 6);
        // The event count below stays at 1, which shows that this second tap did not trigger the
        // task again.
        Tap(c.task->triggerEle.Get());  // ignored while the bubble runs
        EXPECT_EQ(CountEvents(c.event), 1u);
        StepSeconds(5.5);
        EXPECT_TRUE(c.task->isChatAni) << "six seconds a line";
        // Brings the wait to 7 seconds, past the end of the 6 second line.
        StepSeconds(1.5);
        EXPECT_FALSE(c.task->isChatAni);

        Tap(c.task->triggerEle.Get());
        EXPECT_TRUE(c.task->isChatAni);
        EXPECT_EQ(bubble->chatStrDuringTime, c.replaySeconds);
        EXPECT_EQ(CountEvents(c.event), 1u) << "a replay triggers nothing";
        // Longer than the slower replay of 6 seconds, so one wait serves both cases and the bubble
        // is gone before the next giver is tapped.
        StepSeconds(8);
        EXPECT_FALSE(c.task->isChatAni);
    }
}

TEST_F(TutorialTest, TheOrderGameStartsWithZeroAndTwoExchangedAndOneSwapSolvesIt) {
    LoadScene();
    level_->Click_OpenGamePanel(0);
    StepSeconds(0.4);
    // The value at index i is the place where piece i stands: poss[0] is 2, so piece 0 has the
    // position and the drawing order of place 2, as the next two checks confirm.
    EXPECT_EQ(game0_->poss, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(game0_->programmers[0]->LocalPosition(), game0_->r_poss[2]);
    EXPECT_EQ(game0_->programmers[0]->SiblingIndex(), game0_->siblingIdxs[2]);
    Press(game0_->pro_btns[1]);
    EXPECT_EQ(game0_->selectedIdx, -1) << "pieces wait for the trigger";

    Press(game0_->trigger_btn);
    EXPECT_TRUE(Task0()->isTaskTrigger);
    // Once triggered, a screen shows picture 1 if its piece stands in the right place and picture
    // 0 if not. Piece 1 starts at place 1, so screen 1 is right from the beginning.
    EXPECT_EQ(game0_->screens[1]->GetSprite(), game0_->screen_imgs[1]);
    EXPECT_EQ(game0_->screens[0]->GetSprite(), game0_->screen_imgs[0]);
    engine::Node* piece1 = game0_->programmers[1].Get();
    Press(game0_->pro_btns[1]);
    EXPECT_EQ(game0_->selectedIdx, 1);
    // Selecting shows the piece's third child and makes the image on its first child transparent;
    // deselecting must undo both.
    EXPECT_TRUE(piece1->GetChild(2)->ActiveSelf());
    EXPECT_EQ(piece1->GetChild(0)->GetComponent<engine::Image>()->GetColor().a, 0);
    Press(game0_->pro_btns[1]);
    EXPECT_EQ(game0_->selectedIdx, -1) << "the selected piece again deselects it";
    EXPECT_FALSE(piece1->GetChild(2)->ActiveSelf());
    EXPECT_EQ(piece1->GetChild(0)->GetComponent<engine::Image>()->GetColor().a, 1);
    EXPECT_EQ(game0_->poss, (std::vector<int>{2, 1, 0}));

    Press(game0_->pro_btns[0]);
    Press(game0_->pro_btns[2]);
    // Two presses on different pieces exchange their places, and the selection is used up by it.
    EXPECT_EQ(game0_->poss, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(game0_->isComplete);
    EXPECT_EQ(game0_->screens[0]->GetSprite(), game0_->screen_imgs[1]);
    EXPECT_TRUE(Task0()->isTaskEnd);
    Press(game0_->pro_btns[1]);
    EXPECT_EQ(game0_->selectedIdx, -1) << "a solved row takes no taps";

    // Without a guide the task is done but not taken.
    StepSeconds(1);
    EXPECT_FALSE(Task0()->isTaskGet);
    EXPECT_FALSE(Flags().isCompleteNewGuideBase1);
    EXPECT_TRUE(game0_->main->ActiveSelf());
}

TEST_F(TutorialTest, ThePathGameTakesTurnsZeroOneTwoAndSucceedsTwoSecondsAfterArrival) {
    LoadScene();
    level_->Click_OpenGamePanel(1);
    StepSeconds(0.4);
    Press(game1_->trigger_btn);
    AT_TaskItem_NewGuide* follower = game1_->a_fei.Get();
    AT_TaskItem_NewGuide* walker = game1_->npc.Get();
    EXPECT_EQ(follower->GetNode()->LocalPosition(), (engine::Vec3{242, -400, 0}));
    EXPECT_EQ(game1_->role->CurrentAnimation(0), "daiji");
    StepSeconds(2);
    EXPECT_EQ(game1_->role->CurrentAnimation(0), "zoulu");
    engine::Handle<engine::Button> left = game1_->turn_btns[0];
    // A press during the walk must not be stored for later; runIdx is still 0 when the choice
    // opens.
    Press(left);  // still walking
    EXPECT_EQ(game1_->runIdx, 0);
    // Together with the 2 seconds above this passes the end of the first leg, after which the turn
    // button and its arrow appear.
    StepSeconds(2.1);
    EXPECT_TRUE(game1_->isClick);
    EXPECT_TRUE(left->GetNode()->ActiveSelf());
    EXPECT_TRUE(game1_->jiantous[0]->ActiveSelf());

    // The expected button is the one whose number equals runIdx, so button 1 is wrong while runIdx
    // is 0 and right one leg later.
    Press(game1_->turn_btns[1]);
    EXPECT_EQ(game1_->runIdx, 0);
    EXPECT_TRUE(game1_->isClick) << "a wrong turn keeps the choice open";
    StepFrames(3);
    EXPECT_EQ(ChatText(follower), "好像不对哦");

    Press(left);
    EXPECT_EQ(game1_->runIdx, 1);
    EXPECT_FALSE(left->GetNode()->ActiveSelf());
    Press(game1_->turn_btns[1]);  // walking again
    EXPECT_EQ(game1_->runIdx, 1);
    StepSeconds(4.1);
    Press(game1_->turn_btns[1]);
    EXPECT_EQ(game1_->runIdx, 2);
    EXPECT_LT(follower->GetNode()->LocalScale().x, 0) << "turned round for the way back";
    StepSeconds(3.1);
    Press(game1_->turn_btns[2]);
    EXPECT_EQ(game1_->runIdx, 3);

    // The walker, 4 s on its last leg, reaches it first and goes to the door.
    StepSeconds(4.1);
    EXPECT_EQ(ChatText(walker), "终于能吃螺狮粉了。");
    float walked = 4.1f;
    // Polls in small steps to find the moment of arrival, which the follower's line marks. The
    // limit of 7 seconds ends the loop if the line never comes, and the check below then fails.
    while (walked < 7 && ChatText(follower) != "原来是偷偷去吃螺蛳粉了。") {
        StepSeconds(0.05);
        walked += 0.05f;
    }
    EXPECT_NEAR(walked, 6, 0.1) << "the last leg takes 6 s";
    EXPECT_EQ(follower->GetNode()->LocalPosition(), game1_->targetPoss[3]);
    // The poll may notice the arrival up to 0.05 seconds late, so this is at most 1.95 seconds
    // after it. With the next 0.2 the time is at least 2.1, so the two checks enclose the 2 second
    // delay.
    StepSeconds(1.9);
    EXPECT_FALSE(Task1()->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(Task1()->isTaskEnd);
    EXPECT_FALSE(Task1()->isTaskGet) << "no guide: not taken";
}

TEST_F(TutorialTest, TheGuideTakesTheFirstTaskAndPointsAtTheOtherEntry) {
    // Chosen just below a million so that the reward of 200 carries the gold past it: 999,900 +
    // 200 = 1,000,100. A cap at a million would show in the result.
    Gold() = 999'900;
    AddGuide();
    LoadScene();
    SolveGame0();
    EXPECT_TRUE(log_.Contains("log>>>>>>>>>>>>>>>>>>:21"));
    // Solving starts nav 21, but the task is taken only when that nav ends.
    EXPECT_FALSE(Task0()->isTaskGet);
    level_->ShowThinkObject();
    // Lets the bubbles finish growing first, so that the zero scale checked below comes from
    // taking the task and not from a bubble that never appeared.
    StepSeconds(0.6);
    EndNav(21);
    EXPECT_TRUE(Task0()->isTaskGet);
    EXPECT_EQ(Gold(), 1'000'100) << "paid without the souvenir ceiling";
    EXPECT_TRUE(Flags().isCompleteNewGuideBase1);
    EXPECT_FALSE(level_->leftFinger->ActiveSelf());
    EXPECT_FALSE(level_->left_entry->Box2D()->Enabled());
    EXPECT_EQ(level_->think_obj1->LocalScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(level_->rightFinger->ActiveSelf());

    EXPECT_TRUE(log_.Contains("log>>>>>>>>>>>>>>>>>>:25"));
    EXPECT_EQ(guide_->RunningNav(), 25);
    NewGuideNavNode* enter = NewGuideNavNode::GetNavNode(GuideNavNodeName::NEWSCENE_ENTER);
    ASSERT_TRUE(enter);
    // Nav 25 points by name, so the name has to be registered on the entry that is still open, the
    // right one.
    EXPECT_EQ(enter->GetNode(), level_->right_entry->GetNode());
    EXPECT_FALSE(Flags().isFirstEnterNewScene);
    StepSeconds(0.5);
    EXPECT_FALSE(game0_->main->ActiveSelf());

    EndNav(25);
    // A second call on a task already taken must not pay again.
    Task0()->TaskGot();
    EXPECT_EQ(Gold(), 1'000'100) << "taken once";
}

TEST_F(TutorialTest, TakingTheSecondTaskLeadsIntoTheFirstCity) {
    Flags().isCompleteNewGuideBase1 = true;
    AddGuide();
    LoadScene();
    // A stand-by loader that builds nothing and reports success, so the change of scene at the end
    // has somewhere to go. It has to be registered before nav 24 ends.
    E().Scenes().Register("loading", [](engine::Scene&) { return true; });
    level_->Click_OpenGamePanel(1);
    StepSeconds(0.4);
    Press(game1_->trigger_btn);
    // Ends the task directly and skips the walk, which has its own test; nav 23 starts from here.
    Task1()->CompleteTask({0, 0, 0});
    EndNav(23);
    EXPECT_TRUE(Flags().isCompleteNewGuideBase2);
    // Both flags are set when nav 23 ends, before nav 24 is over, so progress is kept even if the
    // player leaves in between.
    EXPECT_TRUE(Flags().isFirstEnterNewScene);
    EXPECT_EQ(guide_->RunningNav(), 24);
    // The next city's name is written when nav 24 ends, not before; that it changes between the
    // two reads is the point here.
    EXPECT_EQ(engine::Preferences::Instance().GetString("LoadName", ""), "");
    EndNav(24);
    EXPECT_EQ(engine::Preferences::Instance().GetString("LoadName", ""), "DH");
}

}  // namespace
