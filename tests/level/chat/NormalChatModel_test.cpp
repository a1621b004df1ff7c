/*
 * Follows one chat bubble from the cutting of its text to the end of its fade. Cutting runs on a
 * bare model; the other tests take a bubble from the city scene's pool and step engine time
 * through the 0.035 s layout wait, the 0.25 s pop-in, the hold and the 0.15 s fade. End callbacks
 * are recorded, so an end step that runs twice shows up as clearly as one that never runs. Several
 * tests start a new showing on a bubble still in use, which must replace the old one completely.
 */
#include "level/chat/NormalChatModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Node;
using engine::Vec3;

// With limit 8 the first line takes 9 characters and later lines take 8, so 18 characters split
// into 9, 8 and 1. A limit of 0, or cut set to false, leaves the text whole. Markup counts as
// ordinary characters: the colour-tagged case is 26 long and stays under its limit of 30.
struct CutCase {
    std::string text;
    int limit;
    bool cut;
    std::string expected;
};

TEST(NormalChatModelCut, FirstLineHoldsOneMoreAndNoBreakEndsTheText) {
    const std::vector<CutCase> cases = {
        {"0123456789", 8, true, "012345678\n9"},
        {"012345678", 8, true, "012345678"},  // ends exactly at a cut
        {"012345678901234567", 8, true, "012345678\n90123456\n7"},
        {"0123456789012345678", 8, false, "0123456789012345678"},
        {"0123456789", 0, true, "0123456789"},
        {"", 8, true, ""},
        // Characters, not bytes: ten Chinese characters with limit 8.
        {"一二三四五六七八九十", 8, true, "一二三四五六七八九\n十"},
        {"<color=#8C1111>1/3</color>", 30, true, "<color=#8C1111>1/3</color>"},
    };
    NormalChatModel model;
    for (const CutCase& c : cases) {
        // One model serves all cases, so both settings have to be written before each call or the
        // previous case would leak into the next.
        model.oneLineMaxStrCount = c.limit;
        model.SetCutTextState(c.cut);
        EXPECT_EQ(model.StrCutLine(c.text), c.expected) << c.text << " / " << c.limit;
    }
}

class NormalChatModelTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
        model_ = PoolOf("NormalChatModel")->Get<NormalChatModel>(mid_);
        ASSERT_NE(model_, nullptr);
    }
    float Alpha() const { return model_->group->Alpha(); }
    float ArrowX() const { return model_->rect_Jiantou->GetNode()->LocalPosition().x; }
    // Places the bubble at (1, 2, 0) unless a target is given. The bubble adds its own offset of
    // (0.11, -0.33), so a mid one lands at (1.11, 1.67). Each end step appends to ends_, whose
    // size is therefore the number of times the callback ran.
    void Show(ChatOffset side, bool autoHide = true, Node* target = nullptr, int colorType = 0) {
        model_->ShowChat(
            {1, 2, 0}, "你好", [this](NormalChatModel* m) { ends_.push_back(m); }, target,
            colorType, side, autoHide);
    }

    NormalChatModel* model_ = nullptr;
    std::vector<NormalChatModel*> ends_;
};

TEST_F(NormalChatModelTest, PartsAreFoundAndTheTextWaitsForItsLayoutBeforeShowing) {
    EXPECT_TRUE(model_->mainTran && model_->group && model_->txt_Content && model_->rect_Di &&
                model_->rect_Jiantou);
    Show(ChatOffset::mid);
    EXPECT_EQ(model_->txt_Content->GetText(), "你好");
    EXPECT_FLOAT_EQ(Alpha(), 0.01f) << "nearly transparent until laid out";
    EXPECT_NE(model_->GetNode()->Position(), (Vec3{1.11f, 1.67f, 0}))
        << "not placed before 0.035 s";
    // One frame is still inside the 0.035 s wait, so the alpha must not have moved yet.
    StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(), 0.01f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(model_->mainTran->LocalScale(), (Vec3{1, 1, 1}));
}

// The arrow and the bubble shift by the same amount in opposite directions, which keeps the arrow
// pointing at the speaker. For left the arrow sits at +0.7 and the bubble at 1 + 0.11 - 0.7 =
// 0.41.
TEST_F(NormalChatModelTest, ArrowAndPlaceFollowTheSideAndTheTextWidth) {
    struct Case {
        ChatOffset side;
        float arrowX;
        float shift;
    };
    // The text rectangle is 200 wide: 0.0035 x 200 = 0.7.
    for (const Case& c : {Case{ChatOffset::left, 0.7f, -0.7f}, Case{ChatOffset::mid, 0, 0},
                          Case{ChatOffset::right, -0.7f, 0.7f}}) {
        Show(c.side);
        // 0.1 s is past the layout wait, after which the arrow and the position are set; the
        // pop-in is still running.
        StepSeconds(0.1);
        EXPECT_NEAR(ArrowX(), c.arrowX, 1e-5) << static_cast<int>(c.side);
        Vec3 p = model_->GetNode()->Position();
        EXPECT_NEAR(p.x, 1 + 0.11f + c.shift, 1e-5) << static_cast<int>(c.side);
        EXPECT_NEAR(p.y, 2 - 0.33f, 1e-5);
    }
}

