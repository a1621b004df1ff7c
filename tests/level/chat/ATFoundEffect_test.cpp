/*
 * Plays a pooled found effect on a holder node and checks its size, frames, fade and return to the
 * pool. Each test takes an effect from the pool, gives it its frames, calls Play and then steps
 * time past the end. The frames have to be set before Play, which shows the first one at once.
 */
#include "level/chat/ATFoundEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Vec3;

class ATFoundEffectTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
        auto tex = std::make_shared<engine::Texture>(engine::Texture{"t.png", 8, 8});
        for (int i = 0; i < 3; ++i)
            frames_.push_back(std::make_shared<engine::Sprite>("f" + chattest::Str(i), tex,
                                                               engine::Rect{0, 0, 8, 8}));
        holder_ = engine::Node::Create("Item");
    }
    ATFoundEffect* Take() { return PoolOf("ATFoundEffect")->Get<ATFoundEffect>(holder_); }

    std::vector<engine::SpritePtr> frames_;
    engine::Node* holder_ = nullptr;
};

TEST_F(ATFoundEffectTest, PlaysItsFramesSizedToTheLargerSideThenGoesBackAfterTheCallback) {
    ATFoundEffect* fx = Take();
    ASSERT_NE(fx, nullptr);
    fx->uvs = frames_;
    fx->sizeOffset = {0.5f, 0.25f};
    fx->GetNode()->SetLocalPosition({3, 3, 3});
    int ends = 0;
    fx->Play({2, 3}, 41, [&] { ++ends; });
    engine::SpriteRenderer* sr = fx->uvSR.Get();
    ASSERT_NE(sr, nullptr);
    // Play puts the effect back on its holder's origin, whatever position it had before.
    EXPECT_EQ(fx->GetNode()->LocalPosition(), (Vec3{0, 0, 0}));
    // Both sides start from the larger one, 3, and then add their own offset: 3 + 0.5 and 3 +
    // 0.25.
    EXPECT_EQ(sr->Size(), (engine::Vec2{3.5f, 3.25f}));
    EXPECT_EQ(sr->sortingOrder, 41);
    EXPECT_EQ(sr->sprite, frames_[0]);
    EXPECT_FLOAT_EQ(sr->color.a, 0);
    StepSeconds(0.3);
    EXPECT_EQ(fx->maxUvIndex, 2);
    EXPECT_GT(sr->color.a, 0.5f);
    // At 0.55 s in total the effect has ended: last frame, one callback, node hidden and back
    // among the free ones.
    StepSeconds(0.25);
    EXPECT_EQ(sr->sprite, frames_[2]);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fx->GetNode()->ActiveSelf());
    EXPECT_EQ(FreeCount("ATFoundEffect"), 1u);
}

TEST_F(ATFoundEffectTest, ASingleFrameStillScalesAndFades) {
    ATFoundEffect* fx = Take();
    fx->uvs = {frames_[1]};
    fx->Play({1, 1}, 0, nullptr);
    StepSeconds(0.25);
    // With one frame there is no sequence to advance, so scale and fade must run on their own.
    EXPECT_GT(fx->uvTran->LocalScale().x, 0.3f);
    EXPECT_EQ(fx->uvSR->sprite, frames_[1]);
    StepSeconds(0.3);
    EXPECT_FALSE(fx->GetNode()->ActiveSelf());
    EXPECT_NEAR(fx->uvSR->color.a, 0, 1e-5);
}

}  // namespace
