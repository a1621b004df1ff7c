/*
 * Exercises a pool that makes elements from a template object and takes them back for reuse. Get
 * hands out the oldest free element that is still alive, or a new instance if there is none, and
 * binds it to the pool through poolCache. An element comes back through Push, or through its own
 * InPool, which uses that binding; it is then switched off and queued, or destroyed when
 * poolMaxCount elements are already free. Destroyed objects go at the end of a frame, so the tests
 * hold them by Handle and step a frame before looking.
 */
#include "foundation/pools/PoolCaCheObj.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "foundation/pools/PoolManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Handle;
using engine::Node;
using engine::Vec3;

// The label tells where an instance came from: the scene template and the JSON template each set
// their own.
class TestBubble : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<TestBubble>& f) { f.Field("label", &TestBubble::label); }
    std::string label;
};

// A second registered kind, used to ask for or return an element that does not fit the pool.
class OtherBubble : public PoolCaCheElement {
public:
    static void Describe(engine::Fields<OtherBubble>&) {}
};

QV_COMPONENT(TestBubble);
QV_COMPONENT(OtherBubble);

// A pool of TestBubble made from an inactive template object of the scene.
class PoolCaCheObjTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();

        tpl_ = Node::Create("bubble");
        // With the layer at x = 100, this local place is (101, 2, 0) in the world, so a mix-up of
        // the two would be seen.
        tpl_->SetLocalPosition({1, 2, 0});
        tpl_->AddComponent<TestBubble>()->label = "from template";
        tpl_->SetActive(false);

        pool_ = Node::Create("chatPool")->AddComponent<PoolCaCheObj>();
        pool_->prefab = tpl_;
        pool_->componetName = "TestBubble";
        pool_->poolMaxCount = 2;
        layer_ = Node::Create("layer");
        layer_->SetLocalPosition({100, 0, 0});
    }
    // The resolver is static and one test's resolver refers to a local of that test, so it must be
    // gone before the next test runs.
    void TearDown() override { engine::SceneFile::SetTemplateResolver(nullptr); }

    TestBubble* Get(Node* parent = nullptr) {
        return pool_->Get<TestBubble>(parent ? parent : layer_);
    }
    static bool Alive(const Handle<TestBubble>& h) { return static_cast<bool>(h); }
    // Frees destroyed objects, which go at the end of the frame.
    void EndFrame() { StepFrames(1); }

    Node* tpl_ = nullptr;
    PoolCaCheObj* pool_ = nullptr;
    Node* layer_ = nullptr;
};

TEST_F(PoolCaCheObjTest, CreatesFromTheTemplateActiveBoundAndInTheTemplatesLocalPlace) {
    TestBubble* b = Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label, "from template");
    EXPECT_TRUE(b->GetNode()->ActiveInHierarchy());
    EXPECT_EQ(b->GetNode()->Parent(), layer_);
    EXPECT_EQ(b->GetNode()->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_EQ(b->poolCache.Get(), pool_);
    EXPECT_EQ(pool_->tempMono.Get(), b);
    EXPECT_EQ(pool_->tempObj.Get(), b->GetNode());
    EXPECT_FALSE(tpl_->ActiveSelf()) << "the template itself is never handed out";
}

TEST_F(PoolCaCheObjTest,
       ThreeInUseThenReturnedKeepsTwoFirstReturnedFirstReusedAndDestroysTheThird) {
    Handle<TestBubble> a = Get(), b = Get(), c = Get();
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a.Get(), b.Get());
    EXPECT_NE(b.Get(), c.Get());

    // b goes back before a, and the two Gets below return b, then a: the free list is a queue. c
    // finds two elements free, equal to poolMaxCount, and is destroyed.
    EXPECT_EQ(pool_->Push(b.Get(), 0), PoolPushResult::Kept);
    EXPECT_EQ(pool_->Push(a.Get(), 0), PoolPushResult::Kept);
    EXPECT_EQ(pool_->Push(c.Get(), 0), PoolPushResult::Destroyed);
    EndFrame();
    EXPECT_FALSE(Alive(c)) << "a full free list destroys, although this pool made it";
    ASSERT_EQ(pool_->Pool().size(), 2u);
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
    EXPECT_FALSE(a->GetNode()->ActiveSelf());

    EXPECT_EQ(Get(), b.Get());
    EXPECT_EQ(Get(), a.Get());
    TestBubble* fresh = Get();
    EXPECT_NE(fresh, a.Get());
    EXPECT_NE(fresh, b.Get());
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(PoolCaCheObjTest, CapacityZeroDestroysEveryReturnAndEveryGetCreates) {
    pool_->poolMaxCount = 0;
    std::vector<Handle<TestBubble>> seen;
    for (int i = 0; i < 3; ++i) {
        Handle<TestBubble> b = Get();
        ASSERT_TRUE(b);
        for (const auto& old : seen) EXPECT_FALSE(old == b);
        EXPECT_EQ(pool_->Push(b.Get(), 0), PoolPushResult::Destroyed);
        EndFrame();
        EXPECT_FALSE(Alive(b));
        EXPECT_TRUE(pool_->Pool().empty());
        seen.push_back(b);
    }
}

