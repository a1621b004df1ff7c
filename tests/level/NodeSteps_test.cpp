/*
 * Runs the nodesteps helpers for showing nodes, binding button presses and looking up texts in a
 * live test engine, with an eye on what they do when their target is absent. Parts are passed as
 * raw pointers and as handles, and a frame is stepped after a destruction before the result is
 * read. The text test goes from no table at all to a table with a filled, an empty and a missing
 * entry, so its order of calls matters.
 */
#include "level/NodeSteps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "tests/support/TestEngine.h"

namespace {

class NodeStepsTest : public qvtest::EngineTest {};

TEST_F(NodeStepsTest, APartIsShownThroughItsNodeAndAnAbsentOneIsLeftAlone) {
    engine::Node* node = engine::Node::Create("part");
    auto* button = node->AddComponent<engine::Button>();
    const engine::Handle<engine::Button> handle(button);

    EXPECT_TRUE(nodesteps::SetShown(handle, false));
    EXPECT_FALSE(node->ActiveSelf()) << "a component shows and hides with its node";
    EXPECT_FALSE(nodesteps::IsShown(button));
    EXPECT_TRUE(nodesteps::SetShown(node, true));
    EXPECT_TRUE(nodesteps::IsShown(engine::Handle<engine::Node>(node)));

    engine::Destroy(node);
    // The handle outlives its node, so once this frame has run it must read as absent.
    StepFrames(1);
    EXPECT_FALSE(nodesteps::SetShown(handle, true)) << "a destroyed part is not there";
    EXPECT_FALSE(nodesteps::IsShown(handle));
    EXPECT_FALSE(nodesteps::SetShown(static_cast<engine::Node*>(nullptr), true));
    EXPECT_FALSE(nodesteps::SetShown(engine::Handle<engine::Node>(), true));
}

TEST_F(NodeStepsTest, AListShowsEveryPartThereAndAnEntryOnlyWithinRange) {
    std::vector<engine::Handle<engine::Node>> list{
        engine::Node::Create("a"), {}, engine::Node::Create("c")};
    nodesteps::SetShown(list, false);
    EXPECT_FALSE(list[0]->ActiveSelf());
    EXPECT_FALSE(list[2]->ActiveSelf());

    struct Case {
        std::ptrdiff_t index;
        bool there;
    };
    // Index 1 is in range but unset, 3 equals the size and -1 lies below the range; each must give
    // false and a null entry.
    for (const Case& c :
         {Case{0, true}, Case{1, false}, Case{2, true}, Case{3, false}, Case{-1, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(nodesteps::SetShown(list, c.index, true), c.there);
        EXPECT_EQ(nodesteps::At(list, c.index) != nullptr, c.there);
    }
    EXPECT_TRUE(list[0]->ActiveSelf());
    EXPECT_TRUE(list[2]->ActiveSelf());
}

TEST_F(NodeStepsTest, EachButtonOfAListPressesWithItsIndexWhileItsOwnerLives) {
    auto button = [](const char* name) {
        return engine::Node::Create(name)->AddComponent<engine::Button>();
    };
    // Buttons themselves, and nodes that carry one (or none, or are unset).
    std::vector<engine::Handle<engine::Button>> buttons{button("b0"), {}, button("b2")};
    std::vector<engine::Handle<engine::Node>> nodes{
        button("n0")->GetNode(), engine::Node::Create("plain"), {}};
    engine::Node* owner = engine::Node::Create("owner");
    std::vector<int> pressed;
    nodesteps::BindPresses(buttons, owner, [&pressed](int i) { pressed.push_back(i); });
    // Adding 10 tells the two lists apart: entry 0 of the nodes reports 10.
    nodesteps::BindPresses(nodes, owner, [&pressed](int i) { pressed.push_back(10 + i); });

    buttons[2]->Clicked().Invoke();
    buttons[0]->Clicked().Invoke();
    nodes[0]->GetComponent<engine::Button>()->Clicked().Invoke();
    // b2 reports 2 although entry 1 is unset, so gaps do not shift the index; the values stand in
    // press order.
    EXPECT_EQ(pressed, (std::vector<int>{2, 0, 10}));
    EXPECT_EQ(nodesteps::ButtonOf(nodes[1]), nullptr);
    EXPECT_EQ(nodesteps::ButtonOf(nodes[2]), nullptr);

    engine::Destroy(owner);
    StepFrames(1);
    // The button is still alive here; the binding ended because its owner was destroyed.
    buttons[0]->Clicked().Invoke();
    EXPECT_EQ(pressed.size(), 3u) << "the presses stop with their owner";
}

TEST_F(NodeStepsTest, ATextFallsBackWhenMissingAndWarnsOnlyWhenAsked) {
    // This has to run before the CFGMananger below exists.
    EXPECT_EQ(nodesteps::TextOr(7, "built-in"), "built-in") << "no text table at all";

    auto* cfg = engine::Node::Create("cfg")->AddComponent<CFGMananger>();
    auto asset = std::make_shared<WLocalLizationAsset>();
    asset->languages.resize(1);
    asset->languages[0].dynamicTextDic.Set(7, "七");
    asset->languages[0].dynamicTextDic.Set(8, "");
    cfg->SetWLocalizationDataAsset(asset);

    EXPECT_EQ(nodesteps::TextOr(7, "built-in"), "七");
    EXPECT_EQ(nodesteps::Text(7), "七");
    // Clearing here leaves the log with just what the next lookups write.
    log_.Clear();
    EXPECT_EQ(nodesteps::TextOr(8, "built-in"), "built-in") << "an empty text reads as missing";
    EXPECT_FALSE(log_.Contains("缺少动态文本8"));
    EXPECT_EQ(nodesteps::TextOr(9, "built-in", nodesteps::MissingText::Warn), "built-in");
    EXPECT_TRUE(log_.Contains("缺少动态文本9"));
    // Without a fallback argument a missing text comes back empty.
    EXPECT_EQ(nodesteps::Text(9), "");
}

}  // namespace
