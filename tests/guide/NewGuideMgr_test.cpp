/*
 * Runs guide navs through the manager and checks the order of their steps, the end callback and
 * the state left behind when a nav is cut short. StartGuide begins a nav, each Tap completes the
 * current step in place of the overlay, and the tap on the last step runs the stored callback.
 * Other tests cover the targets a step points at, which NewGuideNavNode keeps in a static table by
 * name. That table, the listener and the sources are static, so TearDown clears them.
 */
#include "guide/NewGuideMgr.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "foundation/startup/SceneProcesser.h"
#include "guide/NewGuideNavNode.h"
#include "level/LevelSceneMananger.h"
#include "tests/guide/GuideFixture.h"
#include "tests/support/TestEngine.h"

namespace {

using guidetest::MakeGuide;
using guidetest::WordSteps;

class NewGuideMgrTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data_ = engine::Node::Create("DataManager")->AddComponent<DataManager>();
    }
    void TearDown() override {
        // Listeners set by the tests capture their locals by reference, so they must not stay set
        // after the test.
        NewGuideMgr::SetStepListener({});
        NewGuideMgr::SetCityLockSource({});
        NewGuideNavNode::ClearDic();
        SceneProcesser::SetGuidePresenceSource(nullptr);
        EngineTest::TearDown();
    }
    NewGuideDataAsset& Flags() { return data_->localSaveStruct.NewGuideDataAsset; }
    // Navs 1 (one step), 2 (three steps), 26 (two steps).
    NewGuideMgr* Make() {
        NewGuideMgr* g = MakeGuide({{1, WordSteps(1)}, {2, WordSteps(3)}, {26, WordSteps(2)}});
        StepFrames(1);
        return g;
    }
    // The overlay's tap on the current step.
    void Tap(NewGuideMgr* g) {
        g->CompliteStepGuide();
        StepFrames(1);
    }

    DataManager* data_ = nullptr;
};

TEST_F(NewGuideMgrTest, TheFirstManagerStaysAndALaterOneRemovesOnlyItsComponent) {
    NewGuideMgr* first = Make();
    EXPECT_EQ(NewGuideMgr::Instance(), first);
    EXPECT_TRUE(SceneProcesser::IsGuidePresent()) << "the redirect sees the guide";
    engine::Handle<engine::Node> otherRoot(engine::Node::Create("OtherGuide"));
    engine::Handle<NewGuideMgr> second(otherRoot->AddComponent<NewGuideMgr>());
    StepFrames(2);
    EXPECT_FALSE(second);
    EXPECT_TRUE(otherRoot);
    EXPECT_EQ(NewGuideMgr::Instance(), first);
}

