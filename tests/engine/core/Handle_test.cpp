/*
 * Checks that a Handle reads as empty once its object is gone, whether it was destroyed at once,
 * at the end of the frame or along with its parent. Raw pointers dangle after a destroy, so the
 * tests then ask the handles.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class HandleTest : public qvtest::EngineTest {};

TEST_F(HandleTest, ReadsAbsentAfterDestroyAndSlotReuseDoesNotRevive) {
    Node* a = Node::Create("a");
    Handle<Node> ha(a);
    ASSERT_EQ(ha.Get(), a);
    E().DestroyImmediate(a);
    EXPECT_FALSE(ha);
    // The freed slot is reused by the next object; the old handle stays dead.
    Node* b = Node::Create("b");
    EXPECT_FALSE(ha);
    EXPECT_EQ(Handle<Node>(b).Get(), b);
}

TEST_F(HandleTest, DeferredDestroyKeepsObjectUntilEndOfFrame) {
    Node* a = Node::Create("a");
    Handle<Node> ha(a);
    Destroy(a);
    EXPECT_TRUE(ha) << "destroy is deferred to the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(ha);
}

TEST_F(HandleTest, DestroyedParentTakesChildrenAndComponents) {
    Node* p = Node::Create("p");
    Node* c = Node::Create("c", p);
    Handle<Node> hc(c);
    // The component sits on the child, so destroying p has to reach two levels down.
    Handle<Component> comp(c->AddComponent<Component>());
    E().DestroyImmediate(p);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(comp);
}

}  // namespace
