/*
 * Exercises three ways of getting a single instance: components that register themselves when
 * created, plain objects built on first request, and components found or built at a path in the
 * hierarchy. The component kind follows the life of its node, so destroying the node also ends the
 * registration. The plain kind lives until it is released, which is why its test releases it both
 * before and after use.
 */
#include <gtest/gtest.h>

#include "foundation/MonoSingleton.h"
#include "foundation/SingeltonCreater.h"
#include "foundation/Singleton.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class DataManager : public MonoSingleton<DataManager> {
public:
    int afterBase = 0;
    void OnCreate() override {
        // The base call does the registering and the duplicate check, so an override that leaves
        // it out would not be registered.
        MonoSingleton::OnCreate();
        ++afterBase;  // runs for duplicates too
    }
};

class LevelBase : public MonoSingleton<LevelBase> {};
// It inherits the registration of its base, so it occupies the LevelBase slot and has none of its
// own.
class LevelPlace : public LevelBase {};

class SingletonTest : public qvtest::EngineTest {};

TEST_F(SingletonTest, DuplicateLogsAndLeavesTheFirstRegistered) {
    EXPECT_EQ(DataManager::Instance(), nullptr);
    auto* first = Node::Create("a")->AddComponent<DataManager>();
    auto* second = Node::Create("b")->AddComponent<DataManager>();
    EXPECT_EQ(DataManager::Instance(), first);
    EXPECT_TRUE(log_.Contains("Get a second instance of this classDataManager"));
    EXPECT_EQ(second->afterBase, 1);
    // Destroying the unregistered duplicate keeps the live registration.
    E().DestroyImmediate(second->GetNode());
    EXPECT_EQ(DataManager::Instance(), first);
    E().DestroyImmediate(first->GetNode());
    EXPECT_EQ(DataManager::Instance(), nullptr);
}

TEST_F(SingletonTest, DestroyedRegistrationReadsAbsentAndNextSceneReplacesIt) {
    E().Scenes().Register("L", [](Scene&) {
        Node::Create("mgr")->AddComponent<LevelPlace>();
        return true;
    });
    E().Scenes().LoadScene("L");
    StepFrames(1);
    LevelBase* a = LevelBase::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(dynamic_cast<LevelPlace*>(a), nullptr) << "a place subclass registers under its base";
    // Loading the scene again destroys the first manager and creates another. The new one must
    // find the slot free, or it would be logged as a second instance.
    E().Scenes().LoadScene("L");
    StepFrames(1);
    EXPECT_NE(LevelBase::Instance(), nullptr);
    EXPECT_FALSE(log_.Contains("second instance"));
}

struct ClockService : Singleton<ClockService> {
    int n = 0;
};

TEST_F(SingletonTest, PlainSingletonIsCreatedOnceOnFirstUse) {
    ClockService::ReleaseInstance();
    ClockService* a = ClockService::Instance();
    a->n = 3;
    EXPECT_EQ(ClockService::Instance(), a);
    // Constructing an object directly is allowed and does not replace the shared instance.
    ClockService separate;
    EXPECT_NE(&separate, ClockService::Instance());
    ClockService::ReleaseInstance();
}

TEST_F(SingletonTest, FindObjectAtPathBuildsTheMissingPieces) {
    // The first flag decides whether missing nodes are built. With false, the lookup returns null
    // and creates nothing.
    EXPECT_EQ(SingeltonCreater::FindObjectAtPath("A/B/C", false, true), nullptr);
    Node* c = SingeltonCreater::FindObjectAtPath("A/B/C", true, true);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Path(), "A/B/C");
    // The built root belongs to the persistent scene, so it is not tied to the scene that is
    // loaded at the time.
    EXPECT_EQ(c->Root()->GetScene(), E().Scenes().PersistentScene());
    EXPECT_EQ(SingeltonCreater::FindObjectAtPath("A/B/C", false, true), c);
    EXPECT_EQ(SingeltonCreater::FindObjectAtPath("", true, true), nullptr);
}

class PathManager : public Behaviour, public ISingleton {
public:
    // Tells the creator where in the hierarchy to look for the component or build it.
    static const char* SingletonPath() { return "Managers/Paths"; }
    int inits = 0;
    void OnSingletonInit() override { ++inits; }
};

TEST_F(SingletonTest, CreateMonoSingletonFindsOrBuildsAtItsPath) {
    PathManager* m = SingeltonCreater::CreateMonoSingleton<PathManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNode()->Path(), "Managers/Paths");
    EXPECT_EQ(SingeltonCreater::CreateMonoSingleton<PathManager>(), m);
    // The init hook runs on each request, also when the component was found and not built, so it
    // must tolerate being repeated.
    EXPECT_EQ(m->inits, 2);
}

}  // namespace
