/*
 * Plays the life of a giver's task by tapping: the giver offers it, items are found, the reward
 * waits at the giver, and taking the souvenir marks the city's save. Start loads the scene and
 * readies the bar before the manager starts the tasks, and tests then alternate taps with steps of
 * time, because bubbles and mark changes block or delay the next tap. Other tests leave this path
 * through refusal, failure, a full bar or absent bubbles, and check that the giver is left in a
 * usable state.
 */
#include "level/tasks/AT_IssueTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/PXUtils.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "level/chat/ATTaskRewardModel.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using tasktest::TaskSceneTest;
namespace sb = qvtest::scene;

// Slot 0 of the fixture: a giver and two items.
class AT_IssueTaskTest : public TaskSceneTest {
protected:
    // A scene with a given number of bar slots, where field overrides go to the manager or to
    // single tasks. Calling it again within a test loads a new scene and refreshes the pointers,
    // so pointers taken before are stale.
    void Start(const engine::JsonValue& managerFields = {}, int slots = 3,
               const std::map<int, engine::JsonValue>& taskFields = {}) {
        LoadCity(managerFields, tasktest::BarAndBubbles(slots), taskFields);
        bar_ = Get<PassCollectBox>("Bar");
        ASSERT_NE(bar_, nullptr);
        // The bar is initialised before the tasks start, since an accepted task takes a slot in
        // it.
        bar_->Init();
        mgr_->GetDataAndInit(false, false);
        task_ = Issue(0);
        giver_ = Giver(0);
        log_.Clear();
    }
    void Tap(IElmement* e) { e->ElementContent()->Click(false); }
    // Matches the whole event string, including the number after the name.
    size_t CountEvents(const std::string& e) {
        std::vector<std::string> all = Events();
        return std::count(all.begin(), all.end(), e);
    }
    static std::string Count(const char* n) { return PXUtils::AddRichColor(n, "8C1111"); }
    // Both items found, and the giver's mark change over.
    void FindAll() {
        Tap(giver_);
        // Waits for the request bubble to end before the items are tapped; the 0.45 s after the
        // last item cover the change of the giver's marks, during which its box is off.
        StepSeconds(2.5);
        Tap(Item(0, 0));
        Tap(Item(0, 1));
        StepSeconds(0.45);
    }

    PassCollectBox* bar_ = nullptr;
    AT_IssueTask* task_ = nullptr;
    AT_TriggerElement* giver_ = nullptr;
};

TEST_F(AT_IssueTaskTest, TheGiverHandsOutTheTaskAndHoldsTheReward) {
    Start();
    EXPECT_TRUE(task_->isHaveTriggerTask());
    EXPECT_TRUE(task_->IsATHaveTrigger());
    EXPECT_TRUE(giver_->TMark()->ActiveSelf());
    EXPECT_TRUE(giver_->ElementContent()->Box2D()->Enabled());
    EXPECT_EQ(task_->setCount, 2);
    // An item tapped before the giver was asked must not count for the task.
    EXPECT_NE(Item(0, 0)->controller.Get(), task_) << "items are bound only when the task starts";

    Tap(giver_);
    EXPECT_TRUE(task_->isTaskTrigger);
    EXPECT_TRUE(task_->isChatAni);
    EXPECT_EQ(bar_->items[0]->GetItemBase(), task_);
    EXPECT_EQ(CountEvents("jnp_cf_n 30"), 1u);
    ASSERT_NE(task_->chatModel.Get(), nullptr);
    // The "0/2" is the number found over setCount, which comes from the two items of this slot.
    EXPECT_EQ(task_->GetNowChatStr(), "请帮我找东西 " + Count("0/2"));
    EXPECT_EQ(task_->GetTriggerChatStr(), task_->GetNowChatStr());
    EXPECT_TRUE(giver_->EMark()->ActiveSelf());
    EXPECT_EQ(Item(0, 0)->controller.Get(), task_);
    EXPECT_EQ(Item(0, 0)->GetNode()->LocalPosition().z, -4);

    // A quick second tap meets the running bubble.
    ATTriggerChatModel* bubble = task_->chatModel.Get();
    // isChatAni is still set, so this tap must neither take a second slot nor make another bubble,
    // and the event count stays at 1.
    Tap(giver_);
    EXPECT_EQ(CountEvents("jnp_cf_n 30"), 1u);
    EXPECT_EQ(task_->chatModel.Get(), bubble);
    StepSeconds(2.5);
    EXPECT_FALSE(task_->isChatAni) << "cleared at the bubble's end";

    // A later tap replays the same bubble.
    Tap(giver_);
    EXPECT_TRUE(task_->isChatAni);
    EXPECT_EQ(task_->chatModel.Get(), bubble);
    StepSeconds(2.5);

    Tap(Item(0, 0));
    EXPECT_EQ(task_->nowCount, 1);
    EXPECT_EQ(task_->GetNowChatStr(), "请帮我找东西 " + Count("1/2"))
        << "the text follows the count";
    EXPECT_FALSE(Item(0, 0)->ElementContent()->Box2D()->Enabled());
    StepSeconds(0.3);
    EXPECT_FALSE(Item(0, 0)->MainObj()->ActiveSelf()) << "found and flown away";

    Tap(Item(0, 1));
    // The second of two items ends the task, but isTaskEnd is not isTaskGet: the reward is only
    // taken when the souvenir itself is tapped.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(giver_->ElementContent()->Box2D()->Enabled()) << "off while the marks change";
    EXPECT_FALSE(Souvenir(0)->MainObj()->ActiveSelf()) << "the souvenir waits at the giver";
    StepSeconds(0.45);
    EXPECT_TRUE(giver_->QMark()->ActiveSelf());
    EXPECT_TRUE(giver_->ElementContent()->Box2D()->Enabled());

    Tap(giver_);
    // Held as a handle because the bubble may be destroyed or returned to its pool later, and the
    // check at the end has to allow for both.
    engine::Handle<ATTaskRewardModel> reward = giver_->model;
    ASSERT_TRUE(reward);
    EXPECT_TRUE(reward->isOpen);
    EXPECT_TRUE(Souvenir(0)->MainObj()->ActiveSelf()) << "the souvenir is shown in the bubble";
    StepSeconds(1);

    Tap(Souvenir(0));
    EXPECT_TRUE(task_->isTaskGet);
    // The save is marked only on taking the souvenir, so a player who leaves earlier can do the
    // task again.
    EXPECT_TRUE(CityData()->souvenirIsGet[0]);
    EXPECT_EQ(giver_->model.Get(), nullptr);
    EXPECT_FALSE(giver_->QMark()->ActiveSelf());
    StepSeconds(0.5);
    EXPECT_FALSE(giver_->TaskIconPos()->ActiveSelf());
    EXPECT_TRUE(!reward || !reward->isOpen) << "the bubble went back to its pool";
    EXPECT_EQ(giver_->ElementContent()->clickAction.Count(), 1u) << "the giver chats plainly again";
}

