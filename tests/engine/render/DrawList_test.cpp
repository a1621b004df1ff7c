#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

std::shared_ptr<Texture> Tex(const std::string& key, int w = 128, int h = 128) {
    return std::make_shared<Texture>(Texture{key, w, h});
}

// The whole of a texture, 100 px per unit.
SpritePtr Whole(const std::shared_ptr<Texture>& t, float ppu = 100) {
    return std::make_shared<Sprite>(
        t->key, t, Rect{0, 0, static_cast<float>(t->width), static_cast<float>(t->height)}, ppu);
}

float TriArea(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

const DrawVertex& V(const DrawList& l, const DrawCommand& c, uint32_t i) {
    return l.vertices[static_cast<size_t>(l.indices[c.firstIndex + i])];
}

Vec2 P(const DrawVertex& v) {
    return {v.x, v.y};
}

// Area covered by a mesh command, in target pixels.
float Area(const DrawList& l, const DrawCommand& c) {
    float a = 0;
    for (uint32_t i = 0; i + 2 < c.indexCount; i += 3)
        a += TriArea(P(V(l, c, i)), P(V(l, c, i + 1)), P(V(l, c, i + 2)));
    return a;
}

// Whether a point (target pixels from the top-left) lies well inside one of
// the command's triangles.
bool Covers(const DrawList& l, const DrawCommand& c, Vec2 p) {
    for (uint32_t i = 0; i + 2 < c.indexCount; i += 3) {
        Vec2 a = P(V(l, c, i)), b = P(V(l, c, i + 1)), d = P(V(l, c, i + 2));
        float whole = TriArea(a, b, d);
        if (whole < 1e-3f) continue;
        if (std::fabs(TriArea(p, b, d) + TriArea(a, p, d) + TriArea(a, b, p) - whole) < 1e-2f)
            return true;
    }
    return false;
}

// The vertex of a command nearest to a point.
const DrawVertex& Nearest(const DrawList& l, const DrawCommand& c, Vec2 p) {
    const DrawVertex* best = &V(l, c, 0);
    for (uint32_t i = 1; i < c.indexCount; ++i) {
        const DrawVertex& v = V(l, c, i);
        if (Vec2::Distance(P(v), p) < Vec2::Distance(P(*best), p)) best = &v;
    }
    return *best;
}

// What each command draws: its texture's key, its placeholder label, its
// text, or "solid".
Names What(const DrawList& l) {
    Names out;
    for (const DrawCommand& c : l.commands) {
        if (c.kind == DrawCommand::Kind::Text)
            out.push_back(l.texts[c.text].text);
        else if (c.placeholder)
            out.push_back(l.labels[static_cast<size_t>(c.label)]);
        else
            out.push_back(c.texture ? c.texture->key : "solid");
    }
    return out;
}

// 720 x 1280; a main camera at z -10 showing 10 units of height makes a world
// unit 128 pixels, the origin the target's centre.
class DrawListTest : public uitest::UiTest {
protected:
    Camera* MainCamera(Vec3 pos = {0, 0, -10}, float ortho = 5) {
        Camera* c = MakeCamera("Main Camera", pos, ortho);
        c->isMain = true;
        return c;
    }

    SpriteRenderer* Renderer(const std::string& name, SpritePtr sprite, Vec3 pos = {},
                             const std::string& layer = "Default", int order = 0) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        auto* r = n->AddComponent<SpriteRenderer>();
        r->sprite = std::move(sprite);
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    }

    SpriteMask* Mask(SpritePtr sprite, Vec3 pos) {
        Node* n = Node::Create("mask");
        n->SetPosition(pos);
        auto* m = n->AddComponent<SpriteMask>();
        m->sprite = std::move(sprite);
        return m;
    }

    Image* Textured(const std::string& key, Node* parent, Vec2 pos = {}, Vec2 size = {100, 100}) {
        Image* img = MakeImage(key, parent, pos, size);
        img->SetSprite(Whole(Tex(key)));
        return img;
    }

    const DrawList& Build() {
        StepFrames(1);
        builder_.Build(list_);
        return list_;
    }

    DrawListBuilder builder_;
    DrawList list_;
};

