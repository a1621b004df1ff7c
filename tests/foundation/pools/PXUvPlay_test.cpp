/*
 * Plays short frame sequences on the UI player and the scene player and checks which picture is on
 * show at chosen moments. The fixture builds sprites named f0 to f3 plus an end sprite, so a test
 * compares names. ImagePlayer sets up a player and steps one frame so that its start has run;
 * tests then call PlayUv, StopUv, SetFrame or PlayUvBack and advance the simulated time. The
 * timings rest on one pass lasting about a second, whatever the number of frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/PXUvPlay_Image.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Node;
using engine::SpritePtr;

// The defaults matter to the size checks: 40 by 20 pixels is the UI size, and at 100 pixels per
// unit the scene size is 0.4 by 0.2.
SpritePtr MakeSprite(std::string name, float w = 40, float h = 20, float ppu = 100) {
    auto tex = std::make_shared<engine::Texture>(engine::Texture{"sheet.png", 256, 256});
    return std::make_shared<engine::Sprite>(std::move(name), tex, engine::Rect{0, 0, w, h}, ppu);
}

class PXUvPlayTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        for (int i = 0; i < 4; ++i) frames_.push_back(MakeSprite("f" + std::to_string(i)));
        endSprite_ = MakeSprite("end");
    }
    // A UI player of four frames, started (and, unless told, playing).
    PXUvPlay_Image* ImagePlayer(int frames = 4, bool awakePlay = true) {
        auto* p = Node::Create("uv")->AddComponent<PXUvPlay_Image>();
        // The fields are filled before the frame is stepped because the start reads them: four
        // frames give an endFrame of 3, and the first frame or the start sprite becomes the
        // picture.
        p->uvs.assign(frames_.begin(), frames_.begin() + frames);
        p->endSprite = endSprite_;
        p->isAwakePlay = awakePlay;
        StepFrames(1);
        return p;
    }
    static std::string Shown(const PXUvPlay_Image* p) {
        const SpritePtr& s = p->image->GetSprite();
        return s ? s->Name() : "none";
    }
    static std::string Shown(const PXUvPlay_Sprite* p) {
        const SpritePtr& s = p->SR->sprite;
        return s ? s->Name() : "none";
    }
    std::vector<SpritePtr> frames_;
    SpritePtr endSprite_;
    std::vector<std::string> calls_;
};

TEST_F(PXUvPlayTest, StartShowsTheFirstPictureSizedWhenThePlayerAddedTheImage) {
    auto* added = ImagePlayer(4, false);
    EXPECT_TRUE(added->isNeedResetSize);
    EXPECT_EQ(Shown(added), "f0");
    EXPECT_EQ(added->endFrame, 3);
    EXPECT_EQ(added->image->GetUiRect()->Size(), (engine::Vec2{40, 20}));

    Node* n = Node::Create("own");
    // An Image that is already there keeps its own size: the player adopts it, leaves
    // isNeedResetSize off, and the 80 by 80 start sprite does not change the 7 by 7 rect.
    n->AddComponent<engine::Image>()->GetUiRect()->SetSizeDelta({7, 7});
    auto* own = n->AddComponent<PXUvPlay_Image>();
    own->uvs = frames_;
    own->startSprite = MakeSprite("start", 80, 80);
    own->isAwakePlay = false;
    StepFrames(1);
    EXPECT_FALSE(own->isNeedResetSize);
    EXPECT_EQ(Shown(own), "start");
    EXPECT_EQ(own->image->GetUiRect()->Size(), (engine::Vec2{7, 7}));
    StepSeconds(2);
    EXPECT_EQ(Shown(own), "start") << "no play without isAwakePlay";
}

TEST_F(PXUvPlayTest, APlayStepsEveryFrameThenCallsBackThenShowsTheEndSprite) {
    auto* p = ImagePlayer(4, false);
    std::string shownAtCallback;
    // Reading the picture inside the callback fixes the order: f3 there means the callback runs
    // before the end sprite replaces the last frame.
    p->PlayUv([&] { shownAtCallback = Shown(p); });
    std::vector<std::string> seen;
    for (int i = 0; i < 66; ++i) {
        StepFrames(1);
        if (seen.empty() || seen.back() != Shown(p)) seen.push_back(Shown(p));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"f0", "f1", "f2", "f3", "end"}));
    EXPECT_EQ(shownAtCallback, "f3");

    p->endSprite = nullptr;
    p->PlayUv(nullptr);
    StepSeconds(1.1);
    EXPECT_EQ(Shown(p), "none") << "no end sprite clears the picture";
}

TEST_F(PXUvPlayTest, APlayStartedBeforeTheFirstFrameKeepsItsCallback) {
    auto* p = Node::Create("uv")->AddComponent<PXUvPlay_Image>();
    p->uvs = frames_;
    p->endSprite = endSprite_;
    int done = 0;
    p->PlayUv([&] { ++done; });  // isAwakePlay is on: the start must not restart it
    StepSeconds(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(p), "end");
}

TEST_F(PXUvPlayTest, AOneFramePlayShowsItThenTheEndSprite) {
    auto* p = ImagePlayer(1, false);
    EXPECT_EQ(p->endFrame, 0);
    int done = 0;
    p->PlayUv([&] { ++done; });
    StepSeconds(0.5);
    EXPECT_EQ(Shown(p), "f0");
    StepSeconds(0.6);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(p), "end");
    p->StopUv(0);  // the only frame is also the last one
    EXPECT_EQ(Shown(p), "f0");
}

TEST_F(PXUvPlayTest, StopUvReachesEveryFrameSetFrameAllBelowTheLastAndNeitherGoesOutOfRange) {
    struct Case {
        int frame;
        const char* stopUv;    // shown after StopUv(frame) over "end"
        const char* setFrame;  // shown after SetFrame(frame) over "end"
    };
    auto* p = ImagePlayer(4, false);
    // With four frames endFrame is 3. StopUv accepts 0 to 3, SetFrame 0 to 2, and a number outside
    // the range leaves the picture alone.
    for (Case c : {Case{-1, "end", "end"}, Case{0, "f0", "f0"}, Case{2, "f2", "f2"},
                   Case{3, "f3", "end"}, Case{4, "end", "end"}, Case{99, "end", "end"}}) {
        p->image->SetSprite(endSprite_);
        p->PlayUv(nullptr);
        p->StopUv(c.frame);
        EXPECT_EQ(Shown(p), c.stopUv) << c.frame;
        // Longer than a pass: a play still running after StopUv(0) or StopUv(2) would have reached
        // the end sprite by now.
        StepSeconds(1.2);
        EXPECT_EQ(Shown(p), c.stopUv) << c.frame << ": stopped for good";

        p->image->SetSprite(endSprite_);
        p->PlayUv(nullptr);
        p->SetFrame(c.frame);
        EXPECT_EQ(Shown(p), c.setFrame) << c.frame;
        StepSeconds(1.2);
        EXPECT_EQ(Shown(p), c.setFrame) << c.frame;
    }
}

TEST_F(PXUvPlayTest, DisablingPausesAndEnablingResumesWhereItWas) {
    auto* p = ImagePlayer();
    int done = 0;
    p->PlayUv([&] { ++done; });
    StepSeconds(0.4);
    EXPECT_EQ(Shown(p), "f1");
    p->GetNode()->SetActive(false);
    // Longer than a whole pass, yet the inactive time does not count. The active stretches, 0.4,
    // 0.3 and 0.35 s, add up to 1.05 s, just enough to finish.
    StepSeconds(3);
    p->GetNode()->SetActive(true);
    EXPECT_EQ(Shown(p), "f1");
    StepSeconds(0.3);
    EXPECT_EQ(Shown(p), "f2");
    EXPECT_EQ(done, 0);
    StepSeconds(0.35);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(p), "end");
}

TEST_F(PXUvPlayTest, TheDelayHoldsTheStartPicture) {
    auto* p = ImagePlayer(4, false);
    p->delayTime = 0.5f;
    // With a picture other than f0 on show, the check below proves that the first frame is not put
    // up until the delay is over.
    p->image->SetSprite(endSprite_);
    p->PlayUv(nullptr);
    StepSeconds(0.45);
    EXPECT_EQ(Shown(p), "end");
    StepSeconds(0.5);  // 0.45 s into the pass
    EXPECT_EQ(Shown(p), "f1");
}

TEST_F(PXUvPlayTest, PlayUvBackRewindsThenLogsAndCallsBack) {
    auto* p = ImagePlayer(4, false);
    p->PlayUv(nullptr);
    StepSeconds(1.1);
    ASSERT_EQ(Shown(p), "end");
    int back = 0;
    // Rewinding from the end goes down through the frames, f2 at 0.4 s, and finishes on f0 without
    // putting the end sprite back.
    p->PlayUvBack([&] { ++back; });
    StepSeconds(0.4);
    EXPECT_EQ(Shown(p), "f2");
    EXPECT_EQ(back, 0);
    StepSeconds(0.7);
    EXPECT_EQ(Shown(p), "f0");
    EXPECT_EQ(back, 1);
    EXPECT_EQ(log_.Count("log>>>>>>>>>>>>>>>>>>:执行完毕"), 1u);
    StepSeconds(1);
    EXPECT_EQ(back, 1);

    // Endless loops run back through the passes already played.
    p->loops = -1;
    p->PlayUv(nullptr);
    StepSeconds(1.5);
    p->PlayUvBack([&] { ++back; });
    StepSeconds(1.6);
    EXPECT_EQ(back, 2);
    EXPECT_EQ(Shown(p), "f0");

    // Nothing to run back: told at once.
    p->StopUv(-1);
    // StopUv(-1) changed no picture but dropped the play, so the rewind has nothing to follow and
    // calls back before it returns.
    p->PlayUvBack([&] { ++back; });
    EXPECT_EQ(back, 3);
    EXPECT_EQ(log_.Count("执行完毕"), 3u);
    p->PlayUvBack(nullptr);
}

TEST_F(PXUvPlayTest, NoFramesIsLoggedAndAPlayEndsAtOnce) {
    auto* p = ImagePlayer(0, true);
    EXPECT_TRUE(log_.Contains("has no frames"));
    int done = 0;
    // Without frames there is no pass to wait for, so the callback and the end sprite come inside
    // PlayUv itself, before time moves.
    p->PlayUv([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(p), "end");
    p->StopUv(0);
    p->SetFrame(0);
    StepSeconds(1);
}

TEST_F(PXUvPlayTest, DestroyingThePlayerStopsItsPlay) {
    auto* p = ImagePlayer(4, false);
    int done = 0;
    p->PlayUv([&] { ++done; });
    StepSeconds(0.3);
    engine::Destroy(p->GetNode());
    StepSeconds(2);
    EXPECT_EQ(done, 0);
}

TEST_F(PXUvPlayTest, TheScenePlayerLoopsForeverByDefault) {
    auto* p = Node::Create("fire")->AddComponent<PXUvPlay_Sprite>();
    EXPECT_EQ(p->loops, -1);
    p->uvs = frames_;
    p->endSprite = endSprite_;
    StepFrames(1);
    EXPECT_TRUE(p->isNeedResetSize);
    EXPECT_EQ(p->SR->Size(), (engine::Vec2{0.4f, 0.2f})) << "pixels over pixels per unit";
    std::vector<std::string> seen;
    for (int i = 0; i < 60 * 5; ++i) {
        StepFrames(1);
        if (seen.empty() || seen.back() != Shown(p)) seen.push_back(Shown(p));
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "end"), 0);
    // Five seconds hold about five passes. The lower bounds, four times f3 and five times f0,
    // leave room for the last pass to be unfinished.
    EXPECT_GE(std::count(seen.begin(), seen.end(), "f3"), 4);
    EXPECT_GE(std::count(seen.begin(), seen.end(), "f0"), 5);
}

TEST_F(PXUvPlayTest, TheScenePlayerSetsSortingOrderAndLayer) {
    auto* p = Node::Create("fire")->AddComponent<PXUvPlay_Sprite>();
    p->uvs = frames_;
    StepFrames(1);
    engine::SortingLayers::Get().Add("Effect");
    const int effect = engine::SortingLayers::Get().Rank("Effect");
    p->SetSortingOrder(12);
    p->SetLayerID(effect);
    EXPECT_EQ(p->SR->sortingOrder, 12);
    EXPECT_EQ(p->SR->sortingLayerName, "Effect");
    // No layer holds this rank, so the player logs it and keeps the layer it had.
    p->SetLayerID(effect + 5);
    EXPECT_EQ(p->SR->sortingLayerName, "Effect");
    EXPECT_TRUE(log_.Contains("no sorting layer"));
}

}  // namespace
