/*
 * Wraps callables with Guard and checks that they run while their node or component is alive and
 * do nothing once it is destroyed.
 */
#include "engine/core/Guard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Action.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class GuardTest : public qvtest::EngineTest {};

TEST_F(GuardTest, LiveObjectRunsWithArgumentsAndResult) {
    Node* n = Node::Create("n");
    std::string seen;
    auto g = Guard(n, [&](int a, const std::string& b) {
        seen = std::to_string(a) + b;
        return a * 2;
    });
    EXPECT_EQ(g(21, "x"), 42);
    EXPECT_EQ(seen, "21x");
}

TEST_F(GuardTest, GoneObjectRunsNothingAndGivesDefaults) {
    Node* n = Node::Create("n");
    int calls = 0;
    auto count = Guard(n, [&] { ++calls; });
    auto number = Guard(n, [&] { return ++calls + 6; });
    auto text = Guard(n, [&](std::string s) { return ++calls, s; });
    // Copies the guard before the node goes, so the copy must notice the loss as well.
    std::function<void()> stored = count;
    E().DestroyImmediate(n);
    count();
    stored();
    EXPECT_EQ(number(), 0);
    // A live guard would return "kept"; a dead one gives an empty string without running the body.
    EXPECT_EQ(text("kept"), "");
    EXPECT_EQ(calls, 0);
}

TEST_F(GuardTest, ForwardsMoveOnlyArgumentsAndKeepsMutableState) {
    Node* n = Node::Create("n");
    // A unique_ptr cannot be copied, so this compiles only if the guard forwards its argument.
    auto take = Guard(n, [](std::unique_ptr<int> p) { return *p; });
    EXPECT_EQ(take(std::make_unique<int>(7)), 7);
    auto counter = Guard(n, [k = 0]() mutable { return ++k; });
    counter();
    EXPECT_EQ(counter(), 2);
}

TEST_F(GuardTest, ComponentGoneWhileItsNodeLives) {
    Node* n = Node::Create("n");
    Component* c = n->AddComponent<Component>();
    int calls = 0;
    Action a = Action::From(Guard(c, [&] { ++calls; }));
    a();
    // Only the component is destroyed. The guard follows that component, not its node, so the
    // second call adds nothing.
    E().DestroyImmediate(c);
    a();
    EXPECT_EQ(calls, 1);
}

}  // namespace