TEST_F(DrawListTest, WorldItemsSortByDepthLayerOrderAndDistanceThenOverlaysInTheirOrder) {
    // Overlays made first still draw last, in their sort order.
    Canvas* ovB = Overlay("ovB", 1);
    Textured("ovB", ovB->GetNode());
    Canvas* ovA = Overlay("ovA", 0);
    Textured("ovA1", ovA->GetNode());
    Textured("ovA2", ovA->GetNode());

    Camera* cam = MainCamera();
    Camera* cam2 = MakeCamera("cam2", {0, 0, -10}, 5);
    cam2->depth = 1;
    Renderer("game", Whole(Tex("game")), {}, "Game");
    Renderer("order5", Whole(Tex("order5")), {}, "Default", 5);
    Renderer("far", Whole(Tex("far")), {0, 0, 5});
    Renderer("near1", Whole(Tex("near1")));
    Renderer("near2", Whole(Tex("near2")));  // ties with near1: hierarchy order
    // Canvases 10 in front of the camera tie with the sprites at z 0 and
    // come after them, being later in the hierarchy.
    Textured("cv10", CameraCanvas("cv10", cam, 10)->GetNode());
    Textured("cv1", CameraCanvas("cv1", cam, 10, "Default", 1)->GetNode());
    Textured("cv20", CameraCanvas("cv20", cam, 20)->GetNode());
    Textured("depth1", CameraCanvas("depth1", cam2, 10)->GetNode());

    const Names order{"cv20",   "far",  "near1",  "near2", "cv10", "cv1",
                      "order5", "game", "depth1", "ovA1",  "ovA2", "ovB"};
    EXPECT_EQ(What(Build()), order);

    // Sibling order within a canvas, and drawing agrees with pointer hits.
    ovA->GetNode()->GetChild(1)->SetAsFirstSibling();
    Names drawn = What(Build());
    EXPECT_EQ(Names(drawn.end() - 3, drawn.end()), (Names{"ovA2", "ovA1", "ovB"}));
    Names ui;
    for (const std::string& n : drawn)
        if (n.starts_with("ov") || n.starts_with("cv") || n == "depth1") ui.push_back(n);
    Names hits;
    for (const UiHit& h : UiSystem::Get().RaycastAll(kCentre)) hits.push_back(h.GetNode()->Name());
    std::reverse(hits.begin(), hits.end());
    EXPECT_EQ(ui, hits);
}

