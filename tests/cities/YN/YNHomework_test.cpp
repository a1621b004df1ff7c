// Yunnan's homework chat (slot 4) on the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/YN/AT_IssueTask_FYY_YN.h"
#include "cities/YN/AT_TaskItem_FYY_YN.h"
#include "tests/cities/YN/YNSceneFixture.h"

namespace {

// Plays the homework chat by taps: three children speak in turn and the player picks one of three
// answers through the giver. While the task runs, the children hold texts 2402 to 2404 in colour
// 1; an answer, right or wrong, puts back their own lines in colour 0. Given returns once the
// request bubble is over, and the tests count the children's turns from there.
constexpr int kSlot = 4;
const std::vector<std::string> kOwnLines = {"我在写作业呢。", "这题好难啊！", "我先写完了！"};

class YNHomework : public ynscene::YNSceneTest {
protected:
    AT_TaskItem_FYY_YN* Child(int i) { return Get<AT_TaskItem_FYY_YN>(Item(kSlot, i)); }
    bool Says(const std::string& line) {
        const std::vector<std::string> lines = BubbleLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Given, and the request bubble over.
    AT_IssueTask_FYY_YN* Given() {
        AT_IssueTask_FYY_YN* task = Start<AT_IssueTask_FYY_YN>(kSlot);
        // This check is not fatal: if the wait runs out, the failure is recorded and the task is
        // still returned.
        if (task) EXPECT_TRUE(StepUntil([task] { return !task->isChatAni; }, 4));
        return task;
    }
    void Answer(int k) {
        Tap(Giver(kSlot));
        // The giver's tap brings up the answers, which need a moment before one can be tapped.
        StepSeconds(0.35);
        ASSERT_TRUE(TapOn("yn_answer_at/yn_answer/answer_" + std::to_string(k)));
        StepSeconds(0.1);
    }
    void ExpectOwnLines() {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Child(i)->chatStr, kOwnLines[i]) << i;
            EXPECT_EQ(Child(i)->colorIndex, 0) << i;
        }
    }
};

TEST_F(YNHomework, TheChildrenSayTheirHomeworkInTurnAndTheThirdAnswerWins) {
    AT_IssueTask_FYY_YN* task = Given();
    ASSERT_TRUE(task);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Child(i)->chatStr, Text(2402 + i)) << i;
        EXPECT_EQ(Child(i)->colorIndex, 1) << i;
    }
    // The turns are about 3.4 s apart: 0.15 + 3.4 = 3.55 s is just past the second's start, and
    // 6.95 s just past the third's.
    StepSeconds(0.15);
    EXPECT_TRUE(Child(0)->isShowingChat);
    EXPECT_FALSE(Child(1)->isShowingChat);
    StepSeconds(3.4);
    EXPECT_TRUE(Says(Text(2403))) << "the second at 3.5 s";
    StepSeconds(3.4);
    EXPECT_TRUE(Says(Text(2404))) << "the third at 6.9 s";
    StepSeconds(3);
    // Even after all three have spoken, the answers wait for a tap on the giver.
    EXPECT_FALSE(At("yn_answer_at/yn_answer")->LocalScale().x > 0.5f) << "no answers yet";
    Answer(2);
    ExpectOwnLines();
    EXPECT_FALSE(ShownAt("yn_answer_at/yn_answer"));
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([task] { return task->isTaskEnd; }, 4));
}

TEST_F(YNHomework, AWrongAnswerFailsAtOnceWithoutARetryEvenBeforeAllHaveSpoken) {
    for (int wrong : {0, 1}) {
        SCOPED_TRACE(wrong);
        AT_IssueTask_FYY_YN* task = Given();
        ASSERT_TRUE(task);
        // Only the first child has spoken by now; the second is due at 3.5 s.
        StepSeconds(1);
        Answer(wrong);
        ExpectOwnLines();
        ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(AT_IssueTask_FYY_YN::kFailText, -1));
        EXPECT_FALSE(Again()->IsOpen());
        EXPECT_TRUE(FailReported(kSlot));
        // 1 + 0.35 + 0.1 + 5.5 = 6.95 s, so the third child's turn at 6.9 s has come, although the
        // task is over.
        StepSeconds(5.5);
        EXPECT_TRUE(Says(kOwnLines[2])) << "a later turn says the child's own line";
    }
}

TEST_F(YNHomework, ARefusedFirstTapStillLoadsTheHomeworkLines) {
    Visit();
    // Four other givers use up the visit's limit, so this slot's tap is refused.
    for (int slot : {9, 10, 11, 12}) Ask(slot, 0.1);
    auto* task = Get<AT_IssueTask_FYY_YN>(TaskPath(kSlot));
    // Placeholder words show that the refused tap really loads the texts anew. The child still
    // keeps its own line.
    task->words = {"a", "b", "c"};
    Tap(Giver(kSlot));
    EXPECT_FALSE(task->isTaskTrigger) << "four givers a visit";
    EXPECT_EQ(task->words, (std::vector<std::string>{Text(2402), Text(2403), Text(2404)}));
    EXPECT_EQ(Child(0)->chatStr, kOwnLines[0]);
}

}  // namespace
