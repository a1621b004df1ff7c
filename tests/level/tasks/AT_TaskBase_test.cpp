/*
 * Follows a task without a giver from the first item tap to the souvenir, and checks that a
 * refused, failed or completed task stays consistent. The task sits in slot 1 with two items, next
 * to a collection bar that must give it a slot before it can start. Start loads the city,
 * initialises the bar and then lets the manager offer the tasks. The tests read the outcome from
 * the task's flags, the log, the reported events and the saved souvenir flags in the city data.
 */
#include "level/tasks/AT_TaskBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using engine::Vec3;
using tasktest::TaskSceneTest;
namespace sb = qvtest::scene;

// Slot 1 of the fixture: a task without a giver, two items.
class AT_TaskBaseTest : public TaskSceneTest {
protected:
    void Start(const engine::JsonValue& managerFields = {}, int slots = 3,
               const std::map<int, engine::JsonValue>& taskFields = {}) {
        LoadCity(managerFields, {tasktest::BarObject(slots)}, taskFields);
        bar_ = Get<PassCollectBox>("Bar");
        ASSERT_NE(bar_, nullptr);
        // The bar is set up before the manager offers the tasks, since a task's first tap takes
        // one of its slots.
        bar_->Init();
        mgr_->GetDataAndInit(false, false);
        task_ = Base(1);
        // Drops what loading logged, so a test sees only the messages its own actions cause.
        log_.Clear();
    }
    void Tap(IElmement* e) { e->ElementContent()->Click(false); }
    size_t CountEvents(const std::string& e) {
        // Copied once so that begin and end belong to the same vector.
        std::vector<std::string> all = Events();
        return std::count(all.begin(), all.end(), e);
    }

    PassCollectBox* bar_ = nullptr;
    AT_TaskBase* task_ = nullptr;
};

