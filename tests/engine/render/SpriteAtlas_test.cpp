/*
 * Checks that a sprite atlas keeps its sprites in the order they were added and refuses
 * duplicates, whether it is filled by Add or parsed from a JSON description. Bad sprite entries
 * are logged and the rest still load, while a description that is unusable as a whole gives a null
 * atlas. The first test also passes atlases through the shared AtlasRegistry, which finds them by
 * key.
 */
#include "engine/render/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/AtlasRegistry.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;

class SpriteAtlasTest : public qvtest::EngineTest {};

std::vector<std::string> Names(const SpriteAtlas& a) {
    std::vector<std::string> out;
    for (const SpritePtr& s : a.Sprites()) out.push_back(s->Name());
    return out;
}

TEST_F(SpriteAtlasTest, BuiltInCodeKeepsAuthoredOrderAndFindsByName) {
    auto tex = std::make_shared<Texture>(Texture{"hall", 512, 512});
    auto atlas = std::make_shared<SpriteAtlas>("HallLevel_DH");
    for (const char* n : {"3_order", "1_order", "2_order"})
        EXPECT_TRUE(atlas->Add(std::make_shared<Sprite>(n, tex, Rect{0, 0, 64, 64})));
    // The duplicate has a different rect from the first "1_order", so the PixelRect check below
    // can tell which of the two was kept.
    EXPECT_FALSE(atlas->Add(std::make_shared<Sprite>("1_order", tex, Rect{64, 0, 64, 64})));
    EXPECT_FALSE(atlas->Add(nullptr));
    EXPECT_TRUE(log_.Contains("\"1_order\" is already present"));

    EXPECT_EQ(atlas->SpriteCount(), 3);
    EXPECT_EQ(Names(*atlas), (std::vector<std::string>{"3_order", "1_order", "2_order"}));
    ASSERT_NE(atlas->GetSprite("1_order"), nullptr);
    EXPECT_EQ(atlas->GetSprite("1_order")->PixelRect(), (Rect{0, 0, 64, 64}))
        << "the first one stays";
    EXPECT_EQ(atlas->GetSprite("4_order"), nullptr);

    AtlasRegistry& reg = AtlasRegistry::Get();
    reg.Register(atlas);
    EXPECT_TRUE(reg.Has("HallLevel_DH"));
    EXPECT_EQ(reg.Load("HallLevel_DH"), atlas);
    EXPECT_EQ(reg.Load("HallLevel_XX"), nullptr);
    EXPECT_TRUE(log_.Contains("\"HallLevel_XX\" is not loaded"));

    // A new atlas under the same key replaces the old one.
    auto again = std::make_shared<SpriteAtlas>("HallLevel_DH");
    reg.Register(again);
    EXPECT_EQ(reg.Load("HallLevel_DH"), again);
}

TEST_F(SpriteAtlasTest, BuiltFromADescription) {
    auto atlas = SpriteAtlas::FromDescription("HallLevel_SY", R"({
        "texture": {"key": "sy_atlas", "width": 256, "height": 128},
        "pixelsPerUnit": 50,
        "sprites": [
            {"name": "b", "rect": [0, 0, 100, 50], "pivot": [0, 1]},
            {"name": "a", "rect": [100, 0, 100, 100], "pixelsPerUnit": 200},
            {"name": "no-rect"},
            {"rect": [0, 0, 10, 10]},
            {"name": "outside", "rect": [200, 0, 100, 10]},
            {"name": "flat", "rect": [0, 0, 0, 10]},
            {"name": "bad-pivot", "rect": [0, 60, 10, 10], "pivot": "centre"},
            {"name": "b", "rect": [0, 60, 10, 10]}
        ]})");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->Key(), "HallLevel_SY");
    // Entries are numbered from 0 in the log. Entry 4 is dropped because 200 + 100 runs past the
    // 256 px texture width, and entry 5 because its width is zero. Entry 6 is logged too but
    // stays, with its pivot falling back to the centre.
    EXPECT_EQ(Names(*atlas), (std::vector<std::string>{"b", "a", "bad-pivot"}));

    SpritePtr b = atlas->GetSprite("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetTexture()->key, "sy_atlas");
    EXPECT_EQ(b->GetTexture(), atlas->GetSprite("a")->GetTexture()) << "one shared texture";
    // 100 x 50 px at the atlas-wide 50 px per unit gives 2 x 1; "a" overrides that with 200, so
    // its 100 px make 0.5.
    EXPECT_EQ(b->Size(), (Vec2{2, 1}));
    EXPECT_EQ(b->Pivot(), (Vec2{0, 1}));
    EXPECT_EQ(atlas->GetSprite("a")->Size(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(atlas->GetSprite("bad-pivot")->Pivot(), (Vec2{0.5f, 0.5f}));
    for (const char* what : {"sprite 2:", "sprite 3:", "sprite 4:", "sprite 5:", "sprite 6:"})
        EXPECT_TRUE(log_.Contains(what)) << what;
}

TEST_F(SpriteAtlasTest, UnusableDescriptionsGiveNoAtlas) {
    for (const char* text : {"", "{", "[]", R"({"texture": {}})", R"({"sprites": []})",
                             R"({"texture": 3, "sprites": []})"}) {
        // Cleared for each text, so a message left by an earlier one cannot satisfy the check
        // below.
        log_.Clear();
        EXPECT_EQ(SpriteAtlas::FromDescription("x", text), nullptr) << text;
        EXPECT_TRUE(log_.Contains("sprite atlas \"x\"")) << text;
    }
    // An empty texture object and an empty sprite list are enough for a valid atlas; both keys
    // must be there with the right type.
    auto empty = SpriteAtlas::FromDescription("x", R"({"texture": {}, "sprites": []})");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->SpriteCount(), 0);
}

}  // namespace
