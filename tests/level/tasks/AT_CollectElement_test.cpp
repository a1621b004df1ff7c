/*
 * Checks how a souvenir is shown and hidden: it stays invisible until its task has initialised it,
 * then pops in with a rotating glow and an optional background behind it. The tests set the glow
 * sprites and isInit by hand, standing in for the task, and then call Show. Tweens advance only as
 * the tests step time, so values are checked right after Show and again after a step.
 */
#include "level/tasks/AT_CollectElement.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using engine::Node;
using tasktest::TaskSceneTest;

class AT_CollectElementTest : public TaskSceneTest {
protected:
    // The fixture's own set-up comes first, and the scene must be loaded before the souvenir can
    // be looked up in it.
    void SetUp() override {
        TaskSceneTest::SetUp();
        LoadCity();
        sou_ = Souvenir(0);
        auto texture = std::make_shared<engine::Texture>(engine::Texture{"g.png", 64, 64});
        glow_ = std::make_shared<engine::Sprite>("g:glow", texture, engine::Rect{0, 0, 64, 64});
        bg_ = std::make_shared<engine::Sprite>("g:bg", texture, engine::Rect{0, 0, 32, 32});
    }
    // Nodes already marked for destruction are left out, since they can still hang under the
    // parent after they have been replaced.
    int Children(const char* name) {
        int n = 0;
        Node* main = sou_->MainObj();
        for (int i = 0; i < main->ChildCount(); ++i)
            if (main->GetChild(i)->Name() == name && !main->GetChild(i)->IsDestroying()) ++n;
        return n;
    }

    AT_CollectElement* sou_ = nullptr;
    engine::SpritePtr glow_, bg_;
};

TEST_F(AT_CollectElementTest, IsHiddenAndBoundToItsTaskFromCreation) {
    EXPECT_FALSE(sou_->MainObj()->ActiveSelf());
    EXPECT_EQ(sou_->GetNode()->LocalPosition().z, -5);
    EXPECT_EQ(sou_->ElementContent()->clickAction.Count(), 1u) << "a tap collects (TaskGot)";
}

TEST_F(AT_CollectElementTest, ShowsOnlyOnceItsTaskStartedAndPopsInWithItsGlow) {
    // The order counts: the first sprite becomes the glow "guang", the second its background
    // "guang_bg".
    sou_->sprites_guang = {glow_, bg_};
    sou_->Show();
    EXPECT_FALSE(sou_->MainObj()->ActiveSelf()) << "not initialised by its task yet";

    sou_->isInit = true;
    sou_->Show();
    Node* main = sou_->MainObj();
    EXPECT_TRUE(main->ActiveSelf());
    // Show starts the pop-in at scale 0, and the tween brings it to 1 within the 0.75 s stepped
    // below.
    EXPECT_EQ(main->LocalScale().x, 0);
    EXPECT_NEAR(sou_->ElementContent()->GetNode()->LocalScale().x, 0.6f, 1e-6);
    Node* glow = main->FindChildByName("guang");
    Node* bg = main->FindChildByName("guang_bg");
    ASSERT_TRUE(glow && bg);
    auto* gs = glow->GetComponent<engine::SpriteRenderer>();
    auto* bs = bg->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(gs->sprite, glow_);
    EXPECT_EQ(gs->sortingOrder, 9) << "one below the picture (10)";
    EXPECT_EQ(bs->sortingOrder, 8);
    EXPECT_EQ(gs->sortingLayerName, "Game");
    EXPECT_EQ(gs->color, sou_->color_Guang);
    EXPECT_EQ(bs->color, sou_->color_bg);
    EXPECT_NEAR(glow->LocalScale().x, 0.8f, 1e-6);

    StepSeconds(0.75);
    EXPECT_NEAR(main->LocalScale().x, 1, 1e-4);
    EXPECT_NEAR(glow->LocalEulerAngles().z, 180, 1.0) << "half a turn in 0.75 s";
    EXPECT_TRUE(sou_->tween.IsPlaying());
    sou_->KillTween();
    EXPECT_FALSE(sou_->tween.IsActive());
    // The angle is kept so that half a second more can prove that the killed tween no longer turns
    // the glow.
    float z = glow->LocalEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_EQ(glow->LocalEulerAngles().z, z);
}

TEST_F(AT_CollectElementTest, ASecondShowReplacesTheGlowPair) {
    sou_->sprites_guang = {glow_, bg_};
    sou_->isInit = true;
    sou_->Show();
    // Show overwrites the member, so the old tween is kept here to check that it was really
    // stopped.
    engine::Tween first = sou_->tween;
    sou_->Show();
    StepFrames(1);
    EXPECT_EQ(Children("guang"), 1);
    EXPECT_EQ(Children("guang_bg"), 1);
    EXPECT_FALSE(first.IsActive()) << "the old rotation is stopped";
    EXPECT_TRUE(sou_->tween.IsPlaying());
}

TEST_F(AT_CollectElementTest, ASingleGlowSpriteNeedsNoBackground) {
    sou_->sprites_guang = {glow_};
    sou_->isInit = true;
    sou_->Show();
    EXPECT_EQ(Children("guang"), 1);
    EXPECT_EQ(Children("guang_bg"), 0);
    EXPECT_TRUE(log_.Contains("不需要光背景"));

    // With no sprites at all Show must still reveal the souvenir and must not index into the empty
    // list.
    sou_->sprites_guang.clear();
    sou_->Show();
    EXPECT_TRUE(sou_->MainObj()->ActiveSelf()) << "no glow sprites: the souvenir alone";
    sou_->Hide();
    EXPECT_FALSE(sou_->MainObj()->ActiveSelf());
}

}  // namespace