TEST_F(DrawListTest, ClearColourAndSpritesNeedACamera) {
    Renderer("tree", Whole(Tex("tree")));
    const DrawList& none = Build();
    EXPECT_EQ(none.clearColor, Color::Black());
    EXPECT_TRUE(none.commands.empty()) << "no camera sees the sprites";

    Camera* main = MainCamera();
    main->background = {1, 0, 0, 1};
    Camera* under = MakeCamera("under", {0, 0, -10});
    under->depth = -50;
    under->background = {0, 0, 1, 1};
    const DrawList& two = Build();
    EXPECT_EQ(two.clearColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(What(two), (Names{"tree"}));
    under->SetEnabled(false);
    EXPECT_EQ(Build().clearColor, (Color{1, 0, 0, 1}));
}

TEST_F(DrawListTest, SpritesAreProjectedThroughTheCameraWithYDown) {
    // The camera looks at (10, 5) with 10 units of height: 128 px a unit.
    MainCamera({10, 5, -10}, 5);
    SpriteRenderer* r = Renderer("s", Whole(Tex("s", 100, 100)), {11, 7, 0});
    r->color = {1, 0.5f, 0, 0.5f};
    const DrawList& l = Build();
    EXPECT_EQ(l.width, 720);
    EXPECT_EQ(l.height, 1280);
    ASSERT_EQ(l.commands.size(), 1u);
    const DrawCommand& c = l.commands[0];
    // x: 360 + 0.5 u * 128 = 424 to 552; y: 1 u .. 3 u above the centre, so
    // 1280 - 960 = 320 to 448 from the top.
    EXPECT_NEAR(c.bounds.x, 424, 1e-2f);
    EXPECT_NEAR(c.bounds.y, 320, 1e-2f);
    EXPECT_NEAR(c.bounds.width, 128, 1e-2f);
    EXPECT_NEAR(c.bounds.height, 128, 1e-2f);
    EXPECT_NEAR(Area(l, c), 128 * 128, 1);
    // The texture's top-left is the on-screen top-left corner.
    const DrawVertex& tl = Nearest(l, c, {424, 320});
    EXPECT_NEAR(tl.u, 0, 1e-6f);
    EXPECT_NEAR(tl.v, 0, 1e-6f);
    EXPECT_EQ(tl.r, 255);
    EXPECT_EQ(tl.g, 128);
    EXPECT_EQ(tl.b, 0);
    EXPECT_EQ(tl.a, 128);

    // Off the target: not listed; transparent: not listed.
    r->GetNode()->SetPosition({100, 7, 0});
    EXPECT_TRUE(Build().commands.empty());
    r->GetNode()->SetPosition({11, 7, 0});
    r->color.a = 0;
    EXPECT_TRUE(Build().commands.empty());
}

TEST_F(DrawListTest, AtlasRectsMapToUvsFromTheTopLeftAndFlipsSwapThem) {
    MainCamera();
    auto atlas = SpriteAtlas::FromDescription("a", R"({
        "texture": {"key": "atlas", "width": 256, "height": 128},
        "sprites": [{"name": "s", "rect": [64, 32, 64, 32]}]})");
    ASSERT_NE(atlas, nullptr);
    SpriteRenderer* r = Renderer("r", atlas->GetSprite("s"));
    struct Case {
        bool flipX, flipY;
        float u, v;  // at the on-screen top-left corner
    };
    // The rect spans u 0.25..0.5 and v 0.25..0.5.
    for (const Case& k : {Case{false, false, 0.25f, 0.25f}, Case{true, false, 0.5f, 0.25f},
                          Case{false, true, 0.25f, 0.5f}, Case{true, true, 0.5f, 0.5f}}) {
        r->flipX = k.flipX;
        r->flipY = k.flipY;
        const DrawList& l = Build();
        ASSERT_EQ(l.commands.size(), 1u);
        const DrawCommand& c = l.commands[0];
        EXPECT_EQ(c.texture->key, "atlas");
        // 0.64 x 0.32 units about the centre.
        EXPECT_NEAR(c.bounds.width, 0.64f * 128, 1e-2f);
        EXPECT_NEAR(c.bounds.height, 0.32f * 128, 1e-2f);
        const DrawVertex& tl = Nearest(l, c, {c.bounds.x, c.bounds.y});
        const DrawVertex& br =
            Nearest(l, c, {c.bounds.x + c.bounds.width, c.bounds.y + c.bounds.height});
        SCOPED_TRACE(testing::Message() << "flipX " << k.flipX << " flipY " << k.flipY);
        EXPECT_FLOAT_EQ(tl.u, k.u);
        EXPECT_FLOAT_EQ(tl.v, k.v);
        EXPECT_FLOAT_EQ(br.u, 0.75f - k.u);
        EXPECT_FLOAT_EQ(br.v, 0.75f - k.v);
    }
}

