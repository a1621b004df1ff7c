/*
 * Opens the task reward bubble through the chat manager and follows it until it is back in its
 * pool. Opening moves the souvenir under the bubble and binds a tap to it; that tap runs the
 * task's own action, then the giver's callback, then hides the souvenir and fades the bubble out.
 * The tests write to one shared list of names, so both the order of the callbacks and how often
 * each one ran can be compared. Stepping the scene clock drives the pop-in and the fade.
 */
#include "level/chat/ATTaskRewardModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// A souvenir element of its own (no task binds it) and an issued task that
// only carries the texts the bubble shows.
class ATTaskRewardModelTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity({chattest::Element("Sou", "AT_CollectElement",
                                    qvtest::scene::Members({{"isInit", true}}),
                                    qvtest::scene::List(5, 5, 0))});
        souvenir_ = Get<AT_CollectElement>("Sou");
        ASSERT_NE(souvenir_, nullptr);
        task_ = Node::Create("Task")->AddComponent<AT_IssueTask>();
        task_->taskName = "寻找铃铛";
        task_->rewardTankWord = "谢谢你！";
        // Stands in for the task's own TaskGot, bound first by the task.
        souvenir_->ElementContent()->AddL_ClickAction(
            engine::Action::From([this] { ran_.push_back("task"); }));
    }
    // Place, souvenir and layer are the same for every call, so a test varies just the side and
    // the giver's callback.
    ATTaskRewardModel* Open(ChatOffset side, std::function<void()> cb) {
        return chats_->ShowTaskRewardChatPanel(task_, {2, 2, 0}, souvenir_, mid_, std::move(cb),
                                               side);
    }
    float Alpha(ATTaskRewardModel* m) const { return m->group->Alpha(); }

    AT_CollectElement* souvenir_ = nullptr;
    AT_IssueTask* task_ = nullptr;
    std::vector<std::string> ran_;
};

TEST_F(ATTaskRewardModelTest, OpensWithTheTextsTheSideShiftAndTheSouvenirPoppingIn) {
    struct Case {
        ChatOffset side;
        float arrowX, shift;
    };
    // The shift is added to x = 2 together with a fixed 0.81: left gives 2 - 1.368 + 0.81 = 1.442,
    // mid gives 2.126 and right gives 2.81. The arrow moves the opposite way, which is why its
    // sign flips between left and right.
    for (const Case& c : {Case{ChatOffset::left, 68.4f, -1.368f}, Case{ChatOffset::mid, 0, -0.684f},
                          Case{ChatOffset::right, -68.4f, 0}}) {
        ATTaskRewardModel* m = Open(c.side, nullptr);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->isOpen);
        EXPECT_EQ(m->txt_des->GetText(), "谢谢你！");
        EXPECT_EQ(m->txt_Name->GetText(), "寻找铃铛");
        EXPECT_NEAR(m->rect_Jiantou->GetNode()->LocalPosition().x, c.arrowX, 1e-4);
        EXPECT_NEAR(m->GetNode()->Position().x, 2 + c.shift + 0.81f, 1e-5);
        EXPECT_NEAR(m->GetNode()->Position().y, 2 - 0.13f, 1e-5);
        Node* s = souvenir_->GetNode();
        EXPECT_EQ(s->Parent(), m->trans_RewardParent.Get());
        EXPECT_EQ(s->LocalPosition(), (Vec3{0, 0, -1}));
        // The souvenir starts at zero scale and the bubble at zero alpha; both grow with time, so
        // these checks have to come before the clock is stepped.
        EXPECT_EQ(s->LocalScale(), (Vec3{0, 0, 0}));
        EXPECT_FLOAT_EQ(Alpha(m), 0);
        StepSeconds(0.8);
        EXPECT_FLOAT_EQ(Alpha(m), 1);
        EXPECT_NEAR(s->LocalScale().x, 100, 1e-3);
        m->EndModel();
        // The next case shows the same souvenir again, so it is made active here, and the 0.3 s
        // below let the bubble finish closing before it is opened anew.
        s->SetActive(true);
        StepSeconds(0.3);
        EXPECT_FALSE(m->isOpen);
    }
}

TEST_F(ATTaskRewardModelTest, ASecondOpenOnAnOpenBubbleIsIgnored) {
    ATTaskRewardModel* m = Open(ChatOffset::left, [this] { ran_.push_back("first"); });
    ASSERT_NE(m, nullptr);
    StepSeconds(0.2);
    task_->rewardTankWord = "changed";
    // Place, callback and side all differ from the first call, and the task's words have changed
    // too, so anything taken over from this call would show in the checks below.
    m->OpenRewardPanel(
        task_, {9, 9, 0}, souvenir_, [this] { ran_.push_back("second"); }, ChatOffset::right);
    EXPECT_EQ(m->txt_des->GetText(), "谢谢你！");
    EXPECT_EQ(m->chatOffset, ChatOffset::left);
    m->EndModel();
    // No time is stepped after EndModel, so the callback has to run inside that call and not at
    // the end of the fade.
    EXPECT_EQ(ran_, std::vector<std::string>{"first"});
}

TEST_F(ATTaskRewardModelTest, TappingTheSouvenirRunsTaskThenGiverThenCollectsOnce) {
    // Declared before Open because the callback captures it by reference and reads it at the tap,
    // when it has long been assigned.
    ATTaskRewardModel* m = nullptr;
    // The giver's callback may itself end the bubble; it still runs once.
    m = Open(ChatOffset::mid, [&] {
        ran_.push_back("giver");
        m->EndModel();
    });
    ASSERT_NE(m, nullptr);
    StepSeconds(1);
    souvenir_->ElementContent()->Click(false);
    EXPECT_EQ(ran_, (std::vector<std::string>{"task", "giver"}));
    EXPECT_FALSE(souvenir_->GetNode()->ActiveSelf());
    EXPECT_TRUE(m->GetNode()->ActiveSelf()) << "fading out";
    StepSeconds(0.25);
    EXPECT_FALSE(m->GetNode()->ActiveSelf());
    EXPECT_FALSE(m->isOpen);
    EXPECT_EQ(FreeCount("ATTaskRewardModel"), 1u);

    // The bubble's tap does not stay on the souvenir once collected.
    ran_.clear();
    souvenir_->GetNode()->SetActive(true);
    souvenir_->ElementContent()->Click(false);
    // The task's action from SetUp is still bound, so a single "task" shows that just the bubble's
    // own handler was taken off.
    EXPECT_EQ(ran_, std::vector<std::string>{"task"});
}

TEST_F(ATTaskRewardModelTest, WithoutATaskNothingOpensAndTheBubbleGoesBack) {
    EXPECT_EQ(chats_->ShowTaskRewardChatPanel(nullptr, {0, 0, 0}, souvenir_, mid_, nullptr,
                                              ChatOffset::mid),
              nullptr);
    // One free bubble means that one was taken from the pool and handed back, not that the call
    // gave up before asking the pool.
    EXPECT_EQ(FreeCount("ATTaskRewardModel"), 1u);
    EXPECT_EQ(souvenir_->GetNode()->Parent(), nullptr) << "the souvenir stays where it was";
    EXPECT_TRUE(log_.Contains("no task to open the reward bubble for"));
}

}  // namespace
