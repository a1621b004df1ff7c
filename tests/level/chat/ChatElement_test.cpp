/*
 * Covers the elements of a level that speak when tapped, and the find mode in which some of them
 * become targets. At level start the scene's element manager binds a tap to the elements that
 * prepare themselves and switches off the boxes of silent ones; a tap then opens a bubble from the
 * pool, and the element refuses another until that bubble has ended. In find mode the manager
 * draws distinct targets at random and passes them to the find bar, which counts each target's
 * first tap, while the rest keep chatting. Tests must run InitElememt or InitFindElememt before
 * tapping, as nothing is bound until then.
 */
#include "level/chat/ChatElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DeleationFindMgr.h"
#include "data/WLocalLizationAsset.h"
#include "engine/random/RandomGenerator.h"
#include "level/chat/NormalChatModel.h"
#include "level/end/FindItemsBarManager.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using chattest::Element;
namespace sb = qvtest::scene;
using engine::Node;

// One element for each case of the start-up: an ordinary speaker, two with nothing to say, one
// that opts out of preparation, one for the top layer and one that the bubble follows with its own
// line limit, colour and side.
std::vector<sb::Obj> Elements() {
    return {
        Element("Talker", "ChatElement",
                sb::Members({{"chatStr", "你好呀朋友们大家好"}, {"elementID", 5}})),
        Element("Silent", "ChatElement", sb::Members({{"chatStr", ""}})),
        Element("Blank", "ChatElement", sb::Members({{"chatStr", " \n\xE3\x80\x80"}})),
        Element("Manual", "ChatElement",
                sb::Members({{"chatStr", "x"}, {"isAutoInitChat", false}})),
        Element("Top", "ChatElement",
                sb::Members(
                    {{"chatStr", "top"}, {"isTopElement", true}, {"isChatFollowTarget", true}})),
        Element("Follower", "ChatElement",
                sb::Members({{"chatStr", "follow"},
                             {"isChatFollowTarget", true},
                             {"strLimit", 2},
                             {"colorType", 2},
                             {"chatOffset", 1}}))};
}

class ChatElementTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity(Elements());
    }
    ChatElement* El(const std::string& name) { return Get<ChatElement>(name); }
    // Clicks the element's content directly, without pointer input, and returns the content so
    // that its state can be checked.
    ElementContent* Tap(const std::string& name) {
        ElementContent* c = El(name)->ElementContent();
        c->Click(false);
        return c;
    }
    static bool BoxOn(ChatElement* e) { return e->ElementContent()->Box2D()->Enabled(); }
};

TEST_F(ChatElementTest, LevelStartPreparesAutoElementsAndLeavesSilentOnesUntappable) {
    elements_->InitElememt();
    EXPECT_TRUE(BoxOn(El("Talker")));
    // Exactly one handler: a second one would open the chat twice for a single tap.
    EXPECT_EQ(El("Talker")->ElementContent()->clickAction.Count(), 1u);
    EXPECT_FALSE(BoxOn(El("Silent")));
    EXPECT_FALSE(BoxOn(El("Blank"))) << "blanks only: nothing to say";
    // With isAutoInitChat off, the level start binds nothing, and the element waits for a call to
    // Init_Chat.
    EXPECT_TRUE(El("Manual")->ElementContent()->clickAction.Empty()) << "not prepared";

    // Tapping a silent element anyway (a script) shows no bubble.
    El("Silent")->ClickChat();
    El("Blank")->ClickChat();
    EXPECT_EQ(Showing<NormalChatModel>(mid_), 0);
    EXPECT_FALSE(El("Blank")->isShowingChat);
}