TEST_F(AT_IssueTaskTest, ARefusedGiverWaitsBeforeAskingAgain) {
    // Limit 0 refuses every task that is not listed as unlimited, so the first tap is already
    // turned down.
    Start(sb::Members({{"oncGameMaxTriggerCount", 0}}));
    const char* refused = "格子满了暂时无法点击！或者限制个数了无法点击";
    Tap(giver_);
    EXPECT_EQ(log_.Count(refused), 1u);
    EXPECT_TRUE(giver_->isShowingLimitChat) << "the giver says a refusal line";
    EXPECT_FALSE(task_->isTaskTrigger);
    EXPECT_EQ(task_->nowCount, 0);
    EXPECT_TRUE(giver_->TMark()->ActiveSelf());

    StepSeconds(1);
    Tap(giver_);
    EXPECT_EQ(log_.Count(refused), 1u) << "taps wait 2.8 s";
    // 1 s plus 1.9 s makes 2.9 s, just past the 2.8 s wait, so the next tap is answered with a
    // second refusal.
    StepSeconds(1.9);
    EXPECT_FALSE(task_->isChatAni);
    Tap(giver_);
    EXPECT_EQ(log_.Count(refused), 2u);
}

TEST_F(AT_IssueTaskTest, FailureLeavesTheGiverSayingItsFailureLine) {
    Start();
    Tap(giver_);
    StepSeconds(2.5);
    // Fails the task after it was accepted, so that the bound items have to be released to plain
    // chatting as well.
    task_->TaskManualFail();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(CountEvents("jnp_sb_n 30"), 1u);
    StepSeconds(0.25);
    EXPECT_EQ(giver_->chatStr, "下次再来帮我把！") << "the fixture's failure text is empty";
    EXPECT_TRUE(giver_->WMark()->ActiveSelf());
    EXPECT_EQ(Item(0, 0)->ElementContent()->clickAction.Count(), 1u) << "items chat plainly";
    EXPECT_FALSE(CityData()->souvenirIsGet[0]);
}

TEST_F(AT_IssueTaskTest, TheRewardOpensByItselfOnlyWhenConfigured) {
    Start({}, 3, {{0, sb::Members({{"isAutoShowRewardPanel", true}})}});
    FindAll();
    task_->AfterTellFinishShowRewardPanel();
    EXPECT_NE(giver_->model.Get(), nullptr);

    // The same steps without the setting, as a counter-check: the reward must wait for a tap on
    // the giver.
    Start();
    FindAll();
    task_->AfterTellFinishShowRewardPanel();
    EXPECT_EQ(giver_->model.Get(), nullptr);

    task_->isAutoShowRewardPanel = true;
    // With the giver gone there is nowhere to open the reward, so the call must log and return
    // instead of following the null.
    task_->triggerEle = nullptr;
    task_->AfterTellFinishShowRewardPanel();
    EXPECT_TRUE(log_.Contains("0没有发布人！"));
}

