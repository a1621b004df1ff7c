/*
 * Drives the chat manager, which takes bubbles from the pools, shows them and gives them back
 * before it tells whoever opened them. Top bubbles are also kept in a list so that they can be
 * closed together; middle ones can follow a node and are not listed. Each opener must hear exactly
 * once, whether its bubble runs out, is closed early, is reused during the close or cannot be had
 * at all. The tests record these calls by name in one list and compare it at chosen times.
 */
#include "level/chat/ChatMananger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/chat/ATCountShowChatModel.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/chat/NormalChatModel.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Node;
using engine::Vec3;

class ChatManangerTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
    }
    // Makes a callback that records its name, so that order and number of the calls can be
    // compared as one list.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { ran_.push_back(what); };
    }
    // Searches inactive bubbles too, and returns null when there are fewer than asked for.
    NormalChatModel* Bubble(Node* layer, int i = 0) {
        std::vector<NormalChatModel*> all = layer->GetComponentsInChildren<NormalChatModel>(true);
        return i < static_cast<int>(all.size()) ? all[i] : nullptr;
    }
    std::vector<std::string> ran_;
};

TEST_F(ChatManangerTest, TopBubbleIsListedCutHeldAndRecycledBeforeItsOpenerHears) {
    chats_->ShowNormalChat_AutoRecycle_Top("0123456789", {1, 1, 0}, top_, Note("end"), 8, 0,
                                           ChatOffset::mid);
    ASSERT_EQ(chats_->NormalChatModels.size(), 1u);
    NormalChatModel* b = chats_->NormalChatModels[0].Get();
    EXPECT_EQ(b->GetNode()->Parent(), top_);
    // With a limit of 8 the first line takes 9 characters, and the tenth goes to the next line.
    EXPECT_EQ(b->txt_Content->GetText(), "012345678\n9");
    EXPECT_FLOAT_EQ(b->chatStrDuringTime, 2.8f);
    // The end lies at 0.035 + 2.8 + 0.4 = 3.235 s; this step stops before it at 3.15 s, and the
    // next one passes it at 3.3 s.
    StepSeconds(3.15);
    EXPECT_TRUE(ran_.empty()) << "0.035 s + 2.8 s + 0.4 s";
    StepSeconds(0.15);
    EXPECT_EQ(ran_, std::vector<std::string>{"end"});
    EXPECT_TRUE(chats_->NormalChatModels.empty());
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
    EXPECT_EQ(FreeCount("NormalChatModel"), 1u);
}

TEST_F(ChatManangerTest, MidBubbleFollowsItsTargetIsNotListedAndRecycles) {
    Node* anchor = Node::Create("anchor");
    chats_->ShowNormalChat_AutoRecycle_Mid("hi", {0, 0, 0}, mid_, Note("end"), anchor, 8, 0,
                                           ChatOffset::mid);
    EXPECT_TRUE(chats_->NormalChatModels.empty());
    StepSeconds(0.1);
    anchor->SetPosition({3, 0, 0});
    // The bubble takes over its target's place as frames run, so one frame must pass after the
    // anchor has moved.
    StepFrames(1);
    NormalChatModel* b = Bubble(mid_);
    ASSERT_NE(b, nullptr);
    // The target's x of 3 plus the bubble's own offset of 0.11.
    EXPECT_NEAR(b->GetNode()->Position().x, 3.11f, 1e-5);
    StepSeconds(3.3);
    EXPECT_EQ(ran_, std::vector<std::string>{"end"});
    EXPECT_EQ(FreeCount("NormalChatModel"), 1u);
}

TEST_F(ChatManangerTest, ClosingTheTopBubblesRecyclesThemAtOnceAndTellsEachOpener0_2sLater) {
    chats_->ShowNormalChat_AutoRecycle_Top("a", {0, 0, 0}, top_, Note("a"), 8, 0, ChatOffset::mid);
    chats_->ShowNormalChat_AutoRecycle_Top("b", {0, 0, 0}, top_, Note("b"), 8, 0, ChatOffset::mid);
    StepSeconds(0.5);
    chats_->CloseAllTopChatModel();
    EXPECT_TRUE(chats_->NormalChatModels.empty());
    EXPECT_EQ(Showing<NormalChatModel>(top_), 0);
    // Both bubbles are free at once although their openers have not heard yet; the 0.2 s delay
    // applies to the callbacks alone.
    EXPECT_EQ(FreeCount("NormalChatModel"), 2u);
    StepSeconds(0.15);
    EXPECT_TRUE(ran_.empty());
    StepSeconds(0.1);
    EXPECT_EQ(ran_, (std::vector<std::string>{"a", "b"}));
    // Runs past the time at which both showings would have ended by themselves, so a leftover end
    // step would call an opener again or return a bubble twice.
    StepSeconds(4);
    EXPECT_EQ(ran_.size(), 2u) << "each opener hears once";
    EXPECT_EQ(FreeCount("NormalChatModel"), 2u) << "kept once each";
}