TEST_F(ChatElementTest, ASecondTapWhileTheBubbleIsUpShowsNothingAndAfterItEndsOneMore) {
    elements_->InitElememt();
    Tap("Talker");
    // Comes before any time has passed, so the element must count as speaking from the first tap
    // on, not from the moment its bubble becomes visible.
    Tap("Talker");
    EXPECT_TRUE(El("Talker")->isShowingChat);
    StepSeconds(0.1);
    EXPECT_EQ(Showing<NormalChatModel>(mid_), 1);
    NormalChatModel* b = mid_->GetComponentInChildren<NormalChatModel>();
    EXPECT_EQ(b->txt_Content->GetText(), "你好呀朋友们大家好") << "9 characters, limit 8: no break";
    EXPECT_EQ(level_->onClickElemnt, std::vector<int>{5});
    // The clock reaches 3.4 s in all, which outlasts the showing; the element may then speak
    // again.
    StepSeconds(3.3);
    EXPECT_FALSE(El("Talker")->isShowingChat);
    EXPECT_EQ(Showing<NormalChatModel>(mid_), 0);
    Tap("Talker");
    StepSeconds(0.1);
    EXPECT_EQ(Showing<NormalChatModel>(mid_), 1);
    EXPECT_EQ(level_->onClickElemnt, std::vector<int>{5}) << "reported once per visit";
}

TEST_F(ChatElementTest, BubblesUseTheElementsLayerFollowAndLook) {
    elements_->InitElememt();
    Tap("Follower");
    Tap("Top");
    StepSeconds(0.1);
    NormalChatModel* mid = mid_->GetComponentInChildren<NormalChatModel>();
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->trans_Target.Get(), El("Follower")->ChatPos());
    // With a limit of 2 the first line takes one character more than the limit and the later ones
    // take 2, so "follow" becomes lines of 3, 2 and 1.
    EXPECT_EQ(mid->txt_Content->GetText(), "fol\nlo\nw");
    EXPECT_EQ(mid->chatOffset, ChatOffset::left);
    NormalChatModel* top = top_->GetComponentInChildren<NormalChatModel>();
    ASSERT_NE(top, nullptr);
    // The element asks for following too, but being a top element overrides that.
    EXPECT_FALSE(top->trans_Target) << "a top element's bubble never follows";
    // Two bubbles are up, yet the list holds one: only top bubbles are listed, as they are the
    // ones to end when the panel closes.
    EXPECT_EQ(chats_->NormalChatModels.size(), 1u);

    // Closing the panel ends the top bubble; its element may speak 0.2 s later.
    level_->CloseGamePanel();
    EXPECT_TRUE(El("Top")->isShowingChat);
    StepSeconds(0.25);
    EXPECT_FALSE(El("Top")->isShowingChat);
}

// Init_Chat has a form with colour, box and line, and a form with box and line that puts the
// colour back to 0. In both the line decides about the box as well, because a silent element must
// not be tappable.
TEST_F(ChatElementTest, InitChatFormsSetLineColourAndBox) {
    ChatElement* e = El("Manual");
    // The box starts off, so the call below, which asks for it to be on, shows that the colour
    // form ignores that wish.
    e->ElementContent()->SetBoxState(false);
    e->Init_Chat(2, true, "new line");
    EXPECT_EQ(e->colorType, 2);
    EXPECT_EQ(e->chatStr, "new line");
    EXPECT_FALSE(BoxOn(e)) << "the colour form never switches the box on";
    e->Init_Chat(true, "again");
    EXPECT_EQ(e->colorType, 0);
    EXPECT_TRUE(BoxOn(e));
    e->Init_Chat(1, true, "");
    EXPECT_FALSE(BoxOn(e)) << "but switches it off for a silent line";
    e->ElementContent()->Click(false);
    EXPECT_FALSE(e->isShowingChat);

    Node* bare = Node::Create("Bare");
    auto* noContent = bare->AddComponent<ChatElement>();
    noContent->Init_Chat(true, "kept");  // no ElementContent: only the line changes
    EXPECT_EQ(noContent->chatStr, "kept");
    EXPECT_EQ(noContent->colorType, 0);
}

