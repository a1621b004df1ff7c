/*
 * Checks how a scene load is turned into a steadily climbing shown progress, when success or
 * failure is reported, and which scene is really loaded. The first fixture hands the processer a
 * load handle that the test completes itself, and steps single frames to note when each callback
 * comes. The redirect tests use the start-up content folder instead, with a game root and its save
 * where one is needed.
 */
#include "foundation/startup/SceneProcesser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/content/ContentHandles.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

using engine::SceneLoadHandle;

// A processer following a load the test completes by hand, recording every
// report with the frame it came in.
class SceneProcesserTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        processer_ = engine::Node::Create("Loader")->AddComponent<SceneProcesser>();
        handle_ =
            std::make_shared<SceneLoadHandle>("HallRoom", engine::LoadMode::Single, false, 100);
        processer_->FollowSceneLoad(handle_, SceneLoadCallBacks(
                                                 [this](float v) {
                                                     shown_.push_back({frame_, v});
                                                 },
                                                 [this](const auto&) { successFrame_ = frame_; },
                                                 [this] { failureFrame_ = frame_; }));
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Raised before the step, so a callback records the number of the frame it runs in,
            // counting from 1.
            ++frame_;
            StepFrames(1);
        }
    }

    struct Shown {
        int frame;
        float value;
    };
    SceneProcesser* processer_ = nullptr;
    std::shared_ptr<SceneLoadHandle> handle_;
    std::vector<Shown> shown_;
    // -1 means that the callback has not come.
    int frame_ = 0, successFrame_ = -1, failureFrame_ = -1;
};

TEST_F(SceneProcesserTest, ShownProgressClimbs0022PerFrameAndSucceedsTheFrameAfter) {
    // The load is finished before the first frame, so only the pace of the bar is left to measure.
    handle_->SetPercent(1);
    handle_->Complete(true);
    Run(60);
    // 45 steps of 0.022 reach 0.99 and the 46th reaches 1.012, the first value not below 1.
    ASSERT_EQ(shown_.size(), 46u);
    for (size_t i = 0; i < shown_.size(); ++i) {
        EXPECT_NEAR(shown_[i].value, 0.022f * static_cast<float>(i + 1), 1e-4f) << i;
        EXPECT_EQ(shown_[i].frame, shown_[0].frame + static_cast<int>(i));
    }
    EXPECT_GT(shown_.back().value, 1.0f);  // may end up to one step above the real value
    EXPECT_EQ(successFrame_, shown_.back().frame + 1);
    EXPECT_EQ(failureFrame_, -1);
    EXPECT_FALSE(processer_->_startProcess);
}

TEST_F(SceneProcesserTest, ShownProgressWaitsForTheRealOneAndSuccessWaitsForTheBar) {
    handle_->SetPercent(0.05f);
    Run(20);
    ASSERT_EQ(shown_.size(), 3u);  // 0.022, 0.044, 0.066: one step past the real value
    EXPECT_NEAR(shown_.back().value, 0.066f, 1e-4f);

    handle_->SetPercent(0.1f);
    Run(20);
    // From 0.066 the next step gives 0.088, still under 0.1, and the one after gives 0.11, which
    // passes it: two more reports, five in all.
    ASSERT_EQ(shown_.size(), 5u);
    EXPECT_NEAR(shown_.back().value, 0.11f, 1e-4f);
    EXPECT_EQ(successFrame_, -1);

    // Success makes the real value 1: the bar climbs on from 0.11 first.
    handle_->Complete(true);
    Run(60);
    // The bar is not restarted: 41 further steps take it from 0.11 to 1.012, the same total as in
    // an uninterrupted climb.
    ASSERT_EQ(shown_.size(), 46u);
    EXPECT_EQ(successFrame_, shown_.back().frame + 1);
}

TEST_F(SceneProcesserTest, AFailedLoadIsReportedOnceWithoutSuccess) {
    handle_->Complete(false, "no such scene");
    Run(5);
    EXPECT_TRUE(shown_.empty());
    // Failure does not wait for the bar; it comes in the first frame, before any progress has been
    // shown.
    EXPECT_EQ(failureFrame_, 1);
    EXPECT_EQ(successFrame_, -1);
}

// The first city "DH" replaces every target while the guide runs and its
// first visit is not done.
class SceneRedirectTest : public startuptest::StartupTest {};

// The redirect needs both conditions, a guide that is present and a first visit not yet done. The
// "SY" row shows that it applies to a target other than the hall too.
TEST_F(SceneRedirectTest, GuidePresenceAndFirstVisitFlagDecideTheTarget) {
    DataManager* dm = MakeGameRoot()->GetComponent<DataManager>();
    struct Case {
        bool guide;
        bool enteredDHFirst;
        const char* target;
        const char* loaded;
    };
    const Case cases[] = {
        {false, false, "HallRoom", "HallRoom"},
        {true, false, "HallRoom", "DH"},
        {true, false, "SY", "DH"},
        {true, true, "HallRoom", "HallRoom"},
    };
    for (const Case& c : cases) {
        // The flag is copied into the function, so the source does not depend on the loop's row.
        // It is static state, which the base fixture clears in TearDown.
        SceneProcesser::SetGuidePresenceSource([g = c.guide] { return g; });
        dm->localSaveStruct.NewGuideDataAsset.isEnterDHFirst = c.enteredDHFirst;
        auto* p = engine::Node::Create("Loader")->AddComponent<SceneProcesser>();
        p->ProcessSceneLoad(c.target, SceneLoadCallBacks({}, {}, {}));
        ASSERT_TRUE(p->_sceneLoadHandle);
        // The handle's key tells which scene was asked for, so the load need not finish.
        EXPECT_EQ(p->_sceneLoadHandle->Key(), c.loaded) << c.guide << c.enteredDHFirst << c.target;
        EXPECT_TRUE(p->_startProcess);
        // No frames are stepped to follow the load to its end, so the test gives the handle back
        // itself.
        engine::ContentSystem::Release(p->_sceneLoadHandle);
    }
}

TEST_F(SceneRedirectTest, WithoutASaveTheGuideCannotRedirect) {
    // No game root is made here, so there is no save to read the first-visit flag from, and the
    // target stays as it was although the guide is present.
    SceneProcesser::SetGuidePresenceSource([] { return true; });
    EXPECT_EQ(SceneProcesser::RedirectedScene("HallRoom"), "HallRoom");
}

}  // namespace
