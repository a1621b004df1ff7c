/*
 * Plays the carrying pole task, in which tapping the giver again and again, not finding an item,
 * leads to the end. After the grant one tap replays the request, the next three each show a line,
 * and the end of the third completes the task and shows the pole in the scene. Further tests cover
 * a refused grant, a time-out during the last line, and which pole shows on a later visit. Load
 * must run first in each test, since it loads the scene and sets task_.
 */
#include "cities/TT/AT_IssueTask_MB_TT.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/TT/ATBaseMananger_TT.h"
#include "level/ElementContent.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace {

const std::string kGiver = "task_10/giver_10";
const std::string kPole = "task_10/TT_BianDan";

class TTCarryingPoleTest : public ttscene::TTSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadTT();
        task_ = Get<AT_IssueTask_MB_TT>("task_10");
        ASSERT_TRUE(task_);
    }
    bool PoleOnBackTappable() {
        ::ElementContent* c = Get<::ElementContent>("task_10/item_10_0/main/content");
        // False covers a missing element or collider as well as a disabled one.
        return c && c->Box2D() && c->Box2D()->Enabled();
    }
    // A plain bubble on the middle chat layer shows `line`.
    static bool Says(const std::string& line) { return Find(At("Canvas_Game_World_200"), line); }
    static bool Find(engine::Node* n, const std::string& line) {
        // An inactive node ends the search of its whole branch, so a hidden bubble that still
        // holds the text does not count.
        if (!n || !n->ActiveInHierarchy()) return false;
        if (auto* b = n->GetComponent<NormalChatModel>())
            if (b->txt_Content && b->txt_Content->GetText().find(line) != std::string::npos)
                return true;
        for (int i = 0; i < n->ChildCount(); ++i)
            if (Find(n->GetChild(i), line)) return true;
        return false;
    }

    AT_IssueTask_MB_TT* task_ = nullptr;
};

TEST_F(TTCarryingPoleTest, TheFirstTapReplaysThenThreeLinesAndTheThirdsEndCompletes) {
    Load();
    EXPECT_FALSE(ShownAt(kPole));
    Tap(kGiver);
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_EQ(task_->chatStrs[0], "扁担你找到了？") << "the lines come from the texts";
    EXPECT_FALSE(PoleOnBackTappable()) << "the pole is never found by a tap";
    StepSeconds(3);

    // isChatAni without isClick tells the replayed request from a line. It does not count toward
    // the three.
    Tap(kGiver);  // the request replays; no line yet
    EXPECT_TRUE(task_->isChatAni);
    EXPECT_FALSE(task_->isClick);
    StepSeconds(3);

    const char* lines[] = {"扁担你找到了？", "让你找扁担，找我干嘛？", "原来扁担在我背上啊？"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Tap(kGiver);
        StepSeconds(0.3);
        EXPECT_TRUE(Says(lines[k]));
        // Both taps come while isClick is set. Had they been taken, the count below would run
        // ahead of k.
        Tap(kGiver);  // ignored while the line shows
        Tap(kGiver);
        StepSeconds(0.5);
        // The count rises when a line ends, not when it is tapped: during the first line it is
        // still 0 and afterwards 1.
        EXPECT_EQ(task_->clickTotalTimes, k);
        EXPECT_FALSE(task_->isTaskEnd);
        ASSERT_TRUE(StepUntil([&] { return !task_->isClick; }, 4));
        EXPECT_EQ(task_->clickTotalTimes, k + 1);
    }
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(ShownAt(kPole));
    StepSeconds(0.5);
    EXPECT_TRUE(MarkShown(kGiver, "QMark"));
    TakeReward(kGiver, "souvenir_10");
    EXPECT_TRUE(Taken(10));
}

TEST_F(TTCarryingPoleTest, ARefusedGrantStillSwitchesThePoleOff) {
    Load();
    Tasks()->oncGameMaxTriggerCount = 0;  // the visit's givers are used up
    // The collider is switched on by hand first. Otherwise it might be off already, and the last
    // check would pass without the tap having done anything.
    Get<::ElementContent>("task_10/item_10_0/main/content")->SetBoxState(true);
    Tap(kGiver);
    EXPECT_FALSE(task_->isTaskTrigger);
    EXPECT_FALSE(PoleOnBackTappable());
}

TEST_F(TTCarryingPoleTest, ATimeOutWhileALineShowsLeavesTheTaskFailed) {
    Load();
    Tap(kGiver);
    StepSeconds(3);
    Tap(kGiver);
    StepSeconds(3);
    for (int k = 0; k < 3; ++k) {
        Tap(kGiver);
        // The time runs out during the third line, whose end would normally complete the task. The
        // line still ends and clears isClick, but the pole must stay hidden.
        if (k == 2) task_->TaskTimeOut();
        ASSERT_TRUE(StepUntil([&] { return !task_->isClick; }, 4));
    }
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt(kPole));
    EXPECT_TRUE(MarkShown(kGiver, "WMark"));
}

TEST_F(TTCarryingPoleTest, TheTaskManagerShowsThePoleOnAVisitAfterItsSouvenirWasTaken) {
    Load({10});
    EXPECT_NE(dynamic_cast<ATBaseMananger_TT*>(Tasks()), nullptr);
    // The pole in the scene and the one on his back are never on show together in these two
    // visits: taking souvenir 10 swaps them.
    EXPECT_TRUE(ShownAt(kPole));
    EXPECT_FALSE(ShownAt("task_10/item_10_0/main")) << "no pole left on his back";
}

TEST_F(TTCarryingPoleTest, ThePoleStaysHiddenOnAVisitBeforeThat) {
    // Other souvenirs are taken here, which shows that only number 10 brings the pole out.
    Load({0, 1, 9});
    EXPECT_FALSE(ShownAt(kPole));
    EXPECT_TRUE(ShownAt("task_10/item_10_0/main")) << "he carries it on his back";
}

}  // namespace