TEST_F(ChatElementTest, TheLocalizedLineReplacesTheAuthoredOneOnTheFirstFrame) {
    auto asset = std::make_shared<WLocalLizationAsset>();
    asset->languages.resize(1);
    PassLevelLanguage texts;
    // The texts are kept per level, so the id must match the loaded level for the entry to be
    // found.
    texts.levelID = level_->levelID;
    // The key is the elementID that the elements made below are given.
    texts.chatLanguageInfo.idChatDic.Set(12, "本地化第十二句");
    asset->languages[0].passLevelLanguage.push_back(texts);
    Node::Create("CFG")->AddComponent<CFGMananger>()->SetWLocalizationDataAsset(asset);

    // Builds the tree an element expects, main with chatPos and content under it. The id is set
    // before the first frame runs, since that is when the localized line is looked up by it.
    auto make = [](const std::string& name) {
        Node* n = Node::Create(name);
        Node* main = Node::Create("main", n);
        Node::Create("chatPos", main);
        Node* content = Node::Create("content", main);
        content->AddComponent<engine::BoxCollider2D>();
        content->AddComponent<ElementContent>();
        auto* e = n->AddComponent<ChatElement>();
        e->elementID = 12;
        return e;
    };
    ChatElement* before = make("Before");
    before->Init_Chat(true, "x");
    StepFrames(1);
    EXPECT_EQ(before->chatStr, "本地化第十二句") << "set before the first frame: overwritten";
    before->Init_Chat(true, "x");
    // The lookup happens once, on the first frame, so a line set later by a script stays.
    EXPECT_EQ(before->chatStr, "x") << "set after it: kept";

    // The asset still has a text for id 12; the level's switch alone keeps the authored line.
    level_->isChatUseLocalizationData = false;
    ChatElement* off = make("Off");
    off->chatStr = "authored";
    StepFrames(1);
    EXPECT_EQ(off->chatStr, "authored");
}

// Find mode: eight candidates below the find layer, one excluded, one of
// zero scale, and one element outside the layer.
std::vector<sb::Obj> FindScene() {
    sb::Obj layer("layer1_Chat_15-25");
    for (int i = 0; i < 8; ++i) {
        engine::JsonValue fields = sb::Members({{"chatStr", "c" + chattest::Str(i)}});
        // C2 is an ordinary speaker apart from this flag, so it must never be drawn but still has
        // to be prepared for chatting.
        if (i == 2) fields.Set("isNotBeFindItem", true);
        layer.Child(Element("C" + chattest::Str(i), "ChatElement", fields));
    }
    // Just x is zero, which is enough to make the element ineligible.
    layer.Child(sb::Obj("C8").Scale(0, 1, 1).With(sb::Comp("ChatElement").Field("chatStr", "z")));
    return {layer,
            sb::Obj("Bar").With(sb::Comp("FindItemsBarManager").Field("allClickFindCount", 5)),
            Element("Outside", "ChatElement", sb::Members({{"chatStr", "outside"}}))};
}

// The bar comes from the level and tells the draw how many targets are wanted: 5 out of the 7
// eligible candidates.
class ChatElementFindTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity(FindScene());
        bar_ = level_->_FindItemsBarManager();
        ASSERT_NE(bar_, nullptr);
    }
    FindItemsBarManager* bar_ = nullptr;
};

TEST_F(ChatElementFindTest, FiveDistinctEligibleTargetsAreDrawnAndTheRestPrepared) {
    // A fixed seed makes the draw repeatable; the checks hold for any draw and name no particular
    // target.
    engine::Random::SetSeed(7);
    elements_->InitFindElememt();
    ASSERT_EQ(elements_->_randomFinds.size(), 5u);
    // A set drops duplicates, so its size equals the size of the draw only if no candidate was
    // drawn twice.
    std::set<int> distinct(elements_->_randomFinds.begin(), elements_->_randomFinds.end());
    EXPECT_EQ(distinct.size(), 5u);
    EXPECT_EQ(distinct.count(2), 0u) << "excluded";
    EXPECT_EQ(distinct.count(8), 0u) << "zero scale";
    ASSERT_EQ(bar_->_randomChatEles.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ChatElement* t = bar_->_randomChatEles[i].Get();
        EXPECT_EQ(t->_findItemIndex, i) << "tiles in the order drawn";
        // _randomFinds holds positions among the layer's elements, which match the numbers in the
        // names because the scene adds C0 to C8 in order.
        EXPECT_EQ(t->Name(), "C" + chattest::Str(elements_->_randomFinds[i]));
        EXPECT_FLOAT_EQ(t->GetNode()->LocalPosition().z, -4);
    }
    for (int i = 0; i < 8; ++i) {
        ChatElement* c = Get<ChatElement>("C" + chattest::Str(i));
        // What remains are the undrawn candidates and C2; all of them keep the ordinary chat tap.
        if (distinct.count(i)) continue;
        EXPECT_EQ(c->ElementContent()->clickAction.Count(), 1u) << "an unchosen one chats";
    }
    EXPECT_TRUE(Get<ChatElement>("Outside")->ElementContent()->clickAction.Empty())
        << "outside the find layer nothing is prepared";
}