TEST_F(DrawListTest, MissingArtIsAPlaceholderAndLikeMeshesMerge) {
    MainCamera();
    auto a = Tex("a");
    Renderer("a1", Whole(a), {-2, 0, 0});
    Renderer("a2", Whole(a), {2, 0, 0});
    Renderer("b", Whole(Tex("b")));
    Renderer("a3", Whole(a), {0, 2, 0});
    SpriteRenderer* box = Renderer("crate", nullptr, {0, -2, 0});
    box->SetSize({2, 1});
    Renderer("crate2", nullptr, {0, -3, 0})->SetSize({1, 1});
    Renderer("nothing", nullptr);  // no sprite, no size: nothing to draw
    // A sprite whose texture is unknown has no art either.
    Renderer("lost", std::make_shared<Sprite>("lost", nullptr, Rect{0, 0, 50, 50}), {2, 2, 0});

    const DrawList& l = Build();
    EXPECT_EQ(What(l), (Names{"a", "b", "a", "crate", "crate2", "lost"}));
    const DrawCommand& merged = l.commands[0];
    EXPECT_EQ(merged.indexCount, 12u) << "a1 and a2 in one command";
    EXPECT_NEAR(merged.bounds.x, 360 - 2.64f * 128, 1e-2f);
    EXPECT_NEAR(merged.bounds.width, 5.28f * 128, 1e-2f);
    const DrawCommand& crate = l.commands[3];
    EXPECT_TRUE(crate.placeholder);
    EXPECT_EQ(crate.texture, nullptr);
    EXPECT_NEAR(crate.bounds.width, 256, 1e-2f);
    EXPECT_NEAR(crate.bounds.height, 128, 1e-2f);
    EXPECT_NEAR(crate.bounds.y, 640 + 1.5f * 128, 1e-2f);
    EXPECT_EQ(l.labels.size(), 3u);

    // Labels are cut to the frame's.
    box->GetNode()->SetActive(false);
    EXPECT_EQ(Build().labels, (Names{"crate2", "lost"}));
}

TEST_F(DrawListTest, GroupAlphaMultipliesAndInvisibleGraphicsAreSkipped) {
    Canvas* c = Overlay("ui");
    Node* panel = Node::Create("panel", c->GetNode());
    panel->AddComponent<UiRect>();
    UiGroup* group = panel->AddComponent<UiGroup>();
    group->SetAlpha(0.5f);
    Image* solid = MakeImage("solid", panel, {}, {100, 100});
    solid->SetColor({1, 0, 0, 0.8f});
    Image* hidden = MakeImage("hidden", c->GetNode(), {}, {100, 100});
    hidden->SetAlpha(0);
    MakeImage("flat", c->GetNode(), {}, {100, 0});  // zero height

    auto* text = Node::Create("label", panel)->AddComponent<Text>();
    text->GetUiRect()->SetSizeDelta({200, 50});
    text->SetText("Gold");
    text->SetColor({1, 1, 1, 0.5f});
    text->SetOutlineColor({0, 0, 0, 1});
    Node::Create("empty", panel)->AddComponent<Text>();  // no text: skipped

    const DrawList& l = Build();
    EXPECT_EQ(What(l), (Names{"solid", "Gold"}));
    const DrawCommand& quad = l.commands[0];
    EXPECT_EQ(quad.texture, nullptr);
    EXPECT_FALSE(quad.placeholder) << "a plain panel is not missing art";
    EXPECT_EQ(V(l, quad, 0).r, 255);
    EXPECT_EQ(V(l, quad, 0).a, 102) << "0.8 x 0.5";
    ASSERT_EQ(l.texts.size(), 1u);
    EXPECT_FLOAT_EQ(l.texts[0].color.a, 0.25f);
    EXPECT_FLOAT_EQ(l.texts[0].outlineColor.a, 0.5f);

    group->SetAlpha(0);
    EXPECT_TRUE(Build().commands.empty());
    EXPECT_TRUE(l.texts.empty());
}

