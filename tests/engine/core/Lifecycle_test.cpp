/*
 * Drives nodes and their components through whole frames and compares the hooks that ran, in
 * order, with a literal list. A Probe appends "name:hook" to the vector behind gTrace, which the
 * fixture points at its own trace for the length of one test. Clearing that vector midway drops
 * the setup hooks from the next comparison. Later tests leave the trace aside and cover
 * application pause and quit, node placement, lookup by name and component queries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

// Null outside the lifetime of a LifecycleTest. Note checks it, so a hook that runs as late as the
// base fixture's destructor records nothing instead of writing to a destroyed vector.
std::vector<std::string>* gTrace = nullptr;

// Records its hooks as "name:hook"; optional actions run inside hooks.
class Probe : public Behaviour {
public:
    std::string tag;
    int order = 0;
    std::function<void(Probe&)> onCreate, onEnable, onStart, onUpdate, onDisable, onDestroy;

    int CreationOrder() const override { return order; }
    void OnCreate() override { Note("create", onCreate); }
    void OnEnable() override { Note("enable", onEnable); }
    void OnStart() override { Note("start", onStart); }
    void OnUpdate() override { Note("update", onUpdate); }
    void OnDisable() override { Note("disable", onDisable); }
    void OnDestroy() override { Note("destroy", onDestroy); }

private:
    // The entry is written before the action runs, so whatever the action sets off is listed after
    // the hook that caused it, as "a:update" before "b:disable".
    void Note(const char* hook, std::function<void(Probe&)>& fn) {
        if (gTrace) gTrace->push_back((tag.empty() ? Name() : tag) + ":" + hook);
        if (fn) fn(*this);
    }
};

class LifecycleTest : public qvtest::EngineTest {
protected:
    LifecycleTest() { gTrace = &trace; }
    ~LifecycleTest() override { gTrace = nullptr; }
    Probe* Add(Node* n, std::string tag = {}) {
        auto* p = n->AddComponent<Probe>();
        // On an active node create and enable have already run inside AddComponent, so those two
        // are traced under the node's name even when a tag is given.
        p->tag = std::move(tag);
        return p;
    }
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(LifecycleTest, AddedToActiveNodeCreatesAndEnablesAtOnceThenStartsNextFrame) {
    Node* n = Node::Create("a");
    Add(n);
    EXPECT_EQ(trace, (Trace{"a:create", "a:enable"}));
    // Two frames give one start but two updates; the start comes right before the first update, in
    // the same frame.
    StepFrames(2);
    EXPECT_EQ(trace, (Trace{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, InactiveNodeDefersCreationUntilFirstActivation) {
    Node* n = Node::Create("a");
    n->SetActive(false);
    Add(n);
    StepFrames(1);
    EXPECT_TRUE(trace.empty());
    n->SetActive(true);
    n->SetActive(true);  // same value: nothing
    EXPECT_EQ(trace, (Trace{"a:create", "a:enable"}));
    // No frame passes between these two calls, so the start still owed is neither run early nor
    // lost. Create is not repeated, as it belongs to the first activation alone.
    n->SetActive(false);
    n->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(trace,
              (Trace{"a:create", "a:enable", "a:disable", "a:enable", "a:start", "a:update"}));
}

// The node's activity decides create, the component's own flag decides enable and start. Turning
// the node on therefore gives just create, and SetEnabled(true) brings the rest later.
TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    Node* n = Node::Create("a");
    n->SetActive(false);
    Probe* p = Add(n);
    p->SetEnabled(false);
    n->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"a:create"}));
    p->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, ActivationRunsDownTheHierarchyAndRespectsOwnFlags) {
    Node* root = Node::Create("root");
    Node* child = Node::Create("child", root);
    Node* off = Node::Create("off", root);
    off->SetActive(false);
    // Root goes off before the components are added, so that no hook runs until the whole tree is
    // turned on in one call.
    root->SetActive(false);
    Add(root);
    Add(child);
    Add(off);
    root->SetActive(true);
    // Parents come before children, and "off" is passed over because its own flag is still false.
    EXPECT_EQ(trace, (Trace{"root:create", "root:enable", "child:create", "child:enable"}));
    EXPECT_FALSE(off->ActiveInHierarchy());
    EXPECT_FALSE(off->ActiveSelf());
    trace.clear();
    // Turning root off leaves the child's own flag alone; what changes is its state in the
    // hierarchy.
    root->SetActive(false);
    EXPECT_EQ(trace, (Trace{"root:disable", "child:disable"}));
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(LifecycleTest, ComponentsCreatedDuringUpdateStartNextFrame) {
    Node* spawner = Node::Create("spawner");
    Probe* p = Add(spawner);
    bool spawned = false;
    p->onUpdate = [&](Probe&) {
        // Without this guard the second frame would spawn another node and its hooks would end up
        // in the trace.
        if (spawned) return;
        spawned = true;
        Add(Node::Create("late"));
    };
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"spawner:create", "spawner:enable", "spawner:start", "spawner:update",
                            "late:create", "late:enable"}));
    trace.clear();
    StepFrames(1);
    // Pending starts run ahead of the frame's updates, so "late" starts before the older spawner
    // updates.
    EXPECT_EQ(trace, (Trace{"late:start", "spawner:update", "late:update"}));
}

TEST_F(LifecycleTest, HooksThatDeactivateOrDestroyOthersMidFrame) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* c = Node::Create("c");
    Probe* pa = Add(a);
    Add(b);
    Add(c);
    StepFrames(1);
    trace.clear();
    // a's update turns b off and destroys c immediately: neither updates again.
    pa->onUpdate = [&](Probe&) {
        b->SetActive(false);
        if (Handle<Node>(c)) E().DestroyImmediate(c);
        pa->onUpdate = nullptr;
    };
    StepFrames(1);
    // Both b and c follow a in the update order, so the pass already under way has to skip them.
    // The destroyed c still gets its disable before its destroy.
    EXPECT_EQ(trace, (Trace{"a:update", "b:disable", "c:disable", "c:destroy"}));
}

TEST_F(LifecycleTest, DeferredDestroyRunsDisableThenDestroyAtEndOfFrame) {
    Node* a = Node::Create("a");
    Node* kid = Node::Create("kid", a);
    Probe* pa = Add(a);
    Add(kid);
    StepFrames(1);
    trace.clear();
    pa->onUpdate = [&](Probe& self) {
        Destroy(self.GetNode());
        self.onUpdate = nullptr;
    };
    StepFrames(1);
    // The kid still has its update in this frame. Then the whole subtree is disabled before the
    // first destroy hook runs, parent ahead of child in both passes.
    EXPECT_EQ(trace, (Trace{"a:update", "kid:update", "a:disable", "kid:disable", "a:destroy",
                            "kid:destroy"}));
}

TEST_F(LifecycleTest, DestroyingTheCallingComponentFromItsOwnHookIsSafe) {
    Node* a = Node::Create("a");
    Probe* p = Add(a);
    Handle<Probe> hp(p);
    p->onUpdate = [](Probe& self) { Destroy(&self); };
    // The second frame would add another "a:update" if the component had outlived the end of the
    // first.
    StepFrames(2);
    EXPECT_FALSE(hp);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(trace,
              (Trace{"a:create", "a:enable", "a:start", "a:update", "a:disable", "a:destroy"}));
}

TEST_F(LifecycleTest, ComponentNeverCreatedGetsNoDestroyHook) {
    Node* n = Node::Create("a");
    n->SetActive(false);
    Add(n);
    // Destroy is the counterpart of create: this node was inactive from before the component was
    // added, so there is nothing to undo and no hook runs.
    E().DestroyImmediate(n);
    EXPECT_TRUE(trace.empty());
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndContained) {
    Node* n = Node::Create("a");
    Probe* p = Add(n);
    p->onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    // Added after the throwing component, so that its update shows the pass went on past the
    // exception.
    Add(Node::Create("b"));
    StepFrames(1);
    EXPECT_TRUE(log_.Contains("boom"));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "b:update"), trace.end());
}

TEST_F(LifecycleTest, ApplicationPauseAndQuitReachActiveComponents) {
    struct App : Behaviour {
        std::vector<std::string> got;
        void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { got.push_back("quit"); }
    };
    App* on = Node::Create("on")->AddComponent<App>();
    Node* offNode = Node::Create("off");
    App* off = offNode->AddComponent<App>();
    // This component was created while its node was active, so it is the node's present state that
    // keeps the messages from it.
    offNode->SetActive(false);
    E().SendApplicationPause(true);
    E().SendApplicationPause(false);
    E().SendApplicationQuit();
    EXPECT_EQ(on->got, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(off->got.empty());
}

// The end of the run, however it came: a pause unless the application is
// paused already, then the quit, once; nothing is sent after it, not by a
// hook that asks for the end again either.
TEST(ShutdownTest, PausesUnlessPausedThenQuitsOnce) {
    struct App : Behaviour {
        std::string got;
        void OnApplicationPause(bool p) override { got += p ? "P" : "R"; }
        void OnApplicationQuit() override {
            got += "Q";
            // Runs while the shutdown is still under way. Both calls must do nothing, or got would
            // gain letters after the "Q".
            Engine::Get().Shutdown();
            Engine::Get().SendApplicationPause(true);
        }
    };
    struct Case {
        std::vector<bool> before;  // pauses and resumes sent first
        const char* got;
    };
    // Traced for {true, false}: the pause adds "P" and the resume "R"; the application is running
    // again, so Shutdown adds "P" and "Q", giving "PRPQ". After {true} it is paused already and
    // Shutdown adds just the "Q".
    for (const Case& c : std::vector<Case>{
             {{}, "PQ"}, {{true}, "PQ"}, {{true, false}, "PRPQ"}, {{true, false, true}, "PRPQ"}}) {
        engine::HeadlessDriver driver;  // a run of its own
        Engine& e = driver.GetEngine();
        App* app = Node::Create("app")->AddComponent<App>();
        for (bool paused : c.before) e.SendApplicationPause(paused);
        EXPECT_FALSE(e.IsShutDown());
        e.Shutdown();
        e.Shutdown();
        e.SendApplicationQuit();
        EXPECT_EQ(app->got, c.got);
        EXPECT_TRUE(e.IsShutDown());
    }
}

TEST_F(LifecycleTest, ReparentKeepsWorldOrLocalPlacement) {
    Node* p = Node::Create("p");
    p->SetLocalPosition({10, 0, 0});
    p->SetLocalScale({2, 2, 1});
    Node* c = Node::Create("c");
    c->SetLocalPosition({4, 2, 0});
    // With the world placement kept, the local x becomes (4 - 10) / 2 = -3 and the local scale 1 /
    // 2 = 0.5, as the parent stands at 10 with scale 2.
    c->SetParent(p, true);
    EXPECT_NEAR(c->Position().x, 4, 1e-5);
    EXPECT_NEAR(c->LocalPosition().x, -3, 1e-5);
    EXPECT_NEAR(c->LocalScale().x, 0.5f, 1e-5);
    Node* d = Node::Create("d");
    d->SetLocalPosition({4, 2, 0});
    // With the local placement kept, the world x moves instead: 10 + 2 * 4 = 18. As c is already a
    // child, d lands at index 1.
    d->SetParent(p, false);
    EXPECT_NEAR(d->Position().x, 18, 1e-5);
    EXPECT_EQ(d->SiblingIndex(), 1);
    d->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), d);
}

TEST_F(LifecycleTest, RotationReadsBackInZeroTo360AndMirrors) {
    Node* n = Node::Create("n");
    n->SetLocalEulerAngles({0, 0, -90});
    // Angles are read back in the range from 0 to 360, so -90 becomes -90 + 360 = 270.
    EXPECT_NEAR(n->LocalEulerAngles().z, 270, 1e-4);
    // Half a turn about y takes (1, 0, 0) to (-1, 0, 0), which is how a node is mirrored without a
    // negative scale.
    n->SetLocalEulerAngles({0, 180, 0});
    Vec3 r = n->TransformPoint({1, 0, 0});
    EXPECT_NEAR(r.x, -1, 1e-5);
    n->SetLocalEulerAngles({0, 0, 90});
    Vec3 u = n->TransformPoint({1, 0, 0});
    EXPECT_NEAR(u.y, 1, 1e-5);
    EXPECT_NEAR(n->Rotation().ToEuler().z, 90, 1e-3);
}

TEST_F(LifecycleTest, FindByNameAndPathSeesOnlyActiveObjects) {
    Node* canvas = Node::Create("Canvas_Game_World_400");
    Node* bg = Node::Create("AppBg");
    Node* btns = Node::Create("Btns", bg);
    Node* btn = Node::Create("_Btn_EnterGame", btns);
    EXPECT_EQ(Find("/Canvas_Game_World_400"), canvas);
    EXPECT_EQ(Find("AppBg/Btns/_Btn_EnterGame"), btn);
    // Without a leading slash the path may begin below a root, here at the child "Btns".
    EXPECT_EQ(Find("Btns/_Btn_EnterGame"), btn);
    EXPECT_EQ(Find("/Btns"), nullptr) << "a leading slash anchors at a root";
    EXPECT_EQ(Find("_Btn_EnterGame"), btn);
    EXPECT_EQ(bg->Find("Btns/_Btn_EnterGame"), btn);
    // The button's own flag stays on; the global search misses it because its parent is off.
    btns->SetActive(false);
    EXPECT_EQ(Find("_Btn_EnterGame"), nullptr);
    EXPECT_EQ(bg->Find("Btns/_Btn_EnterGame"), btn) << "relative find includes inactive";
    EXPECT_EQ(btn->Path(), "AppBg/Btns/_Btn_EnterGame");
}

TEST_F(LifecycleTest, ComponentQueriesAcrossTheHierarchy) {
    // B derives from A, so a query for A has to find B components too.
    struct A : Behaviour {};
    struct B : A {};
    Node* root = Node::Create("root");
    Node* mid = Node::Create("mid", root);
    Node* leaf = Node::Create("leaf", mid);
    A* ra = root->AddComponent<A>();
    B* mb = mid->AddComponent<B>();
    leaf->SetActive(false);
    B* lb = leaf->AddComponent<B>();
    // The search starts at leaf itself and walks up, nearest first. It finds lb although leaf is
    // inactive.
    EXPECT_EQ(leaf->GetComponentInParent<A>(), lb);
    EXPECT_EQ((leaf->GetComponentsInParent<A>()), (std::vector<A*>{lb, mb, ra}));
    EXPECT_EQ(root->GetComponentsInChildren<B>().size(), 1u);
    // The argument true takes inactive nodes in: without it mb alone is found, with it lb as well.
    EXPECT_EQ(root->GetComponentsInChildren<B>(true).size(), 2u);
    EXPECT_EQ(FindObjectOfType<B>(), mb);
    EXPECT_EQ(FindObjectsOfType<B>(true).size(), 2u);
}

}  // namespace
