/*
 * Covers the bubble in which a task giver states a request, from cutting the text to showing,
 * replaying and ending it. ShowChat stores text and side, waits 0.035 s for the layout, then
 * places the bubble and runs a 2.4 s animation before calling back. ReShowChat replays what is
 * stored without that wait, FlashChatStr swaps the text without animating, and EndChat cancels a
 * running or pending show. After a show the bubble turns transparent but stays active, so the
 * tests judge visibility by alpha.
 */
#include "level/chat/ATTriggerChatModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Vec3;

TEST(ATTriggerChatModelCut, RequestIsCutAfterEveryTenthFromTheEleventhAndTheCountFollows) {
    struct Case {
        std::string head, info;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"0123456789a", "", "0123456789a"},      // 11 characters stay on one line
        {"0123456789ab", "", "0123456789a\nb"},  // 12: lines of 11 and 1
        {"一二三四五六七八九十甲乙", "<color=#8C1111>0/2</color>",
         "一二三四五六七八九十甲\n乙 <color=#8C1111>0/2</color>"},
        {"", "1/2", " 1/2"},
    };
    // Cutting works on the strings alone, so a model without a node or a scene is enough.
    ATTriggerChatModel model;
    for (const Case& c : cases) EXPECT_EQ(model.StrCutLine(c.head, c.info), c.expected) << c.head;
}

class ATTriggerChatModelTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
        // The giver's bubble is handed out unopened; each test opens it by itself.
        model_ = chats_->GetIssueTaskChat(mid_);
        ASSERT_NE(model_, nullptr);
    }
    float Alpha() const { return model_->group->Alpha(); }
    float ArrowX() const { return model_->rect_Jiantou->GetNode()->LocalPosition().x; }
    Vec3 Pos() const { return model_->GetNode()->Position(); }

    ATTriggerChatModel* model_ = nullptr;
    int done_ = 0;
};

TEST_F(ATTriggerChatModelTest, ShowLaysOutAfterTheWaitByItsSideAndCallsBackOnceAtTheEnd) {
    struct Case {
        ChatOffset side;
        float arrowX, shift;
    };
    // 200 wide: 200 x 0.01 x 0.35 = 0.7; any side other than mid and left is right.
    for (const Case& c :
         {Case{ChatOffset::left, 0.7f, -0.7f}, Case{ChatOffset::mid, 0, 0},
          Case{ChatOffset::right, -0.7f, 0.7f}, Case{static_cast<ChatOffset>(5), -0.7f, 0.7f}}) {
        // The cases share one bubble and one counter, so the counter starts from zero for each
        // showing.
        done_ = 0;
        model_->ShowChat(
            {1, 1, 0}, "请帮我找东西", "<color=#8C1111>0/2</color>", [this] { ++done_; }, true,
            c.side);
        EXPECT_EQ(model_->GetChatStr(), "请帮我找东西 <color=#8C1111>0/2</color>");
        EXPECT_FLOAT_EQ(Alpha(), 0);
        StepSeconds(0.1);
        EXPECT_NEAR(ArrowX(), c.arrowX, 1e-5);
        EXPECT_NEAR(Pos().x, 1 + c.shift + 0.12f, 1e-5);
        EXPECT_NEAR(Pos().y, 1 - 0.13f, 1e-5);
        // The clock stands at 2.35 s after this step, short of 0.035 + 2.4 = 2.435 s; the next
        // step takes it to 2.5 s, past the end.
        StepSeconds(2.25);
        EXPECT_EQ(done_, 0) << "0.035 s wait, then 2.4 s";
        StepSeconds(0.15);
        EXPECT_EQ(done_, 1);
        EXPECT_FLOAT_EQ(Alpha(), 0);
        EXPECT_TRUE(model_->GetNode()->ActiveSelf()) << "stays with its task, transparent";
    }
}

TEST_F(ATTriggerChatModelTest, WithoutCuttingTheRequestShowsAloneAndFlashChangesOnlyTheText) {
    model_->ShowChat(
        {0, 0, 0}, "0123456789abc", "1/2", [this] { ++done_; }, false, ChatOffset::mid);
    EXPECT_EQ(model_->GetChatStr(), "0123456789abc") << "no cut, no count";
    StepSeconds(3);
    ASSERT_EQ(done_, 1);
    Vec3 before = Pos();

    model_->FlashChatStr("0123456789abc", "<color=#8C1111>1/2</color>", true);
    // Thirteen characters are cut into lines of 11 and 2, and the count joins the last line.
    EXPECT_EQ(model_->GetChatStr(), "0123456789a\nbc <color=#8C1111>1/2</color>");
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "no animation";
    EXPECT_EQ(Pos(), before);

    // The replay in place has no wait and shows the new text.
    model_->ReShowChat([this] { ++done_; });
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(Pos(), before);
    // This makes 2.5 s since the replay, enough for the 2.4 s animation because no layout wait
    // comes first.
    StepSeconds(2.2);
    EXPECT_EQ(done_, 2);
}

TEST_F(ATTriggerChatModelTest, ReplayAtAPlaceUsesTheStoredSideAtOnce) {
    model_->ShowChat({0, 0, 0}, "abc", "", nullptr, true, ChatOffset::left);
    StepSeconds(3);
    model_->ReShowChat({4, 4, 0}, [this] { ++done_; });
    // The side stored by ShowChat still counts: left shifts by -0.7, so x is 4 - 0.7 + 0.12 =
    // 3.42.
    EXPECT_NEAR(Pos().x, 4 - 0.7f + 0.12f, 1e-5) << "placed at once, no wait";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(model_->mainTran->LocalScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    StepSeconds(2.45);
    EXPECT_EQ(done_, 1);
}

TEST_F(ATTriggerChatModelTest, EndFadesForGoodThenCallsBackAndDropsAPendingShow) {
    model_->ShowChat(
        {0, 0, 0}, "abc", "", [this] { done_ += 10; }, true, ChatOffset::mid);
    StepSeconds(1);
    ASSERT_FLOAT_EQ(Alpha(), 1);
    model_->EndChat([this] { ++done_; });
    StepSeconds(0.1);
    EXPECT_GT(Alpha(), 0);
    StepSeconds(0.15);
    EXPECT_EQ(done_, 1) << "the show's own callback is dropped with it";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_TRUE(model_->GetNode()->ActiveSelf()) << "not returned to the pool";

    // Ended within the wait, the bubble does not come back afterwards.
    model_->ShowChat(
        {0, 0, 0}, "abc", "", [this] { done_ += 10; }, true, ChatOffset::mid);
    model_->EndChat(nullptr);
    // Far longer than the wait and the animation together; had the pending show survived, it would
    // have added 10 by now.
    StepSeconds(3);
    EXPECT_EQ(done_, 1);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

}  // namespace