TEST_F(PoolCaCheObjTest, AReturnedTwiceElementIsKeptOnceAndInactive) {
    TestBubble* b = Get();
    b->InPool(0);
    EXPECT_EQ(pool_->Push(b, 0), PoolPushResult::AlreadyFree);
    b->GetNode()->SetActive(true);  // someone shows a free element again by hand
    // The element is still on the free list, so this return adds no entry, but it does switch the
    // object off again.
    b->InPool(0);
    EXPECT_EQ(pool_->Pool().size(), 1u);
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
}

TEST_F(PoolCaCheObjTest, AReusedElementMovesUnderTheNewParentKeepingItsWorldPlace) {
    TestBubble* b = Get();
    // Under the layer this is local (-95, 6, 0); under the new parent at x = -3 it must become (8,
    // 6, 0) for the world place to stay.
    b->GetNode()->SetPosition({5, 6, 0});
    b->InPool(0);
    EXPECT_EQ(b->GetNode()->Parent(), layer_) << "a returned element stays where it was";
    Node* other = Node::Create("other");
    other->SetLocalPosition({-3, 0, 0});
    EXPECT_EQ(Get(other), b);
    EXPECT_EQ(b->GetNode()->Parent(), other);
    EXPECT_EQ(b->GetNode()->Position(), (Vec3{5, 6, 0}));
}

TEST_F(PoolCaCheObjTest, ThePositionFormPlacesLocallyOrInTheWorld) {
    TestBubble* local = pool_->Get<TestBubble>({1, 1, 0}, layer_, true);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->GetNode()->LocalPosition(), (Vec3{1, 1, 0}));
    // The same numbers mean (101, 1, 0) in the world for the local form and local (-99, 1, 0) for
    // this one.
    TestBubble* world = pool_->Get<TestBubble>({1, 1, 0}, layer_, false);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetNode()->Position(), (Vec3{1, 1, 0}));
    EXPECT_EQ(world->poolCache.Get(), pool_);
}

TEST_F(PoolCaCheObjTest, ADelayedReturnWaitsScaledGameTimeOnThePoolsObject) {
    TestBubble* b = Get();
    EXPECT_EQ(pool_->Push(b, 0.5f), PoolPushResult::Delayed);
    EXPECT_TRUE(b->GetNode()->ActiveSelf());
    StepSeconds(0.4);
    EXPECT_TRUE(b->GetNode()->ActiveSelf());
    // At time scale 0 the full second adds nothing to the wait. The delay of 0.5 s is passed
    // later, at 0.4 + 0.15 = 0.55 s of game time.
    engine::Time::SetTimeScale(0);
    StepSeconds(1.0);
    EXPECT_TRUE(b->GetNode()->ActiveSelf()) << "stands still while game time does";
    engine::Time::SetTimeScale(1);
    StepSeconds(0.15);
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
    ASSERT_EQ(pool_->Pool().size(), 1u);
    EXPECT_EQ(pool_->Pool()[0].Get(), b);
}

