/*
 * Checks how a sprite renderer is ordered, how large it is and whether it shows at a world point.
 * Sorting layer names map to ranks in a shared table that grows when it meets a new name. Sizes
 * and bounds are worked out from the sprite's pixels, its pivot, the flips and the node's
 * transform. The spotlight tests then place one mask over three large renderers, each with its own
 * mask interaction, and probe single points.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

SpritePtr MakeSprite(float w, float h, Vec2 pivot = {0.5f, 0.5f}, float ppu = 100) {
    return std::make_shared<Sprite>("s", nullptr, Rect{0, 0, w, h}, ppu, pivot);
}

class SpriteRendererTest : public qvtest::EngineTest {};

TEST_F(SpriteRendererTest, SortingLayersRankKnownNamesAndAppendUnknownOnesOnce) {
    SortingLayers& layers = SortingLayers::Get();
    EXPECT_EQ(layers.Rank("Default"), 0);
    EXPECT_EQ(layers.Rank(""), 0);
    EXPECT_LT(layers.Rank("Game"), layers.Rank("NewGuide"));
    EXPECT_LT(layers.Rank("NewGuide"), layers.Rank("Tips"));
    EXPECT_FALSE(log_.Contains("sorting layer"));

    // The rank of the last known layer is read first, because asking for an unknown name appends
    // it. The second query finds "Effects" already there, so it returns the same rank and logs
    // nothing more.
    int top = layers.Rank("Tips");
    EXPECT_EQ(layers.Rank("Effects"), top + 1);
    EXPECT_EQ(layers.Rank("Effects"), top + 1);
    EXPECT_EQ(log_.Count("\"Effects\""), 1u);
    // Adding a layer explicitly is silent, unlike meeting it through Rank. Adding a name that
    // exists returns its present rank instead of appending it again.
    EXPECT_EQ(layers.Add("Overlay"), top + 2);
    EXPECT_EQ(layers.Add("Game"), 1);
    EXPECT_EQ(log_.Count("Overlay"), 0u);

    auto* sr = Node::Create("r")->AddComponent<SpriteRenderer>();
    sr->sortingLayerName = "Overlay";
    EXPECT_EQ(sr->SortingLayerRank(), top + 2);
}

TEST_F(SpriteRendererTest, SizeBoundsAndFlipsFollowTheSpriteAndNode) {
    Node* n = Node::Create("element");
    auto* sr = n->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sr->Size(), (Vec2{0, 0}));
    EXPECT_FALSE(sr->IsVisibleAt({0, 0})) << "nothing drawn without a sprite";

    // 100 x 50 px at 100 px per unit, pivot at the bottom-left quarter.
    sr->sprite = MakeSprite(100, 50, {0.25f, 0});
    n->SetPosition({10, 20, -3});
    n->SetLocalScale({2, 3, 1});
    EXPECT_EQ(sr->Size(), (Vec2{1, 0.5f}));
    EXPECT_EQ(sr->DrawnSize(), (Vec2{2, 1.5f}));
    EXPECT_EQ(sr->LocalBounds(), (Rect{-0.25f, 0, 1, 0.5f}));
    // The local left edge -0.25 is scaled by 2 and moved by 10, giving 9.5; the height 0.5 times 3
    // gives 1.5.
    EXPECT_EQ(sr->WorldBounds(), (Rect{9.5f, 20, 2, 1.5f}));

    // Flips mirror about the pivot; a mirrored scale keeps a positive size.
    sr->flipX = true;
    sr->flipY = true;
    EXPECT_EQ(sr->LocalBounds(), (Rect{-0.75f, -0.5f, 1, 0.5f}));
    n->SetLocalScale({-2, 3, 1});
    EXPECT_EQ(sr->DrawnSize(), (Vec2{2, 1.5f}));
    // The flipped local x range -0.75 to 0.25 times -2 becomes 1.5 to -0.5, so the left edge is
    // 9.5 again. In y, -0.5 times 3 plus 20 gives 18.5.
    EXPECT_EQ(sr->WorldBounds(), (Rect{9.5f, 18.5f, 2, 1.5f}));

    sr->SetSize({4, 4});
    EXPECT_EQ(sr->Size(), (Vec2{4, 4}));
    // SetSize overrides the sprite's own size, and the scale still applies by magnitude: 4 x |-2|
    // = 8 and 4 x 3 = 12.
    EXPECT_EQ(sr->DrawnSize(), (Vec2{8, 12}));

    // A quarter turn swaps the bounds' extents.
    sr->flipX = sr->flipY = false;
    sr->SetSize({1, 0.5f});
    n->SetLocalScale({1, 1, 1});
    n->SetLocalEulerAngles({0, 0, 90});
    Rect b = sr->WorldBounds();
    EXPECT_NEAR(b.width, 0.5f, 1e-5f);
    EXPECT_NEAR(b.height, 1, 1e-5f);
}

// The hint spotlight: a shade visible outside the mask, a glow visible
// inside it, a plain sprite that ignores masks.
class SpotlightTest : public SpriteRendererTest {
protected:
    SpotlightTest() {
        auto circle = std::make_shared<Sprite>("circle", nullptr, Rect{0, 0, 200, 200});
        std::vector<Vec2> outline;
        for (int i = 0; i < 64; ++i) {
            float a = 2 * kPi * static_cast<float>(i) / 64;
            outline.push_back({std::cos(a), std::sin(a)});
        }
        // The outline is a 64-sided circle of radius 1 in local units, so the node's scale alone
        // sets the radius of the spotlight.
        circle->SetOutline(outline);
        Node* maskNode = Node::Create("mask");
        maskNode->SetPosition({3, 4, 0});
        maskNode->SetLocalScale({1.5f, 1.5f, 1});  // radius 1.5 around (3, 4)
        mask = maskNode->AddComponent<SpriteMask>();
        mask->sprite = circle;

        shade = Renderer("shade", MaskInteraction::VisibleOutsideMask);
        glow = Renderer("glow", MaskInteraction::VisibleInsideMask);
        plain = Renderer("plain", MaskInteraction::None);
    }
    SpriteRenderer* Renderer(const char* name, MaskInteraction mi) {
        auto* r = Node::Create(name)->AddComponent<SpriteRenderer>();
        r->sprite = MakeSprite(2000, 2000);  // 20 x 20 units over the scene
        r->maskInteraction = mi;
        return r;
    }
    SpriteMask* mask;
    SpriteRenderer *shade, *glow, *plain;
};

TEST_F(SpotlightTest, MaskCutsRenderersByTheirInteraction) {
    struct Case {
        Vec2 p;
        bool shade, glow, plain;
    };
    // Distances are from the mask centre (3, 4) with radius 1.5. The second point is 1.4 away, so
    // inside. The third is 1.2 off on both axes, which is about 1.7 away and outside the circle,
    // yet within a square of half-width 1.5. The renderers reach 10 units from the origin, so x =
    // 15 misses them.
    const std::vector<Case> cases = {
        {{3, 4}, false, true, true},        // the element under the spotlight
        {{4.4f, 4}, false, true, true},     // inside the circle's rim
        {{4.2f, 5.2f}, true, false, true},  // inside the sprite's square, outside the circle
        {{-5, -5}, true, false, true},      // elsewhere in the scene
        {{15, 0}, false, false, false},     // off every renderer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(shade->IsVisibleAt(c.p), c.shade);
        EXPECT_EQ(glow->IsVisibleAt(c.p), c.glow);
        EXPECT_EQ(plain->IsVisibleAt(c.p), c.plain);
    }
}

TEST_F(SpotlightTest, HiddenMaskOrRendererChangesWhatShows) {
    // A mask scaled to zero covers no point, so the shade shows even at the spotlight's centre.
    mask->GetNode()->SetLocalScale({0, 0, 1});  // the spotlight before it opens
    EXPECT_TRUE(shade->IsVisibleAt({3, 4}));
    mask->GetNode()->SetLocalScale({1.5f, 1.5f, 1});
    mask->SetEnabled(false);
    EXPECT_TRUE(shade->IsVisibleAt({3, 4}));
    EXPECT_FALSE(glow->IsVisibleAt({3, 4}));
    mask->SetEnabled(true);

    // Without an outline the mask is its sprite's rect.
    mask->sprite = MakeSprite(200, 200);
    // 200 px make 2 units, scaled to 3, so the rect reaches 1.5 from the centre and now covers
    // this point, which the circle left out.
    EXPECT_FALSE(shade->IsVisibleAt({4.2f, 5.2f}));

    shade->SetEnabled(false);
    EXPECT_FALSE(shade->IsVisibleAt({-5, -5}));
    plain->GetNode()->SetActive(false);
    EXPECT_FALSE(plain->IsVisibleAt({-5, -5}));
}

}  // namespace