TEST_F(AT_IssueTaskTest, TheSouvenirCardCollectsAWaitingReward) {
    Start();
    FindAll();
    // Collects straight from the card, without the giver having been tapped to open the reward
    // bubble.
    task_->AchieveTaskFinish();
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(CityData()->souvenirIsGet[0]);
    StepSeconds(0.3);
    EXPECT_FALSE(giver_->TaskIconPos()->ActiveSelf());
}

TEST_F(AT_IssueTaskTest, AFailedCollectionKeepsTheRewardAtTheGiver) {
    // One slot, held by slot 0's task: slot 2 completes without a slot and
    // the bar cannot take its souvenir.
    Start({}, 1);
    // This takes the only slot, so the forced completion of slot 2 below finds none free.
    Tap(giver_);
    AT_IssueTask* other = Issue(2);
    AT_TriggerElement* otherGiver = Giver(2);
    other->CompleteTask({0, 0, 0});
    EXPECT_TRUE(log_.Contains("任务强行完成，ID:2"));
    StepSeconds(0.45);
    ASSERT_TRUE(otherGiver->ElementContent()->Box2D()->Enabled());

    // Neither isTaskGet nor the save flag may be set when the bar refuses the souvenir. If they
    // were, or if the giver were switched off, the reward would be lost to the player.
    other->AchieveTaskFinish();
    EXPECT_TRUE(log_.Contains("收集失败！"));
    EXPECT_FALSE(other->isTaskGet);
    EXPECT_FALSE(CityData()->souvenirIsGet[2]);
    EXPECT_TRUE(otherGiver->ElementContent()->Box2D()->Enabled()) << "the reward stays reachable";
    EXPECT_TRUE(otherGiver->QMark()->ActiveSelf());
    EXPECT_TRUE(otherGiver->TaskIconPos()->ActiveSelf());
}

TEST_F(AT_IssueTaskTest, WithoutABubbleTheGiverIsNotLockedForTheVisit) {
    LoadCity({}, {tasktest::BarObject(3)});  // no bubble pools
    Get<PassCollectBox>("Bar")->Init();
    mgr_->GetDataAndInit(false, false);
    task_ = Issue(0);
    Tap(Giver(0));
    EXPECT_TRUE(task_->isTaskTrigger);
    EXPECT_TRUE(log_.Contains("未找到任务气泡 成就ID:0"));
    // The flag is normally cleared at the bubble's end. With no bubble nothing would clear it, and
    // the giver would ignore taps from then on.
    EXPECT_FALSE(task_->isChatAni);
    EXPECT_EQ(Item(0, 0)->controller.Get(), task_) << "the items are findable all the same";
    Tap(Giver(0));
    EXPECT_FALSE(task_->isChatAni) << "nothing to replay";
    Tap(Item(0, 0));
    EXPECT_EQ(task_->nowCount, 1);
    EXPECT_EQ(task_->GetNowChatStr(), "");
}

TEST_F(AT_IssueTaskTest, TheCountIsShownOnlyWhenAsked) {
    Start({}, 3, {{0, sb::Members({{"isShowCount", false}})}});
    // Before the giver is asked there is no request text yet.
    EXPECT_EQ(task_->GetChatStr(), "");
    Tap(giver_);
    EXPECT_EQ(task_->GetNowChatStr(), "请帮我找东西") << "no count and no trailing blank";
    StepSeconds(2.5);
    Tap(Item(0, 0));
    EXPECT_EQ(task_->GetNowChatStr(), "请帮我找东西");
    // Hiding the task from the handbook empties only the text asked for there; the giver's own
    // text is a separate call.
    task_->isShowInHandBook = false;
    EXPECT_EQ(task_->GetTriggerChatStr(), "");
}

TEST_F(AT_IssueTaskTest, AnEndedTaskIgnoresASecondEnd) {
    Start();
    Tap(giver_);
    StepSeconds(2.5);
    task_->TaskManualFail();
    ASSERT_TRUE(task_->IsTaskOver());
    log_.Clear();
    // Completing after a failure must not reach the bar or offer a reward, so the call is expected
    // to log and return.
    task_->CompleteTask({});  // a mini-game won after the player gave up
    task_->TaskManualFail();
    EXPECT_TRUE(log_.Contains("任务已结束，忽略完成:0"));
    EXPECT_TRUE(log_.Contains("任务已结束，忽略失败:0"));
    EXPECT_FALSE(log_.Contains("任务强行完成")) << "the bar is not told";
    // Clearing the log does not clear the events, so the 1 is the report of the first failure.
    EXPECT_EQ(CountEvents("jnp_sb_n 30"), 1u) << "no second failure report";
}

}  // namespace