// The pool hands the closed bubble out again while the first opener's delayed call is still due.
// The two showings must stay apart: the old call still reaches its opener, and the old ending
// leaves the new showing alone.
TEST_F(ChatManangerTest, ABubbleReusedWithinTheCloseFadeKeepsBothShowingsWhole) {
    chats_->ShowNormalChat_AutoRecycle_Top("a", {0, 0, 0}, top_, Note("top"), 8, 0,
                                           ChatOffset::mid);
    StepSeconds(0.5);
    chats_->CloseAllTopChatModel();
    // The closed bubble goes out again at once, to another element.
    chats_->ShowNormalChat_AutoRecycle_Mid("b", {0, 0, 0}, mid_, Note("mid"), nullptr, 8, 0,
                                           ChatOffset::mid);
    NormalChatModel* b = Bubble(mid_);
    ASSERT_NE(b, nullptr);
    StepSeconds(0.3);
    EXPECT_EQ(ran_, std::vector<std::string>{"top"}) << "the closed opener is not left waiting";
    EXPECT_TRUE(b->GetNode()->ActiveSelf()) << "the old end step does not hide the new showing";
    // Now 3.5 s after the second opening, so that showing has run its full length and its own
    // opener hears in turn.
    StepSeconds(3.2);
    EXPECT_EQ(ran_, (std::vector<std::string>{"top", "mid"}));
}

TEST_F(ChatManangerTest, BriefBubbleShowsOneSecondThenGoesBackBeforeItsCallback) {
    bool freeAtEnd = false;
    chats_->ShowATDisAppearChat("0123456789abcdef", {0, 0, 0}, mid_, [&] {
        ran_.push_back("end");
        // Read inside the callback, because the order matters: an opener that asks for a bubble
        // right away should find this one free.
        freeAtEnd = FreeCount("ATCountShowChatModel") == 1;
    });
    auto* b = mid_->GetComponentInChildren<ATCountShowChatModel>();
    ASSERT_NE(b, nullptr);
    // Sixteen characters are cut into lines of 13 and 3.
    EXPECT_EQ(b->txt_Content->GetText(), "0123456789abc\ndef");
    EXPECT_NEAR(b->GetNode()->Position().y, -0.5f, 1e-5);
    StepSeconds(1.3);
    EXPECT_TRUE(ran_.empty());
    // The two steps bracket the end: nothing is heard by 1.3 s, and the callback has run by 1.5 s.
    StepSeconds(0.2);
    EXPECT_EQ(ran_, std::vector<std::string>{"end"});
    EXPECT_TRUE(freeAtEnd);
}

TEST_F(ChatManangerTest, GiverBubbleComesUnopenedAndMissingPoolsNeverStrandAnOpener) {
    ATTriggerChatModel* giver = chats_->GetIssueTaskChat(top_);
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->GetNode()->Parent(), top_);
    EXPECT_EQ(giver->GetChatStr(), "");

    auto* pools = Get<PoolManager>("Pools");
    // Without their pools no bubble can be had, so the calls below have nothing to show.
    pools->chatModel = nullptr;
    pools->aTCountShowChatModel = nullptr;
    chats_->ShowNormalChat_AutoRecycle_Top("a", {0, 0, 0}, top_, Note("top"), 8, 0,
                                           ChatOffset::mid);
    chats_->ShowNormalChat_AutoRecycle_Mid("a", {0, 0, 0}, mid_, Note("mid"), nullptr, 8, 0,
                                           ChatOffset::mid);
    chats_->ShowATDisAppearChat("a", {0, 0, 0}, mid_, Note("brief"));
    // No time is stepped in between: with no bubble to wait for, the callback runs within the call
    // itself, and an element waiting for its chat to end is not left stuck.
    EXPECT_EQ(ran_, (std::vector<std::string>{"top", "mid", "brief"}));
    EXPECT_TRUE(chats_->NormalChatModels.empty());
    EXPECT_TRUE(log_.Contains("no pool of chat bubbles"));
}

}  // namespace
