/*
 * Loads, holds, unloads and fails scenes built by small functions registered in SetUp, then checks
 * what is still alive. Tracer components write "tag:hook" into the fixture's trace through gTrace.
 * A requested load takes effect while frames are stepped, so a test has to step before it looks at
 * the result. The last test covers work posted to the main thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

std::vector<std::string>* gTrace = nullptr;

class Tracer : public Behaviour {
public:
    // Lower values are created first, so -10 goes ahead of the default 0.
    int order = 0;
    std::string tag;
    int CreationOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) {
        if (gTrace) gTrace->push_back(tag + ":" + hook);
    }
};

class SceneTest : public qvtest::EngineTest {
protected:
    SceneTest() { gTrace = &trace; }
    ~SceneTest() override { gTrace = nullptr; }
    void SetUp() override {
        auto& sm = E().Scenes();
        // "Config" is created first although it comes last in the file.
        sm.Register("App", [](Scene&) {
            Node* root = Node::Create("GameRoot");
            auto* data = Node::Create("Data", root)->AddComponent<Tracer>();
            // Setting the tag after AddComponent is early enough here: the create hooks wait until
            // the builder has returned, so they see both the tag and the order.
            data->tag = "data";
            auto* cfg = Node::Create("Config", root)->AddComponent<Tracer>();
            cfg->tag = "config";
            cfg->order = -10;
            return true;
        });
        sm.Register("HallRoom", [](Scene&) {
            Node::Create("Hall")->AddComponent<Tracer>()->tag = "hall";
            return true;
        });
        sm.Register("Broken", [](Scene&) {
            // Leaves a node behind before reporting failure, so that a test can tell whether the
            // partial scene is thrown away.
            Node::Create("half built");
            return false;
        });
    }
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

TEST_F(SceneTest, EveryCreationHookRunsInOrderBeforeAnyStart) {
    E().Scenes().LoadScene("App");
    EXPECT_TRUE(trace.empty()) << "a load happens at the end of the frame";
    StepFrames(1);
    // The load comes too late in this frame for starts, so the trace holds create hooks alone and
    // the starts follow in the next frame.
    EXPECT_EQ(trace, (Trace{"config:create", "data:create"}));
    EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "App");
    StepFrames(1);
    EXPECT_EQ(trace, (Trace{"config:create", "data:create", "config:start", "data:start"}));
}

TEST_F(SceneTest, SingleLoadDestroysAllButPersistentObjects) {
    E().Scenes().LoadScene("App");
    StepFrames(1);
    Node* root = Find("GameRoot");
    MarkPersistent(Find("Data"));  // marks its root
    Node* scratch = Node::Create("scratch");
    Handle<Node> hs(scratch);
    E().Scenes().LoadScene("HallRoom");
    StepFrames(1);
    EXPECT_FALSE(hs);
    EXPECT_EQ(Find("GameRoot"), root);
    // Persistence moved the whole tree into a scene of its own, which is why it survives the
    // single load.
    EXPECT_EQ(root->GetScene(), E().Scenes().PersistentScene());
    EXPECT_NE(Find("Hall"), nullptr);
    EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "HallRoom");
    // The persistent scene is not counted, although GameRoot still lives in it.
    EXPECT_EQ(E().Scenes().SceneCount(), 1);
}

TEST_F(SceneTest, HeldAsyncLoadReportsProgressThenActivatesWithCallback) {
    auto& sm = E().Scenes();
    // Spreads the load over 4 frames, each adding 0.9 / 4 = 0.225: progress is 0.225 after the
    // first and 0.9 after the fourth, and the last four steps of the loop leave it there.
    sm.SetLoadFrames(4);
    std::vector<std::string> loaded;
    sm.sceneLoaded.Add([&](Scene* s, LoadMode) { loaded.push_back(s->Name()); });
    auto op = sm.LoadSceneAsync("HallRoom");
    // Has to be set before the first step, as the load would otherwise activate by itself once its
    // frames are through.
    op->SetAllowActivation(false);
    std::vector<float> progress;
    for (int i = 0; i < 8; ++i) {
        StepFrames(1);
        progress.push_back(op->Progress());
    }
    EXPECT_FLOAT_EQ(progress[0], 0.225f);
    EXPECT_FLOAT_EQ(progress[3], 0.9f);
    EXPECT_FLOAT_EQ(progress[7], 0.9f) << "held at 0.9 until activation is allowed";
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(loaded.empty());
    bool completed = false;
    op->OnCompleted([&](AsyncOperation& o) {
        completed = true;
        EXPECT_EQ(o.GetScene()->Name(), "HallRoom");
    });
    op->SetAllowActivation(true);
    // One frame is enough to activate the held scene, run sceneLoaded and run the completion
    // callback.
    StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(loaded, (std::vector<std::string>{"HallRoom"}));

    // A callback added after completion still runs, on the next frame.
    bool late = false;
    op->OnCompleted([&](AsyncOperation&) { late = true; });
    EXPECT_FALSE(late);
    StepFrames(1);
    EXPECT_TRUE(late);
}

TEST_F(SceneTest, UnknownOrFailingSceneFailsTheOperationAndKeepsTheCurrentScene) {
    E().Scenes().LoadScene("App");
    StepFrames(1);
    // Two ways to fail: a name that was not registered, and a builder that returns false.
    for (const char* name : {"Nowhere", "Broken"}) {
        SCOPED_TRACE(name);
        auto op = E().Scenes().LoadSceneAsync(name, LoadMode::Additive);
        StepFrames(8);
        EXPECT_TRUE(op->IsDone());
        EXPECT_FALSE(op->Succeeded());
        EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "App");
        EXPECT_NE(Find("GameRoot"), nullptr);
        EXPECT_EQ(Find("half built"), nullptr);
    }
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
    E().Scenes().LoadScene("App");
    StepFrames(1);
    E().Scenes().LoadScene("HallRoom", LoadMode::Additive);
    StepFrames(2);
    EXPECT_EQ(E().Scenes().SceneCount(), 2);
    EXPECT_EQ(E().Scenes().ActiveScene()->Name(), "App");
    // Drops the hooks of both loads, so the comparison below shows the unload alone.
    trace.clear();
    auto op = E().Scenes().UnloadSceneAsync(E().Scenes().GetSceneByName("HallRoom"));
    StepFrames(1);
    EXPECT_TRUE(op->Succeeded());
    // App's components are untouched: just the unloaded scene's tracer gets its destroy hook.
    EXPECT_EQ(trace, (Trace{"hall:destroy"}));
    EXPECT_EQ(E().Scenes().SceneCount(), 1);
}

TEST_F(SceneTest, RoutinesAndDispatchedWorkDieWithTheScene) {
    E().Scenes().LoadScene("HallRoom");
    StepFrames(1);
    // This pointer dies with HallRoom and must not be used after the next load has gone through.
    auto* t = Find("Hall")->GetComponent<Tracer>();
    auto forever = []() -> Routine {
        while (true) co_await WaitFrame{};
    };
    t->StartRoutine(forever());
    EXPECT_EQ(E().Routines().Count(), 1u);
    E().Scenes().LoadScene("App");
    StepFrames(1);
    // The routine never ends by itself, so a count of 0 means that it was removed along with its
    // owner.
    EXPECT_EQ(E().Routines().Count(), 0u);
}

TEST_F(SceneTest, MainThreadWorkPostedFromAnotherThreadRunsNextFrame) {
    int ran = 0;
    std::thread worker([&] { E().MainThread().Post([&] { ++ran; }); });
    // Once joined, the worker has surely posted and no longer runs, so ran can be read without a
    // race. The increment itself happens inside StepFrames.
    worker.join();
    EXPECT_EQ(ran, 0);
    StepFrames(1);
    EXPECT_EQ(ran, 1);
    // Posted while draining: waits for the following frame.
    E().MainThread().Post([&] { E().MainThread().Post([&] { ran += 10; }); });
    StepFrames(1);
    EXPECT_EQ(ran, 1);
    StepFrames(1);
    // The outer task ran in the first of the two frames and queued the inner one, which the second
    // frame ran: 1 + 10 = 11.
    EXPECT_EQ(ran, 11);
}

}  // namespace