TEST_F(ChatElementFindTest, FewerEligibleThanWantedTakesThemAllAndSaysSo) {
    // Nine children less the excluded C2 and the zero-scaled C8 leave 7, so the draw has to stop
    // there instead of looking for more.
    bar_->allClickFindCount = 9;
    elements_->InitFindElememt();
    EXPECT_EQ(elements_->_randomFinds.size(), 7u);
    EXPECT_TRUE(log_.Contains("9 find targets wanted, only 7 eligible"));
}

TEST_F(ChatElementFindTest, FindTapGlowsBlocksTheTargetAndCountsOnlyTheFirstTap) {
    engine::Random::SetSeed(3);
    elements_->InitFindElememt();
    ChatElement* t = bar_->_randomChatEles[0].Get();
    ElementContent* c = t->ElementContent();
    // A known sprite size gives the glow a known scale, checked below as 3.0.
    c->GetNode()->GetComponent<engine::SpriteRenderer>()->SetSize({2, 1});
    c->Click(false);
    EXPECT_EQ(bar_->nowClickFindCount, 1);
    EXPECT_FALSE(c->Box2D()->Enabled()) << "blocked while the glow plays";
    // While the glow plays, the content is drawn at 52 and the glow at 51, which puts the glow
    // just behind it; the order goes back to 10 afterwards.
    EXPECT_EQ(c->LayerValue(), 52);
    ASSERT_TRUE(t->_findEffectGo[0]);
    EXPECT_EQ(t->_findEffectGo[0]->Name(), "findEffect1");
    EXPECT_FLOAT_EQ(t->scaleMultiple, 3.0f);
    EXPECT_EQ(t->_spriteRenderer[0]->sortingOrder, 51);
    StepSeconds(1.1);
    EXPECT_NEAR(t->_spriteRenderer[0]->color.a, 1, 1e-4);
    // The clock is at 2.8 s after this step, just past the end of the glow.
    StepSeconds(1.7);
    EXPECT_TRUE(c->Box2D()->Enabled()) << "free again after about 2.7 s";
    EXPECT_EQ(c->LayerValue(), 10) << "render order restored";

    // The target can be tapped again and answers with the second effect, but the count stays at 1,
    // or one target could fill the bar alone.
    c->Click(false);
    EXPECT_EQ(bar_->nowClickFindCount, 1) << "a later tap counts nothing";
    ASSERT_TRUE(t->_findEffectGo[1]);
    EXPECT_EQ(t->_findEffectGo[1]->Name(), "findEffect2");
    // The box is still blocked at 0.7 s and free at 0.9 s, which brackets the 0.8 s of the burst.
    StepSeconds(0.7);
    EXPECT_FALSE(c->Box2D()->Enabled());
    StepSeconds(0.2);
    EXPECT_TRUE(c->Box2D()->Enabled()) << "the burst lasts 0.8 s";
    // Both effect nodes still exist after playing; they are scaled to zero and not destroyed.
    EXPECT_EQ(t->_findEffectGo[0]->LocalScale().x, 0);
    EXPECT_EQ(t->_findEffectGo[1]->LocalScale().x, 0);
}

}  // namespace