TEST_F(PoolCaCheObjTest, ADelayedReturnOfAnElementDestroyedMeanwhileIsLoggedNotRaised) {
    TestBubble* b = Get();
    b->InPool(0.2f);
    engine::Destroy(b->GetNode());
    // The wait outlasts the element, so when the 0.2 s are over the pool finds nothing to keep and
    // logs that.
    StepSeconds(0.3);
    EXPECT_TRUE(log_.Contains("destroyed meanwhile"));
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(PoolCaCheObjTest, ADelayedReturnOnAnInactivePoolIsTakenBackAtOnce) {
    TestBubble* b = Get();
    pool_->GetNode()->SetActive(false);
    // The wait runs on the pool's own object, which cannot wait while inactive; the delay is
    // dropped and the result is Kept, not Delayed.
    EXPECT_EQ(pool_->Push(b, 1.0f), PoolPushResult::Kept);
    EXPECT_FALSE(b->GetNode()->ActiveSelf());
    EXPECT_TRUE(log_.Contains("inactive"));
}

TEST_F(PoolCaCheObjTest, AHandPlacedElementIgnoresInPool) {
    auto* placed = Node::Create("placed")->AddComponent<TestBubble>();
    // No pool handed this element out, so InPool has nowhere to send it and leaves it active.
    placed->InPool(0);
    EXPECT_TRUE(placed->GetNode()->ActiveSelf());
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(PoolCaCheObjTest, AFreeElementDestroyedWithItsParentIsSkipped) {
    Node* bubbleLayer = Node::Create("task", layer_);
    Handle<TestBubble> b = Get(bubbleLayer);
    b->InPool(0);
    // A returned element stays a child of its last parent and dies with it, while its entry is
    // still on the free list. Get has to drop that entry and create a new instance.
    engine::Destroy(bubbleLayer);
    EndFrame();
    EXPECT_FALSE(Alive(b));
    TestBubble* next = Get();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->GetNode()->ActiveSelf());
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(PoolCaCheObjTest, AnInstanceWithoutTheNamedElementIsLoggedAndLeavesNothingBehind) {
    // The name is looked up on an instance already created under the layer, so the failure must
    // also remove that instance.
    pool_->componetName = "NoSuchBubble";
    EXPECT_EQ(Get(), nullptr);
    EXPECT_TRUE(log_.Contains("has no pooled element \"NoSuchBubble\""));
    EndFrame();
    EXPECT_EQ(layer_->ChildCount(), 0);
}

TEST_F(PoolCaCheObjTest, ElementsOfTheWrongTypeAreNeverHandedOutNorKept) {
    // Asked for the wrong type: none, and the new instance waits free
    // instead of staying active with no owner.
    EXPECT_EQ(pool_->Get<OtherBubble>(layer_), nullptr);
    EXPECT_TRUE(log_.Contains("not of the type asked for"));
    ASSERT_EQ(pool_->Pool().size(), 1u);
    Handle<PoolCaCheElement> waiting = pool_->Pool()[0];
    EXPECT_FALSE(waiting->GetNode()->ActiveSelf());
    EXPECT_EQ(pool_->Get<OtherBubble>(layer_), nullptr) << "a free one is not taken either";
    EXPECT_EQ(pool_->Pool().size(), 1u);
    EXPECT_EQ(Get(), waiting.Get());

    // Given an element of another kind: destroyed, never handed out later.
    Handle<OtherBubble> stranger = Node::Create("stranger", layer_)->AddComponent<OtherBubble>();
    EXPECT_EQ(pool_->Push(stranger.Get(), 0), PoolPushResult::Refused);
    EXPECT_TRUE(log_.Contains("refused an element of type OtherBubble"));
    EndFrame();
    EXPECT_FALSE(stranger);
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(PoolCaCheObjTest, NoTemplateGivesNoneWithALogLine) {
    struct Case {
        ResFrom res;
        const char* prefName;
        const char* logged;
    };
    for (Case c :
         {Case{ResFrom::Prefab, "", "no template object"},
          Case{ResFrom::Resources, "", "no template path"},
          Case{ResFrom::Resources, "Missing/Bubble", "template \"Missing/Bubble\" not found"},
          Case{static_cast<ResFrom>(7), "", "unknown res 7"}}) {
        log_.Clear();
        pool_->prefab = nullptr;
        pool_->res = c.res;
        pool_->prefName = c.prefName;
        EXPECT_EQ(Get(), nullptr) << c.logged;
        EXPECT_TRUE(log_.Contains(c.logged)) << c.logged;
    }
    EXPECT_EQ(layer_->ChildCount(), 0);
}

TEST_F(PoolCaCheObjTest, ResourcesLoadsTheTemplateByPath) {
    auto doc = engine::JsonValue::Parse(R"({"root": {"name": "ShowName", "position": [0, 3, 0],
        "components": [{"type": "TestBubble", "fields": {"label": "by path"}}]}})");
    ASSERT_TRUE(doc.ok);
    engine::JsonValue tpl = doc.value;
    // The resolver returns a pointer into tpl, which therefore has to live until the last Get of
    // this test.
    engine::SceneFile::SetTemplateResolver(
        [&tpl](std::string_view key) -> const engine::JsonValue* {
            return key == "Pools/ShowName" ? &tpl : nullptr;
        });
    // prefab is still set to the scene template; the label "by path" proves that res decides which
    // source is used.
    pool_->res = ResFrom::Resources;
    pool_->prefName = "Pools/ShowName";
    TestBubble* b = Get();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->label, "by path");
    EXPECT_EQ(b->GetNode()->LocalPosition(), (Vec3{0, 3, 0}));
}

TEST_F(PoolCaCheObjTest, PoolManagerHoldsTheScenesPools) {
    auto* mgr = Node::Create("PoolManager")->AddComponent<PoolManager>();
    mgr->ghostModel = pool_;
    EXPECT_EQ(PoolManager::Instance(), mgr);
    EXPECT_EQ(PoolManager::Instance()->ghostModel.Get(), pool_);
    // Destroyed at once rather than at the end of the frame, so the handle can be checked on the
    // next line.
    engine::DestroyImmediate(pool_->GetNode());
    EXPECT_FALSE(PoolManager::Instance()->ghostModel) << "a pool of a gone scene reads as absent";
}

}  // namespace
