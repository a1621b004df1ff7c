/*
 * Runs the UI and sprite tweens by feeding time straight into the tween manager, so no frames or
 * real time are involved. A tween is started, ticked part of the way and then far past its end,
 * and the target must hold the exact aimed value with its other components unchanged. Factories
 * given a null target must return a tween that is not active.
 */
#include "engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;

class UiTweensTest : public uitest::UiTest {
protected:
    void Tick(float dt) { TweenManager::Get()->Update(dt, dt); }
};

TEST_F(UiTweensTest, RectAndImageValuesEndWhereTheyAimAndKeepTheOtherAxis) {
    // `make` starts one tween; the other fields are the full state expected afterwards, so a tween
    // that disturbs a neighbouring value fails as well.
    struct Case {
        const char* name;
        std::function<Tween(Image*, UiRect*)> make;
        float fill;
        Vec2 anchored, size;
    };
    const Case cases[] = {
        {"fill",
         [](Image* i, UiRect*) { return tween::FillTo(i, 0.25f, 0.3f); },
         0.25f,
         {5, 7},
         {98, 94}},
        {"size",
         [](Image*, UiRect* r) {
             return tween::SizeDeltaTo(r, {98, 114}, 0.3f);
         },
         1,
         {5, 7},
         {98, 114}},
        {"anchored x",
         [](Image*, UiRect* r) { return tween::AnchoredXTo(r, -140, 0.5f); },
         1,
         {-140, 7},
         {98, 94}},
        {"anchored y",
         [](Image*, UiRect* r) { return tween::AnchoredYTo(r, 50, 0.1f); },
         1,
         {5, 50},
         {98, 94}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh canvas and image per case, all with the same starting values, so nothing carries
        // over from the tween before.
        Image* img = MakeImage("img", Overlay("c")->GetNode(), {5, 7}, {98, 94});
        UiRect* rect = img->GetNode()->GetComponent<UiRect>();
        // The start value for the fill case and the unchanged value the other cases expect.
        img->SetFillAmount(1);
        Tween t = c.make(img, rect).SetEase(Ease::Linear);
        // Shorter than the shortest duration in the table, 0.1, so all four tweens must still be
        // running.
        Tick(0.05f);
        EXPECT_TRUE(t.IsActive());
        // Longer than the longest, 0.5. The overshoot must be clamped to the target instead of
        // running past it.
        Tick(1);
        EXPECT_FLOAT_EQ(img->FillAmount(), c.fill);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, c.anchored.x);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.anchored.y);
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, c.size.x);
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, c.size.y);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(UiTweensTest, AlphaTweensKeepTheTintAndTheColourTweenTakesAll) {
    Image* img = MakeImage("img", Overlay("c")->GetNode(), {0, 0}, {10, 10});
    img->SetColor({0.2f, 0.4f, 0.6f, 1});
    tween::FadeGraphic(img, 0.25f, 0.2f).SetEase(Ease::Linear);
    Tick(0.1f);
    // 0.1 of 0.2 seconds at linear ease: 1 - 0.75 / 2 = 0.625.
    EXPECT_NEAR(img->Alpha(), 0.625f, 1e-4f) << "half way";
    Tick(1);
    // Red, green and blue are compared too: a fade may change alpha and nothing else.
    EXPECT_EQ(img->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
    tween::ColorTo(img, {1, 0, 0, 1}, 0.3f);
    Tick(1);
    EXPECT_EQ(img->GetColor(), (Color{1, 0, 0, 1}));

    Node* n = Node::Create("sprite");
    auto* sr = n->AddComponent<SpriteRenderer>();
    sr->color = {0.5f, 0.5f, 0.5f, 0.01f};
    Tween lit = tween::FadeSprite(sr, 1, 0.3f);
    Tick(1);
    EXPECT_EQ(sr->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(lit.IsActive());
}

TEST_F(UiTweensTest, MissingPartGivesAnEmptyTween) {
    // The results are real Tween objects that can be asked IsActive, so a caller need not check
    // its target first.
    EXPECT_FALSE(tween::FadeGraphic(nullptr, 1, 0.3f).IsActive());
    EXPECT_FALSE(tween::ColorTo(nullptr, {}, 0.3f).IsActive());
    EXPECT_FALSE(tween::FadeSprite(nullptr, 1, 0.3f).IsActive());
    EXPECT_FALSE(tween::FillTo(nullptr, 1, 0.3f).IsActive());
    EXPECT_FALSE(tween::SizeDeltaTo(nullptr, {1, 1}, 0.3f).IsActive());
    EXPECT_FALSE(tween::AnchoredXTo(nullptr, 1, 0.3f).IsActive());
    EXPECT_FALSE(tween::AnchoredYTo(nullptr, 1, 0.3f).IsActive());
}

}  // namespace
