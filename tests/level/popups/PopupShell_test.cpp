/*
 * Drives popup::Shell through a small owner component and checks visibility, scale and callback
 * order against the clock. The shell moves from hidden to open to closing and back to hidden, and
 * the two state queries are never true together in these checks. The callbacks append words to a
 * shared trace, so a single comparison shows which ran and in what order. Time advances only
 * through StepSeconds, which lets a test stop halfway through an animation.
 */
#include "level/popups/PopupShell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Node;

class ShellOwner : public engine::Behaviour {
public:
    engine::Handle<Node> main;
    engine::Handle<Node> zhezhao;
    // Declared after the two handles because members are initialised in declaration order. Make()
    // fills the handles after construction, so the shell has to see later changes to them.
    popup::Shell shell{*this, main, zhezhao};
};

class PopupShellTest : public qvtest::EngineTest {
protected:
    ShellOwner* Make(bool withBody = true) {
        Node* root = Node::Create("TC");
        auto* tc = root->AddComponent<ShellOwner>();
        tc->zhezhao = Node::Create("zhezhao", root);
        if (withBody) tc->main = Node::Create("main", root);
        tc->shell.Hide();
        return tc;
    }
    static bool Shown(const engine::Handle<Node>& n) { return n && n->ActiveSelf(); }
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    std::vector<std::string> trace;
};

TEST_F(PopupShellTest, OpensFromItsStartScaleAndClosesThroughTheClosingFlag) {
    ShellOwner* tc = Make();
    EXPECT_FALSE(Shown(tc->main) || Shown(tc->zhezhao));
    tc->shell.Open({0.35f, engine::Ease::OutBack, 0.65f}, Note("shown"));
    EXPECT_TRUE(Shown(tc->zhezhao) && Shown(tc->main));
    EXPECT_TRUE(tc->shell.IsOpen());
    EXPECT_FLOAT_EQ(tc->main->LocalScale().x, 0.65f);
    // The entrance lasts 0.35 s: at 0.3 s the callback is still pending, at 0.4 s it has run.
    StepSeconds(0.3);
    EXPECT_TRUE(trace.empty());
    StepSeconds(0.1);
    EXPECT_EQ(trace, std::vector<std::string>{"shown"});
    EXPECT_FLOAT_EQ(tc->main->LocalScale().x, 1.0f);

    tc->shell.Close({0.2f}, Note("then"));
    EXPECT_TRUE(tc->shell.IsClosing());
    EXPECT_FALSE(tc->shell.IsOpen()) << "taps on the way out do nothing";
    EXPECT_TRUE(Shown(tc->main) && Shown(tc->zhezhao));
    StepSeconds(0.25);
    EXPECT_FALSE(Shown(tc->main) || Shown(tc->zhezhao));
    EXPECT_FALSE(tc->shell.IsClosing());
    EXPECT_EQ(trace, (std::vector<std::string>{"shown", "then"}));
    EXPECT_FLOAT_EQ(tc->main->LocalScale().x, 0.0f);
}

TEST_F(PopupShellTest, OpeningAgainOrHidingDropsTheCloseUnderWay) {
    ShellOwner* tc = Make();
    tc->shell.Open();
    StepSeconds(0.25);
    tc->shell.Close({}, Note("closed"));
    StepSeconds(0.1);
    // Reopens 0.1 s into the scale-out. The dropped close must neither hide the body later nor add
    // "closed" to the trace.
    tc->shell.Open({}, Note("reopened"));
    StepSeconds(0.5);
    EXPECT_EQ(trace, std::vector<std::string>{"reopened"});
    EXPECT_TRUE(tc->shell.IsOpen());
    EXPECT_FLOAT_EQ(tc->main->LocalScale().x, 1.0f);

    tc->shell.Close({}, Note("closed"));
    tc->shell.Hide();
    StepSeconds(0.5);
    EXPECT_EQ(trace, std::vector<std::string>{"reopened"});
    EXPECT_FALSE(tc->shell.IsOpen() || tc->shell.IsClosing());
}

TEST_F(PopupShellTest, WithoutABodyCallbacksKeepTheirTimeAndAGoneOwnerRunsNone) {
    // With no main there is nothing to scale, yet the 0.2 s still has to pass: no callback at 0.15
    // s, and one by 0.25 s.
    ShellOwner* bare = Make(false);
    bare->shell.Open({0.2f}, Note("shown"));
    StepSeconds(0.15);
    EXPECT_TRUE(trace.empty());
    StepSeconds(0.1);
    bare->shell.Close({0.2f}, Note("then"));
    StepSeconds(0.25);
    EXPECT_EQ(trace, (std::vector<std::string>{"shown", "then"}));
    EXPECT_FALSE(Shown(bare->zhezhao));

    ShellOwner* gone = Make();
    gone->shell.Open({0.2f}, Note("gone shown"));
    StepSeconds(0.25);
    gone->shell.Close({0.2f}, Note("gone then"));
    // Destroyed with a 0.2 s close pending, so "gone then" must stay out of the trace.
    engine::DestroyImmediate(gone);
    StepSeconds(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"shown", "then", "gone shown"}));
}

}  // namespace