TEST_F(DrawListTest, TextsCarryTheirFieldsAndScaleWithTheirCanvas) {
    Canvas* overlay = Overlay("ui");
    auto* t = Node::Create("title", overlay->GetNode())->AddComponent<Text>();
    t->GetUiRect()->SetSizeDelta({200, 50});
    t->GetUiRect()->SetAnchoredPosition({0, 100});
    t->SetText("<color=#FF0000>城市</color>");
    t->SetFontName("Title");
    t->SetFontSize(20);
    t->SetLineSpacing(1.5f);
    t->SetAlignment(Align::MiddleCenter);
    t->SetWraps(false);

    // A world canvas 100 canvas units to a world unit: 1.28 px a canvas unit.
    MainCamera();
    Canvas* world = Overlay("world");
    world->SetMode(CanvasMode::World);
    world->GetUiRect()->SetSizeDelta({400, 400});
    world->GetNode()->SetPosition({0, 0, 0});  // placed as an overlay until now
    world->GetNode()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto* w = Node::Create("sign", world->GetNode())->AddComponent<Text>();
    w->GetUiRect()->SetSizeDelta({100, 40});
    w->SetText("sign");
    w->SetFontSize(20);

    const DrawList& l = Build();
    ASSERT_EQ(What(l), (Names{"sign", "<color=#FF0000>城市</color>"}));
    const DrawText& sign = l.texts[l.commands[0].text];
    EXPECT_NEAR(sign.fontPixels, 25.6f, 1e-3f);
    EXPECT_NEAR(sign.box.width, 128, 1e-2f);
    EXPECT_NEAR(sign.box.height, 51.2f, 1e-2f);

    const DrawText& d = l.texts[l.commands[1].text];
    EXPECT_TRUE(d.rich);
    EXPECT_EQ(d.font, "Title");
    EXPECT_FLOAT_EQ(d.fontPixels, 20);
    EXPECT_FLOAT_EQ(d.lineSpacing, 1.5f);
    EXPECT_EQ(d.alignment, Align::MiddleCenter);
    EXPECT_FALSE(d.wraps);
    EXPECT_FALSE(d.outline);
    // 100 above the centre: its top edge is 640 - 125 from the top.
    EXPECT_EQ(d.box, (Rect{260, 515, 200, 50}));
    EXPECT_EQ(l.commands[1].bounds, d.box);
}

TEST_F(DrawListTest, FillsCutTheRectByMethodOriginAndAmount) {
    Canvas* c = Overlay("ui");
    Image* img = Textured("bar", c->GetNode());
    img->SetType(Image::Type::Filled);
    // The 100 x 100 rect spans x 310..410 and y 590..690 from the top.
    auto at = [](float s, float t) { return Vec2{310 + 100 * s, 690 - 100 * t}; };
    using M = Image::FillMethod;
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        float area;    // share of the rect; < 0 not checked
        Vec2 in, out;  // rect fractions covered and not covered
        int maxPieces;
    };
    const Case cases[] = {
        {M::Horizontal, 0, true, 0.3f, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}, 1},
        {M::Horizontal, 1, true, 0.3f, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}, 1},
        {M::Vertical, 0, true, 0.25f, 0.25f, {0.5f, 0.1f}, {0.5f, 0.5f}, 1},
        {M::Vertical, 1, true, 0.25f, 0.25f, {0.5f, 0.9f}, {0.5f, 0.5f}, 1},
        // Radial90 about the bottom-left corner: clockwise starts up the left edge.
        {M::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}, 1},
        {M::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}, 1},
        {M::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}, 1},
        {M::Radial90, 1, true, 0.5f, 0.5f, {0.8f, 0.8f}, {0.2f, 0.2f}, 1},
        // Radial180 about the bottom edge's middle: clockwise from the left.
        {M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}, 1},
        {M::Radial180, 0, false, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}, 1},
        {M::Radial180, 3, true, 0.5f, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}, 1},
        // Radial360 about the middle, from the bottom, right, top or left.
        {M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}, 1},
        {M::Radial360, 2, true, 0.25f, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}, 1},
        {M::Radial360, 1, false, 0.75f, 0.75f, {0.2f, 0.2f}, {0.8f, 0.2f}, 3},
        {M::Radial360, 3, true, 0.6f, -1, {0.9f, 0.45f}, {0.6f, 0.1f}, 3},
        {M::Radial360, 0, false, 0.99f, -1, {0.4f, 0.1f}, {0.49f, 0.01f}, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "method " << static_cast<int>(k.method) << " origin " << k.origin << " cw "
                     << k.clockwise << " amount " << k.amount);
        img->SetFillMethod(k.method);
        img->SetFillOrigin(k.origin);
        img->SetFillClockwise(k.clockwise);
        img->SetFillAmount(k.amount);
        const DrawList& l = Build();
        ASSERT_EQ(l.commands.size(), 1u);
        const DrawCommand& cmd = l.commands[0];
        if (k.area >= 0) {
            EXPECT_NEAR(Area(l, cmd), k.area * 100 * 100, 1);
        }
        EXPECT_TRUE(Covers(l, cmd, at(k.in.x, k.in.y)));
        EXPECT_FALSE(Covers(l, cmd, at(k.out.x, k.out.y)));
        // Pieces are fans of at most 90 degrees: at most 2 triangles each
        // about a corner, 3 about an edge or the middle.
        EXPECT_LE(cmd.indexCount / 3, static_cast<uint32_t>(k.maxPieces * 3));
        // Texture coordinates follow the cut: u is the x fraction, v 1 - y.
        for (uint32_t i = 0; i < cmd.indexCount; ++i) {
            const DrawVertex& v = V(l, cmd, i);
            EXPECT_NEAR(v.u, (v.x - 310) / 100, 1e-4f);
            EXPECT_NEAR(v.v, (v.y - 590) / 100, 1e-4f);
        }
    }

    img->SetFillAmount(0);
    EXPECT_TRUE(Build().commands.empty());
    img->SetFillAmount(1);
    const DrawList& full = Build();
    ASSERT_EQ(full.commands.size(), 1u);
    EXPECT_EQ(full.commands[0].indexCount, 6u);
    EXPECT_NEAR(Area(full, full.commands[0]), 100 * 100, 1e-2f);
}