TEST_F(NormalChatModelTest, AutoHideEndsOnceAfterHoldAndFadeAndManualOneStaysUp) {
    Show(ChatOffset::mid);
    // The whole showing lasts 0.035 + 0.25 + 2 + 0.15 = 2.435 s, so the checks at 2.35 s and 2.55
    // s lie on either side of its end.
    StepSeconds(2.35);
    EXPECT_TRUE(ends_.empty()) << "0.035 s + 2 s hold + 0.25 s + 0.15 s fade";
    StepSeconds(0.2);
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_EQ(ends_[0], model_);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    StepSeconds(3);
    EXPECT_EQ(ends_.size(), 1u);

    ends_.clear();
    Show(ChatOffset::mid, false);
    // The pop-in is complete after 0.035 + 0.25 = 0.285 s. The callback then means "shown", not
    // "gone", so a caller of a manual bubble must not take it as the moment of hiding.
    StepSeconds(0.35);
    EXPECT_EQ(ends_.size(), 1u) << "without auto-hide the end step runs once popped in";
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "and the bubble stays up";
    EXPECT_TRUE(model_->GetNode()->ActiveSelf());
}

TEST_F(NormalChatModelTest, FollowsItsTargetWithTheSideShiftAndStopsAtTheEnd) {
    Node* target = Node::Create("anchor");
    target->SetPosition({5, 5, 0});
    Show(ChatOffset::right, true, target);
    StepSeconds(0.1);
    target->SetPosition({6, 7, 0});
    StepFrames(1);
    Vec3 p = model_->GetNode()->Position();
    EXPECT_NEAR(p.x, 6 + 0.11f + 0.7f, 1e-5);
    EXPECT_NEAR(p.y, 7 - 0.33f, 1e-5);
    StepSeconds(3);
    ASSERT_EQ(ends_.size(), 1u);
    // The end step drops the target, so a later move of the anchor leaves the bubble at 6 + 0.11 +
    // 0.7 = 6.81.
    EXPECT_FALSE(model_->trans_Target);
    target->SetPosition({0, 0, 0});
    StepFrames(1);
    EXPECT_NEAR(model_->GetNode()->Position().x, 6.81f, 1e-5) << "no longer following";
}

TEST_F(NormalChatModelTest, ColourVariantPicksTheSpritesOneForAnyOtherValue) {
    auto tex = std::make_shared<engine::Texture>(engine::Texture{"t.png", 8, 8});
    std::vector<engine::SpritePtr> di, jt;
    for (int i = 0; i < 3; ++i) {
        di.push_back(std::make_shared<engine::Sprite>("di" + chattest::Str(i), tex,
                                                      engine::Rect{0, 0, 8, 8}));
        jt.push_back(std::make_shared<engine::Sprite>("jt" + chattest::Str(i), tex,
                                                      engine::Rect{0, 0, 8, 8}));
    }
    model_->sprite_Di = di;
    model_->sprite_Jiantou = jt;
    // Not authored in the template: the fixed children's images are used.
    ASSERT_EQ(model_->img_di.Get(),
              model_->mainTran->Find("img_di")->GetComponent<engine::Image>());
    ASSERT_EQ(model_->img_jiantou.Get(),
              model_->mainTran->Find("img_jiantou")->GetComponent<engine::Image>());
    // Types 0 to 2 select the sprite of the same index; 7 has no sprite of its own and falls back
    // to index 1.
    for (auto [type, expected] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {7, 1}}) {
        Show(ChatOffset::mid, true, nullptr, type);
        StepSeconds(0.1);
        EXPECT_EQ(model_->img_di->GetSprite(), di[expected]) << type;
        EXPECT_EQ(model_->img_jiantou->GetSprite(), jt[expected]) << type;
    }
}

TEST_F(NormalChatModelTest, EndChatFadesFromWhereItIsAndEndsOnceEvenDuringTheLayoutWait) {
    // During the pop-in.
    Show(ChatOffset::mid);
    StepSeconds(0.1);
    model_->EndChat();
    // The fade-out alone takes 0.15 s, so 0.25 s is enough once EndChat has interrupted the
    // pop-in.
    StepSeconds(0.25);
    ASSERT_EQ(ends_.size(), 1u);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    StepSeconds(3);
    EXPECT_EQ(ends_.size(), 1u);

    // Within the 0.035 s wait: the pending layout step must not start the
    // showing afterwards (that would run the end step a second time).
    ends_.clear();
    Show(ChatOffset::mid);
    model_->EndChat();
    StepSeconds(3);
    EXPECT_EQ(ends_.size(), 1u);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(NormalChatModelTest, ANewShowingDropsTheEarlierEndStepAndEndsWithItsOwnCallback) {
    std::vector<std::string> ran;
    // The first showing is replaced after 1 s, during its hold, so its callback must never run,
    // not even when EndChat is called on the second.
    model_->ShowChat(
        {0, 0, 0}, "a", [&](NormalChatModel*) { ran.push_back("first"); }, nullptr, 0,
        ChatOffset::mid, true);
    StepSeconds(1);
    // An early end right after a new showing belongs to the new one.
    model_->ShowChat(
        {0, 0, 0}, "b", [&](NormalChatModel*) { ran.push_back("second"); }, nullptr, 0,
        ChatOffset::mid, true);
    model_->EndChat();
    StepSeconds(4);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // Replacing the text keeps the showing.
    model_->ShowChat({0, 0, 0}, "c", nullptr, nullptr, 0, ChatOffset::mid, false);
    // The short overload changes only the text and still applies the cut: limit 2 gives a first
    // line of 3 characters, then 2.
    model_->oneLineMaxStrCount = 2;
    model_->ShowChat({9, 9, 9}, "12345");
    EXPECT_EQ(model_->txt_Content->GetText(), "123\n45");
}

}  // namespace
