/*
 * Checks that ids given to SrpiteLoadAsyncExtension end up as the right sprite on an image, loaded
 * through AssetLoader from a city's hall atlas. The fixture writes small atlases first; each test
 * then makes images, starts the loads and steps frames until they finish. Two caches are observed
 * along the way, AssetLoader's atlas handles and the extension's own sprite table.
 */
#include "foundation/SrpiteLoadAsyncExtension.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

// Hall atlases of cities 1 and 3 holding one sprite each.
class SrpiteLoadAsyncExtensionTest : public startuptest::StartupTest {
protected:
    // Cities 3 and 1 get one sprite each and city 0 gets none, which the test for missing content
    // relies on.
    void BeforeCatalog() override {
        Atlas(LevelNameDic::GetCityShortName4ID(3), "2_m_160");
        Atlas(LevelNameDic::GetCityShortName4ID(1), "7_t_160");
    }
    // Writes the atlas description and its texture as a pair. The single 8 by 8 sprite fits inside
    // the 16 by 16 picture.
    void Atlas(const std::string& code, const std::string& sprite) {
        Put("atlases/HallLevel_" + code + ".json", R"({"texture": "HallLevel_)" + code +
                                                       R"(_tex.png", "sprites": [{"name": ")" +
                                                       sprite + R"(", "rect": [0, 0, 8, 8]}]})");
        Put("atlases/HallLevel_" + code + "_tex.png", qvtest::Png(16, 16));
    }
    engine::Image* NewImage() {
        return engine::Node::Create("Icon")->AddComponent<engine::Image>();
    }
    // Use this only where a sprite is expected: an image whose sprite is missing never changes, so
    // the wait would run to its limit and return false.
    bool Settled(engine::Image* img) {
        return StepUntil([img] { return img->OverrideSprite() != nullptr; }, 500);
    }
};

TEST_F(SrpiteLoadAsyncExtensionTest, IdsPickTheCityAtlasAndTheSpriteByNamingRule) {
    engine::Image* souvenir = NewImage();
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(souvenir, 47);  // city 3, souvenir 2
    engine::Image* specialty = NewImage();
    SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(specialty, 15);  // city 1, product 7
    ASSERT_TRUE(Settled(souvenir));
    ASSERT_TRUE(Settled(specialty));
    // The sprite name starts with the item's number within its city, followed by _m_160 for a
    // souvenir or _t_160 for a specialty.
    EXPECT_EQ(souvenir->OverrideSprite()->Name(), "2_m_160");
    EXPECT_EQ(specialty->OverrideSprite()->Name(), "7_t_160");
    EXPECT_FALSE(souvenir->GetSprite());  // only the override changes
    const std::string city3 = "HallLevel_" + LevelNameDic::GetCityShortName4ID(3);
    EXPECT_TRUE(AssetLoader::_cacheHandles().count(city3));
}

TEST_F(SrpiteLoadAsyncExtensionTest, ImagesAskingForTheSameSpriteShareOneCacheEntry) {
    engine::Image* a = NewImage();
    engine::Image* b = NewImage();
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(a, 47);
    // The first load has to finish before the second begins, so the second request meets a filled
    // cache. Equal pointers then show that the sprite was shared and not made twice.
    ASSERT_TRUE(Settled(a));
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(b, 47);
    ASSERT_TRUE(Settled(b));
    EXPECT_EQ(a->OverrideSprite(), b->OverrideSprite());
    EXPECT_EQ(SrpiteLoadAsyncExtension::_dic_AllSprites().size(), 1u);
}

TEST_F(SrpiteLoadAsyncExtensionTest, AMissingSpriteOrAtlasLeavesTheImageAsItWas) {
    engine::Image* head = NewImage();
    SrpiteLoadAsyncExtension::SetTaskHeadSpriteAsync(head, 47);  // no "2_tx" in the atlas
    engine::Image* noAtlas = NewImage();
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(noAtlas, 0);  // no atlas for city 0
    engine::Image* dead = NewImage();
    SrpiteLoadAsyncExtension::SetSouvenirSpriteAsync(dead, 47);
    // The image goes away right after its request, with no frame in between. Nothing is asserted
    // about it; the later frames must simply run without touching the destroyed image.
    engine::DestroyImmediate(dead->GetNode());
    // These images never get a sprite, so the wait watches the atlas handles instead. The two
    // extra frames leave time for work that follows a finished load.
    ASSERT_TRUE(StepUntil([] {
        for (const auto& [key, h] : AssetLoader::_cacheHandles())
            if (!h->IsDone()) return false;
        return true;
    }));
    StepFrames(2);
    EXPECT_FALSE(head->OverrideSprite());
    EXPECT_FALSE(noAtlas->OverrideSprite());
    // The key is the atlas name and the sprite name joined without a separator. A sprite that was
    // not found gets an entry too.
    EXPECT_EQ(SrpiteLoadAsyncExtension::_dic_AllSprites().count(
                  "HallLevel_" + LevelNameDic::GetCityShortName4ID(3) + "2_tx"),
              1u);  // none is cached
}

}  // namespace