TEST_F(DrawListTest, TiledImagesRepeatTheSpriteAtItsSizeAndCutTheLastTiles) {
    Canvas* c = Overlay("ui");
    Image* img = MakeImage("tiles", c->GetNode(), {}, {250, 100});
    img->SetType(Image::Type::Tiled);
    struct Case {
        float ppu;
        Vec2 size;
        uint32_t tiles;
        float lastU;  // at the right edge: the share of the last column's tile
    };
    // A 100 x 50 px sprite: 100 x 50 canvas units at 100 px a unit, half that at 200.
    for (const Case& k : {Case{100, {250, 100}, 3 * 2, 0.5f}, Case{200, {250, 100}, 5 * 4, 1},
                          Case{100, {300, 100}, 3 * 2, 1}, Case{100, {50, 20}, 1, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "ppu " << k.ppu << " width " << k.size.x);
        img->SetSprite(Whole(Tex("brick", 100, 50), k.ppu));
        img->GetUiRect()->SetSizeDelta(k.size);
        const DrawList& l = Build();
        ASSERT_EQ(l.commands.size(), 1u);
        const DrawCommand& cmd = l.commands[0];
        EXPECT_EQ(cmd.indexCount, k.tiles * 6);
        EXPECT_NEAR(Area(l, cmd), k.size.x * k.size.y, 0.5f);
        float right = 360 + k.size.x / 2;
        const DrawVertex& corner = Nearest(l, cmd, {right, 640 - k.size.y / 2});
        EXPECT_NEAR(corner.u, k.lastU, 1e-4f);
    }

    // A sprite far too small to repeat is stretched, and said so once.
    img->SetSprite(Whole(Tex("dot", 1, 1)));
    img->GetUiRect()->SetSizeDelta({1000, 1000});
    EXPECT_EQ(Build().commands[0].indexCount, 6u);
    Build();
    EXPECT_EQ(log_.Count("too many times"), 1u);
}

TEST_F(DrawListTest, RectClipsLimitAndCullWhatLiesBelowThem) {
    Canvas* c = Overlay("ui");
    Node* view = MakeImage("viewport", c->GetNode(), {}, {200, 200})->GetNode();
    view->GetComponent<Image>()->SetEnabled(false);
    view->AddComponent<RectClip>();
    Textured("inside", view, {0, 0}, {50, 50});
    Textured("across", view, {100, 0}, {100, 50});
    Textured("away", view, {0, 400}, {50, 50});  // wholly outside the viewport
    // A clip inside the viewport reaching beyond it: the intersection counts.
    Node* inner = MakeImage("inner", view, {0, -100}, {100, 300})->GetNode();
    inner->GetComponent<Image>()->SetEnabled(false);
    inner->AddComponent<RectClip>();
    Textured("deep", inner, {}, {80, 80});
    Textured("free", c->GetNode(), {0, 0}, {50, 50});
    Textured("offscreen", c->GetNode(), {-1000, 0}, {50, 50});

    const DrawList& l = Build();
    ASSERT_EQ(What(l), (Names{"inside", "across", "deep", "free"}));
    ASSERT_EQ(l.clips.size(), 2u);
    EXPECT_EQ(l.clips[0], (Rect{260, 540, 200, 200}));
    EXPECT_EQ(l.commands[0].clip, 0);
    EXPECT_EQ(l.commands[1].clip, 0) << "consecutive commands share the clip";
    // Inner: x 310..410, y from the top 590..890, cut by the viewport's 740.
    EXPECT_EQ(l.clips[1], (Rect{310, 590, 100, 150}));
    EXPECT_EQ(l.commands[2].clip, 1);
    EXPECT_EQ(l.commands[3].clip, -1);

    // A disabled clip limits nothing.
    view->GetComponent<RectClip>()->SetEnabled(false);
    const DrawList& open = Build();
    EXPECT_EQ(What(open), (Names{"inside", "across", "away", "deep", "free"}));
    EXPECT_EQ(open.clips, (std::vector<Rect>{{310, 590, 100, 300}}));
}

TEST_F(DrawListTest, SpriteMasksCutRenderersInsideOrOutside) {
    MainCamera();
    constexpr float kPx = 128 * 128;  // a square unit
    // A 2 x 2 unit quad about the origin; u follows x, v follows -y.
    SpriteRenderer* r = Renderer("shade", Whole(Tex("shade", 200, 200)));
    auto square = Whole(Tex("m", 100, 100));   // 1 x 1 unit
    SpriteMask* m1 = Mask(square, {1, 1, 0});  // a quarter of it over the quad
    struct Case {
        MaskInteraction mode;
        float area;  // in square units
    };
    auto check = [&](const char* what, std::initializer_list<Case> cases) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << what << ", mode " << static_cast<int>(k.mode));
            r->maskInteraction = k.mode;
            const DrawList& l = Build();
            float area = 0;
            for (const DrawCommand& c : l.commands) {
                area += Area(l, c);
                for (uint32_t i = 0; i < c.indexCount; ++i) {
                    const DrawVertex& v = V(l, c, i);
                    EXPECT_NEAR(v.u, (v.x - 360 + 128) / 256, 1e-4f);
                    EXPECT_NEAR(v.v, (v.y - 640 + 128) / 256, 1e-4f);
                }
            }
            EXPECT_NEAR(area, k.area * kPx, 2);
        }
    };
    using MI = MaskInteraction;
    check("one mask",
          {{MI::None, 4}, {MI::VisibleInsideMask, 0.25f}, {MI::VisibleOutsideMask, 3.75f}});
    // A second mask covering the first one's part: drawn once, not twice.
    SpriteMask* m2 = Mask(square, {1, 0.5f, 0});
    check("overlapping masks", {{MI::VisibleInsideMask, 0.5f}, {MI::VisibleOutsideMask, 3.5f}});
    m2->SetEnabled(false);
    m1->GetNode()->SetLocalScale({0, 0, 0});  // the spotlight before it opens
    check("a mask scaled to nothing", {{MI::VisibleInsideMask, 0}, {MI::VisibleOutsideMask, 4}});

    // An outline cuts along its convex hull: a diamond with a dent.
    auto diamond = std::make_shared<Sprite>("d", Tex("d"), Rect{0, 0, 100, 100});
    diamond->SetOutline({{0, -0.5f}, {0.5f, 0}, {0, 0.5f}, {0.1f, 0}, {-0.5f, 0}});
    m1->sprite = diamond;
    m1->GetNode()->SetLocalScale({1, 1, 1});
    m1->GetNode()->SetPosition({0, 0, 0});
    check("an outline", {{MI::VisibleInsideMask, 0.5f}, {MI::VisibleOutsideMask, 3.5f}});
}

}  // namespace
