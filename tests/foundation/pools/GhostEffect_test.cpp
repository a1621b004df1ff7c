/*
 * Checks the after-image trail of a flying item: when copies appear, how they fade, and how they
 * return to the pool. The fixture builds an inactive template, a pool that clones it, the manager
 * through which the trail finds that pool, and the item itself. While open, the trail takes a copy
 * from the pool at each interval, places it under the layer and tracks it in ghostList until it
 * has faded. Ending the trail empties that list and leaves the copies to fade by themselves. The
 * tests count exact frames, so the timing values are part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/EngineComponents.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "foundation/pools/GhostEffectModel.h"
#include "foundation/pools/GhostEffect_Lumo.h"
#include "foundation/pools/PoolManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Node;

// A level scene's after-image pool and a flying item with its trail.
class GhostEffectTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();

        Node* tpl = Node::Create("ghost");
        auto* img = tpl->AddComponent<engine::Image>();
        tpl->AddComponent<GhostEffectModel>()->img_Content = img;
        // The template is switched off so that it does not show up as a ghost itself.
        tpl->SetActive(false);
        pool_ = Node::Create("ghostPool")->AddComponent<PoolCaCheObj>();
        pool_->prefab = tpl;
        pool_->componetName = "GhostEffectModel";
        pool_->poolMaxCount = 50;
        mgr_ = Node::Create("PoolManager")->AddComponent<PoolManager>();
        mgr_->ghostModel = pool_;

        layer_ = Node::Create("flyLayer");
        item_ = Node::Create("item");
        // Position and scale are set to unusual values so that a copy which failed to take them
        // over would be noticed.
        item_->SetPosition({10, 20, 0});
        item_->SetLocalScale({2, 2, 1});
        trail_ = item_->AddComponent<GhostEffect_Lumo>();
        trail_->durationTime = 0.5f;
        trail_->spawnTimeval = 0.09f;  // 6 frames of time: a copy every 7th frame
        trail_->trans_Parent = layer_;
        trail_->img_Trans = item_;
        trail_->ghostColor = {1, 0.5f, 0.5f, 0.8f};
        auto tex = std::make_shared<engine::Texture>(engine::Texture{"items.png", 64, 64});
        sprite_ = std::make_shared<engine::Sprite>("item_3", tex, engine::Rect{0, 0, 64, 64});
    }
    // Returns plain pointers, so a test can go on watching a copy after the trail has dropped it
    // from its list.
    std::vector<GhostEffectModel*> Copies() const {
        std::vector<GhostEffectModel*> out;
        for (const auto& h : trail_->ghostList) out.push_back(h.Get());
        return out;
    }
    // Counts by the active flag because copies that went back to the pool remain children of the
    // layer.
    int ActiveCopies() const {
        int n = 0;
        for (int i = 0; i < layer_->ChildCount(); ++i) n += layer_->GetChild(i)->ActiveSelf();
        return n;
    }

    PoolCaCheObj* pool_ = nullptr;
    PoolManager* mgr_ = nullptr;
    Node* layer_ = nullptr;
    Node* item_ = nullptr;
    GhostEffect_Lumo* trail_ = nullptr;
    engine::SpritePtr sprite_;
};

TEST_F(GhostEffectTest, OpenLeavesACopyEverySpawnIntervalPlusOneFrame) {
    trail_->durationTime = 100;  // none fades out here
    StepFrames(10);
    EXPECT_EQ(layer_->ChildCount(), 0) << "off until opened";
    trail_->OpenAi(sprite_, {30, 40});
    EXPECT_TRUE(trail_->openGhoseEffect);
    StepFrames(6);
    EXPECT_TRUE(trail_->ghostList.empty());
    StepFrames(1);
    ASSERT_EQ(trail_->ghostList.size(), 1u);
    // 7 + 63 = 70 frames at one copy per 7 frames make 10 copies.
    StepFrames(63);
    EXPECT_EQ(trail_->ghostList.size(), 10u);

    GhostEffectModel* g = Copies()[0];
    EXPECT_EQ(g->GetNode()->Parent(), layer_);
    EXPECT_EQ(g->GetNode()->Position(), (engine::Vec3{10, 20, 0}));
    EXPECT_EQ(g->GetNode()->LocalScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(g->Image()->GetSprite(), sprite_);
    EXPECT_EQ(g->Image()->GetUiRect()->SizeDelta(), (engine::Vec2{30, 40}));
    EXPECT_FLOAT_EQ(g->Image()->GetColor().g, 0.5f);
    EXPECT_EQ(g->poolCache.Get(), pool_);
}

TEST_F(GhostEffectTest, AZeroIntervalMakesACopyEveryFrame) {
    trail_->spawnTimeval = 0;
    trail_->durationTime = 100;
    trail_->OpenAi(sprite_, {30, 40});
    StepFrames(5);
    EXPECT_EQ(trail_->ghostList.size(), 5u);
    // With no interval the timer must not build up a remainder from frame to frame.
    EXPECT_FLOAT_EQ(trail_->spawnTimer, 0);
}

TEST_F(GhostEffectTest, ACopyFadesOverTheDurationThenGoesBackToThePoolAndIsReused) {
    trail_->spawnTimeval = 100;  // exactly one copy, on the first frame
    // Starting the timer at the full interval makes a copy due at once, and the next one is then
    // 100 s away.
    trail_->spawnTimer = 100;
    trail_->OpenAi(sprite_, {30, 40});
    StepFrames(1);
    ASSERT_EQ(trail_->ghostList.size(), 1u);
    GhostEffectModel* g = Copies()[0];
    // At 60 frames a second, 0.5 s is 30 frames, so each frame takes 0.8 / 30 off the starting
    // alpha of 0.8.
    EXPECT_NEAR(g->Image()->Alpha(), 0.8f - 0.8f / 30, 1e-5) << "faded once in its spawn frame";
    StepSeconds(0.25);
    // Fifteen more frames make 16 steps: 0.8 - 16 * 0.8 / 30, which equals 0.4 - 0.8 / 30.
    EXPECT_NEAR(g->Image()->Alpha(), 0.4f - 0.8f / 30, 1e-4);
    StepSeconds(0.3);
    EXPECT_TRUE(trail_->ghostList.empty());
    EXPECT_FALSE(g->GetNode()->ActiveSelf());
    ASSERT_EQ(pool_->Pool().size(), 1u);

    // Makes another copy due on the next frame, now that the pool holds the faded one.
    trail_->spawnTimer = 100;
    StepFrames(1);
    ASSERT_EQ(trail_->ghostList.size(), 1u);
    EXPECT_EQ(Copies()[0], g) << "the faded copy is reused";
    EXPECT_TRUE(pool_->Pool().empty());
}

TEST_F(GhostEffectTest, EndAniStopsTheTrailAndEachCopyFadesItsOwnWayBack) {
    trail_->durationTime = 100;
    trail_->OpenAi(sprite_, {30, 40});
    StepFrames(21);
    // The pointers are taken before EndAni, which empties the list.
    std::vector<GhostEffectModel*> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    trail_->EndAni();
    EXPECT_FALSE(trail_->openGhoseEffect);
    EXPECT_TRUE(trail_->ghostList.empty());
    StepSeconds(0.1);
    for (GhostEffectModel* g : copies) {
        EXPECT_TRUE(g->GetNode()->ActiveSelf());
        EXPECT_GT(g->Image()->Alpha(), 0);
        EXPECT_LT(g->Image()->Alpha(), 0.8f);
    }
    // All three are gone 0.25 s after the end although durationTime is 100, so the closing fade
    // has its own, much shorter length.
    StepSeconds(0.15);
    EXPECT_EQ(ActiveCopies(), 0);
    EXPECT_EQ(pool_->Pool().size(), 3u);
    StepSeconds(1);
    EXPECT_EQ(layer_->ChildCount(), 3) << "no copies after the end";
}

TEST_F(GhostEffectTest, ATrailWithoutAPoolLogsOnceAndDrawsNothing) {
    // The pool object still exists, but without its manager the trail has no way to reach it.
    engine::DestroyImmediate(mgr_->GetNode());
    trail_->spawnTimeval = 0;
    trail_->OpenAi(sprite_, {30, 40});
    StepFrames(5);
    // A copy is due in each of the five frames, yet the message may appear once only, or it would
    // flood the log.
    EXPECT_EQ(log_.Count("no after-image pool"), 1u);
    EXPECT_TRUE(trail_->ghostList.empty());
    trail_->EndAni();
}

TEST_F(GhostEffectTest, ACopyDestroyedByOthersIsDroppedFromTheTrail) {
    trail_->spawnTimeval = 0;
    trail_->durationTime = 100;
    trail_->OpenAi(sprite_, {30, 40});
    StepFrames(2);
    // Destroys a copy behind the trail's back, leaving a dead handle in its list.
    engine::DestroyImmediate(Copies()[0]->GetNode());
    // The long interval prevents new copies, so the count below shows just the removal of the dead
    // one: 2 - 1 = 1.
    trail_->spawnTimeval = 100;
    StepFrames(1);
    EXPECT_EQ(trail_->ghostList.size(), 1u);
    trail_->EndAni();
    StepSeconds(0.3);
    // Only the surviving copy can come back; the destroyed one must not reach the pool.
    EXPECT_EQ(pool_->Pool().size(), 1u);
}

}  // namespace