// One tap does two things at first: it starts the task and counts the item, so two items need two
// taps in all and no separate start.
TEST_F(AT_TaskBaseTest, ItemTapsStartTheTaskAndTheSouvenirPopsUpAtTheLastItem) {
    Start();
    AT_TaskItem* first = Item(1, 0);
    AT_TaskItem* last = Item(1, 1);
    EXPECT_EQ(task_->setCount, 2);
    EXPECT_EQ(first->GetNode()->LocalPosition().z, -4);
    EXPECT_EQ(first->controller.Get(), task_);
    EXPECT_EQ(task_->GetTaskCountInfo(false), "0/2");

    Tap(first);
    EXPECT_TRUE(task_->isTaskTrigger);
    EXPECT_EQ(task_->nowCount, 1);
    // A counted item loses its click box and its hint, so it cannot be counted twice.
    EXPECT_FALSE(first->ElementContent()->Box2D()->Enabled());
    EXPECT_FALSE(first->isShowTipsEffect);
    EXPECT_EQ(bar_->items[0]->GetItemBase(), task_) << "the first tap took a slot";
    EXPECT_EQ(CountEvents("jnp_cf_n 31"), 1u) << "absolute souvenir id 1 + 2 x 15";

    Tap(last);
    EXPECT_EQ(task_->nowCount, 2);
    EXPECT_TRUE(log_.Contains("任务完成:1"));
    // Completing and ending are separate: the last item completes the task, but isTaskEnd stays
    // false while the souvenir has not been taken.
    EXPECT_FALSE(task_->isTaskEnd) << "the souvenir still waits";
    AT_CollectElement* sou = Souvenir(1);
    // The souvenir appears where the last tapped item would speak, so its place depends on the
    // order of taps.
    Vec3 at = last->ChatPos()->Position();
    EXPECT_EQ(sou->GetNode()->Position(), at);
    // 0.9 s and then 1.1 s bracket the 1 s delay before the souvenir is shown.
    StepSeconds(0.9);
    EXPECT_FALSE(sou->MainObj()->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(sou->MainObj()->ActiveSelf()) << "shown 1 s after completion";

    Tap(sou);
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(task_->GetAchieveIsFinish());
    EXPECT_FALSE(sou->MainObj()->ActiveSelf());
    EXPECT_TRUE(CityData()->souvenirIsGet[1]) << "the bar saved the souvenir flag";
    EXPECT_TRUE(bar_->items[0]->isItemComplete);

    // The souvenir card's collect after the tap pays nothing twice.
    log_.Clear();
    task_->AchieveTaskFinish();
    EXPECT_FALSE(log_.Contains("收集成功！"));
    EXPECT_TRUE(log_.Contains("纪念品已收集"));
}

TEST_F(AT_TaskBaseTest, ARefusedFirstTapCountsNothingAndTheItemStaysTappable) {
    struct Case {
        const char* name;
        engine::JsonValue managerFields;
        int slots;
        const char* why;
    };
    // A limit of 0 refuses the first start of the visit, and a bar with 0 slots has nowhere to put
    // the task. Both end in the same general message; the limit logs its own reason as well.
    const std::vector<Case> cases = {
        {"the per-visit limit", sb::Members({{"oncGameMaxTriggerCount", 0}}), 3,
         "不能触发了！普通任务类型"},
        {"no free slot", {}, 0, "格子满了暂时无法点击！或者限制个数了无法点击"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.managerFields, c.slots);
        AT_TaskItem* first = Item(1, 0);
        Tap(first);
        EXPECT_TRUE(log_.Contains(c.why));
        EXPECT_TRUE(log_.Contains("格子满了暂时无法点击！或者限制个数了无法点击"));
        EXPECT_FALSE(task_->isTaskTrigger);
        EXPECT_EQ(task_->nowCount, 0);
        // The refusal must come before the item is used up: a disabled box here would leave the
        // task impossible to start later.
        EXPECT_TRUE(first->ElementContent()->Box2D()->Enabled());
        EXPECT_TRUE(first->isShowTipsEffect);
        EXPECT_EQ(CountEvents("jnp_cf_n 31"), 0u);
    }
    // Once the limit allows it, the same item starts the task.
    Start({}, 3);
    Tap(Item(1, 0));
    EXPECT_TRUE(task_->isTaskTrigger);
}

// A failure gives the items back as plain speakers, with one action and an enabled box, including
// the one already counted. Everything that arrives after the end is ignored, so the failure event
// stays at one.
TEST_F(AT_TaskBaseTest, FailingClosesTheTaskAndTheItemsSpeakAgain) {
    Start();
    Tap(Item(1, 0));
    task_->TaskTimeOut();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(log_.Contains("任务时间结束！--->超时！"));
    EXPECT_EQ(CountEvents("jnp_sb_n 31"), 1u);
    for (int i = 0; i < 2; ++i) {
        ElementContent* c = Item(1, i)->ElementContent();
        EXPECT_EQ(c->clickAction.Count(), 1u) << "its own chat line";
        EXPECT_TRUE(c->Box2D()->Enabled());
        EXPECT_FALSE(Item(1, i)->isShowTipsEffect);
    }
    EXPECT_FALSE(Souvenir(1)->MainObj()->ActiveSelf());
    EXPECT_FALSE(CityData()->souvenirIsGet[1]) << "a closed task is offered again next visit";

    task_->TaskTimeOut();
    EXPECT_EQ(CountEvents("jnp_sb_n 31"), 1u) << "a time-out of an ended task does nothing";
    task_->TaskManualFail();
    EXPECT_EQ(CountEvents("jnp_sb_n 31"), 1u) << "an ended task is not failed or reported again";
    EXPECT_TRUE(log_.Contains("任务已结束，忽略失败:1"));
    task_->CompleteTask({});
    EXPECT_TRUE(log_.Contains("任务已结束，忽略完成:1")) << "a late win cannot complete it";
    // The slot taken by the first tap is not marked complete by the late win.
    EXPECT_FALSE(bar_->items[0]->isItemComplete);
}

// Completion closes the door on the other endings too: failing, closing and completing again
// change nothing, even though the souvenir is still waiting.
TEST_F(AT_TaskBaseTest, ACompletedTaskIgnoresALateFailure) {
    Start();
    Tap(Item(1, 0));
    Tap(Item(1, 1));
    ASSERT_TRUE(log_.Contains("任务完成:1"));
    task_->TaskManualFail();
    task_->CloseTask();
    task_->CompleteTask({});
    EXPECT_EQ(CountEvents("jnp_sb_n 31"), 0u);
    // The list still holds the first completion, so a count of 1 means the second call added none.
    EXPECT_EQ(log_.Count("任务完成:1"), 1u);
    EXPECT_TRUE(log_.Contains("任务已结束，忽略失败:1"));
    EXPECT_TRUE(log_.Contains("任务已结束，忽略关闭:1"));
    EXPECT_TRUE(Souvenir(1)->isInit) << "the souvenir still waits to be taken";
}

TEST_F(AT_TaskBaseTest, ItemsHiddenUntilTheStartStayHiddenForATakenSouvenir) {
    const engine::JsonValue hide = sb::Members({{"isHideEleWhenFinish", true}});
    Start({}, 3, {{1, hide}, {2, hide}});
    // Creation hid both tasks' items; only the unfinished slot is offered.
    EXPECT_TRUE(Item(1, 0)->MainObj()->ActiveSelf());
    EXPECT_TRUE(Item(1, 1)->MainObj()->ActiveSelf());

    // Set before the scene loads again, so that GetDataAndInit finds slot 2 already taken and
    // leaves its items hidden.
    CityData()->souvenirIsGet[2] = true;
    // Only task 2 gets the hide field this time; the item of task 1 serves as the visible
    // counterpart.
    LoadCity({}, {tasktest::BarObject(3)}, {{2, hide}});
    mgr_->GetDataAndInit(false, false);
    EXPECT_FALSE(Item(2, 0)->MainObj()->ActiveSelf());
    EXPECT_TRUE(Item(1, 0)->MainObj()->ActiveSelf());
}

TEST_F(AT_TaskBaseTest, TheSouvenirCardLeadsOnlyToAConfiguredStartPoint) {
    Start();
    ElementContent* start = Item(1, 1)->ElementContent();
    AT_IssueTask* issue = Issue(0);
    struct Case {
        const char* name;
        AT_TaskBase* task;
        bool show;
        ElementContent* startPoint;
        ElementContent* expected;
        bool logs;
    };
    // For a plain task the card needs both the offer and a start point, and logs only when it is
    // offered without one. The giver task has no ele_Trigger in its row and still returns its
    // giver's click area.
    const std::vector<Case> cases = {
        {"not offered", task_, false, start, nullptr, false},
        {"offered without a point", task_, true, nullptr, nullptr, true},
        {"offered with a point", task_, true, start, start, false},
        {"a giver is the point", issue, true, nullptr, Giver(0)->ElementContent(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.Clear();
        // Both fields are written for each row because the first three rows share one task object.
        c.task->isShowTriggerPos = c.show;
        c.task->ele_Trigger = c.startPoint;
        EXPECT_EQ(c.task->GetTriggerPosInfo(), c.expected);
        EXPECT_EQ(log_.Contains("未找到成就触发位置请配置 成就ID："), c.logs);
    }
    // isShowTriggerPos is still true from the last row, so the missing giver alone makes the
    // result null and logs the id.
    issue->triggerEle = nullptr;
    EXPECT_EQ(issue->GetTriggerPosInfo(), nullptr);
    EXPECT_TRUE(log_.Contains("未找到成就触发位置请配置 成就ID：0"));
}

}  // namespace