TEST_F(NewGuideMgrTest, StepsRunInOrderAndTheLastTapRunsTheCallback) {
    NewGuideMgr* g = Make();
    std::vector<std::pair<int, int>> steps;
    NewGuideMgr::SetStepListener([&](int nav, int step) { steps.emplace_back(nav, step); });
    int ends = 0;
    g->StartGuide(1, [&] { ++ends; });
    EXPECT_TRUE(log_.Contains("log>>>>>>>>>>>>>>>>>>:1"));
    EXPECT_EQ(g->RunningNav(), 1);
    Tap(g);
    EXPECT_EQ(ends, 1) << "a one-step nav ends at its first tap";
    EXPECT_EQ(g->RunningNav(), -1);

    // Adding 10 tells this callback from the first one: 1 after nav 1, still 1 after two of the
    // three taps, 11 after the third.
    g->StartGuide(2, [&] { ends += 10; });
    Tap(g);
    Tap(g);
    EXPECT_EQ(ends, 1);
    Tap(g);
    EXPECT_EQ(ends, 11);
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST_F(NewGuideMgrTest, AnUnknownNavOnlyReplacesTheStoredCallback) {
    NewGuideMgr* g = Make();
    std::vector<int> ends;
    g->StartGuide(2, [&] { ends.push_back(2); });
    // The callback is stored even though nav 99 does not exist. Nav 2 keeps running, and its third
    // tap calls the callback meant for 99.
    g->StartGuide(99, [&] { ends.push_back(99); });
    EXPECT_TRUE(log_.Contains("nav is null"));
    EXPECT_EQ(g->RunningNav(), 2);
    for (int i = 0; i < 3; ++i) Tap(g);
    EXPECT_EQ(ends, std::vector<int>{99});
}

TEST_F(NewGuideMgrTest, ARestartBeginsAtTheFirstStepAndAReplacementDropsTheOldCallback) {
    NewGuideMgr* g = Make();
    int ends = 0;
    g->StartGuide(2, [&] { ++ends; });
    Tap(g);
    Tap(g);
    EXPECT_EQ(g->RunningStep(), 2);
    // Starting the running nav again goes back from step 2 to step 0 and swaps the callback.
    g->StartGuide(2, [&] { ends += 10; });
    EXPECT_EQ(g->RunningStep(), 0);
    // Nav 1 takes over with no callback, so neither of the two given to nav 2 is run.
    g->StartGuide(1, nullptr);
    Tap(g);
    EXPECT_EQ(ends, 0) << "the replaced nav's callback never runs";
}

TEST_F(NewGuideMgrTest, ATheaterIntroductionCutShortReleasesTheDelegationUnlocks) {
    NewGuideMgr* g = Make();
    struct Case {
        const char* how;
        void (*cut)(NewGuideMgr*);
    };
    const Case cases[] = {{"replaced", [](NewGuideMgr* m) { m->StartGuide(1, nullptr); }},
                          {"error", [](NewGuideMgr* m) { m->GuideError(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Flags()._isIn_IntroduceTheaterUnlock = true;
        // The callback is what normally clears the flag. A cut drops the callback, so the manager
        // has to clear the flag itself, or it would stay set.
        g->StartGuide(26, [&] { Flags()._isIn_IntroduceTheaterUnlock = false; });
        EXPECT_TRUE(Flags()._isIn_IntroduceTheaterUnlock);
        c.cut(g);
        EXPECT_FALSE(Flags()._isIn_IntroduceTheaterUnlock);
    }
    // Left over from an earlier run: cleared when the manager starts.
    engine::DestroyImmediate(g->GetNode());
    Flags()._isIn_IntroduceTheaterUnlock = true;
    Make();
    EXPECT_FALSE(Flags()._isIn_IntroduceTheaterUnlock);
}

TEST_F(NewGuideMgrTest, AMissingStepIsAGuideErrorWithoutTheCallback) {
    // Nav 3 exists but has an empty step list, which differs from an unknown nav: the guide ends
    // with an error, and the callback is dropped.
    NewGuideMgr* g = MakeGuide({{3, {}}});
    StepFrames(1);
    bool ended = false;
    g->StartGuide(3, [&] { ended = true; });
    EXPECT_TRUE(log_.Contains("guideError"));
    EXPECT_FALSE(ended);
    EXPECT_EQ(g->RunningNav(), -1);
    EXPECT_EQ(g->nowNav.Get(), nullptr);
}

TEST_F(NewGuideMgrTest, TheHallStepRegistersTheFirstCitysLocksAsItsTarget) {
    // Eight steps, so that step 6, where the locks are registered, exists and is not the last.
    NewGuideMgr* g = MakeGuide({{2, WordSteps(8)}});
    StepFrames(1);
    engine::Node* lockA = engine::Node::Create("LockA");
    auto* node = lockA->AddComponent<NewGuideNavNode>();
    engine::Node* lockB = engine::Node::Create("LockB");  // a tile without a target
    // LockB comes first and has no NewGuideNavNode, so it must be passed over for LockA to become
    // the target.
    NewGuideMgr::SetCityLockSource([&](int cityID) {
        return cityID == 1 ? std::vector<engine::Node*>{lockB, lockA}
                           : std::vector<engine::Node*>{};
    });
    g->StartGuide(2, nullptr);
    for (int i = 0; i < 5; ++i) Tap(g);
    EXPECT_EQ(NewGuideNavNode::GetNavNode(GuideNavNodeName::HALL_CHOOSE_SY), nullptr);
    Tap(g);  // step 6
    EXPECT_EQ(node->guideName, GuideNavNodeName::HALL_CHOOSE_SY);
    EXPECT_EQ(NewGuideNavNode::GetNavNode(GuideNavNodeName::HALL_CHOOSE_SY), node);
}

TEST_F(NewGuideMgrTest, TheVideoGuideRunsOnceThroughTheLevel) {
    EXPECT_FALSE(LevelSceneMananger::StartGuideNav(15, nullptr)) << "no guide yet";
    NewGuideMgr* g = MakeGuide({{15, WordSteps(1)}});
    StepFrames(1);
    auto* level = engine::Node::Create("Level")->AddComponent<LevelSceneMananger>();
    level->StartSeeVedioGuide();
    EXPECT_EQ(g->RunningNav(), 15);
    Tap(g);
    EXPECT_TRUE(Flags().isFirstSeeVideo_Special);
    // The flag set when the first run ended keeps the nav from starting again.
    level->StartSeeVedioGuide();
    EXPECT_EQ(g->RunningNav(), -1);
}

// ---- targets --------------------------------------------------------------------------

TEST_F(NewGuideMgrTest, TargetsRegisterFirstWinsFromAThousandAndLeaveWithTheirObjects) {
    auto make = [](const char* name, GuideNavNodeName guideName) {
        engine::Node* n = engine::Node::Create(name);
        auto* node = n->AddComponent<NewGuideNavNode>();
        // Named after creation, as a scene's node is named before: register by hand.
        node->guideName = guideName;
        node->AddNavNodInToDic();
        return node;
    };
    NewGuideNavNode* first = make("A", GuideNavNodeName::NEWSCENE_ENTER);
    NewGuideNavNode* second = make("B", GuideNavNodeName::NEWSCENE_ENTER);
    EXPECT_EQ(NewGuideNavNode::GetNavNode(GuideNavNodeName::NEWSCENE_ENTER), first);
    NewGuideNavNode::AddNavNodeInDic(GuideNavNodeName::NEWSCENE_ENTER, second);
    EXPECT_EQ(NewGuideNavNode::GetNavNode(GuideNavNodeName::NEWSCENE_ENTER), first);

    // 999 is just below the first number that is registered; a lower name can be set on a node
    // without entering the table.
    NewGuideNavNode* low = make("Low", static_cast<GuideNavNodeName>(999));
    EXPECT_EQ(NewGuideNavNode::GetNavNode(static_cast<GuideNavNodeName>(999)), nullptr);
    (void)low;

    engine::DestroyImmediate(first->GetNode());
    // The second node was turned away earlier and is not moved up when the first one goes; the
    // name simply has no target.
    EXPECT_EQ(NewGuideNavNode::GetNavNode(GuideNavNodeName::NEWSCENE_ENTER), nullptr);
    EXPECT_FALSE(NewGuideNavNode::CheckNode(GuideNavNodeName::NEWSCENE_ENTER));
    EXPECT_EQ(second->targetRTran.Get(), nullptr) << "a UI target without a rect";
}

}  // namespace
