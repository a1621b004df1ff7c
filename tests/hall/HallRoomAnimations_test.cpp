// The hall's small animation and picture components.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/UiSkeletonPlayer.h"
#include "engine/render/AtlasRegistry.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/UiRect.h"
#include "hall/room/HallRoomAni.h"
#include "hall/room/HallRoomMarroAniService.h"
#include "hall/room/HallRoomSpriteFactory.h"
#include "hall/room/IconPosInfoService.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

// The second argument is null, which is enough here because the tests look at a sprite's name or
// compare pointers.
engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{0, 0, 8, 8});
}

// Every test hangs its components on scene_, a node created anew in SetUp, so no component state
// passes from one test to the next.
class HallAnimationsTest : public platformtest::PlatformTest {
protected:
    engine::Node* scene_ = nullptr;
    void SetUp() override {
        PlatformTest::SetUp();
        scene_ = engine::Node::Create("Hall");
    }
};

TEST_F(HallAnimationsTest, ACharacterPlaysAndStandsStillInTurn) {
    auto* service = scene_->AddComponent<HallRoomMarroAniService>();
    engine::UiSkeletonPlayer* walker =
        engine::Node::Create("Walker", scene_)->AddComponent<engine::UiSkeletonPlayer>();
    engine::UiSkeletonPlayer* sitter =
        engine::Node::Create("Sitter", scene_)->AddComponent<engine::UiSkeletonPlayer>();
    sitter->SetTimeScale(2);  // neither 0 nor 1: left alone
    // Two listed: the service drives what the scene lists.
    service->skeletonGraphics = {walker, sitter};
    // Times pair with skeletonGraphics by index: 3 s for the walker, 1 s for the sitter. The
    // sitter's second runs out several times below, yet its scale stays 2.
    service->personAniTime = {3, 1};
    StepFrames(1);

    // Running total against the 3 s period: 2.9 s still plays, 3.1 s stands, 5.9 s still stands,
    // 6.1 s plays again.
    StepSeconds(2.9);
    EXPECT_EQ(walker->TimeScale(), 1);
    StepSeconds(0.2);
    EXPECT_EQ(walker->TimeScale(), 0) << "stands still after 3 s";
    StepSeconds(2.8);
    EXPECT_EQ(walker->TimeScale(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(walker->TimeScale(), 1) << "plays again after 3 s";
    EXPECT_EQ(sitter->TimeScale(), 2);
}

TEST_F(HallAnimationsTest, HeadsAreCachedOnceFoundAndCityPicturesFallBackToTheFirst) {
    auto heads = std::make_shared<engine::SpriteAtlas>("HallHeads");
    // The number is part of the name, not a position: the atlas holds two sprites, yet asking for
    // head 3 succeeds because "3_order" exists.
    heads->Add(MakeSprite("0_order"));
    heads->Add(MakeSprite("3_order"));
    engine::AtlasRegistry::Get().Register(heads);
    auto theater = std::make_shared<engine::SpriteAtlas>("HallTheater");
    theater->Add(MakeSprite("stage"));
    engine::AtlasRegistry::Get().Register(theater);

    auto* f = scene_->AddComponent<HallRoomSpriteFactory>();
    f->_orderHeadAltas = "HallHeads";
    f->_TheaterAtlas = "HallTheater";
    EXPECT_EQ(f->GetOrderHeadSpritesCount(), 2);
    engine::SpritePtr three = f->GetOrderHeadSprite(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Name(), "3_order");
    EXPECT_EQ(f->GetOrderHeadSprite(5), nullptr);
    EXPECT_EQ(f->_dic_AllSprites.count("5_order"), 0u) << "a miss is not cached";
    // With an empty atlas in place, the same pointer for head 3 can come only from
    // _dic_AllSprites.
    f->orderHeadAtlas = std::make_shared<engine::SpriteAtlas>("Empty");
    EXPECT_EQ(f->GetOrderHeadSprite(3), three) << "served from the cache";
    EXPECT_TRUE(f->GetTheaterSprite("stage"));
    EXPECT_EQ(f->GetTheaterSprite("none"), nullptr);

    EXPECT_EQ(f->GetCityBg(0), nullptr) << "no pictures";
    // Valid indexes are now 0 and 1. Both 2, one past the end, and -1 give city0; with the list
    // empty the result was null.
    f->_cityBigSprites = {MakeSprite("city0"), MakeSprite("city1")};
    EXPECT_EQ(f->GetCityBg(1)->Name(), "city1");
    EXPECT_EQ(f->GetCityBg(2)->Name(), "city0");
    EXPECT_EQ(f->GetCityBg(-1)->Name(), "city0");
}

TEST_F(HallAnimationsTest, TopIconsTakeTheVipLayoutAFlashAfterTheAd) {
    auto* icons = scene_->AddComponent<IconPosInfoService>();
    engine::Node* a = engine::Node::Create("A", scene_);
    engine::Node* b = engine::Node::Create("B", scene_);
    engine::UiRect* ra = a->AddComponent<engine::UiRect>();
    engine::UiRect* rb = b->AddComponent<engine::UiRect>();
    icons->rect_Objects = {ra, rb};
    ra->SetAnchoredPosition({10, 1});
    rb->SetAnchoredPosition({20, 2});
    // Both setters record where the rects stand at the time of the call, so the rects are moved
    // between the two calls.
    icons->SetNormalPos();
    ra->SetAnchoredPosition({-10, 5});
    rb->SetAnchoredPosition({-20, 6});
    icons->SetVIP();
    icons->rect_AnChorPostion_VIP.pop_back();  // a short layout leaves the rest

    // The rects still stand at their VIP positions and becameVIP is not set yet, so finding them
    // at (10, 1) and (20, 2) proves that Init moved them.
    icons->Init();
    EXPECT_EQ(ra->AnchoredPosition(), (engine::Vec2{10, 1}));
    EXPECT_EQ(rb->AnchoredPosition(), (engine::Vec2{20, 2}));

    data_->localSaveStruct.vipDataAsset.becameVIP = true;
    icons->Flash();
    // Flash acts late: 0.1 s after the call the normal layout still shows, and by 0.2 s the VIP
    // one is in place for the icon that has an entry.
    StepSeconds(0.1);
    EXPECT_EQ(ra->AnchoredPosition(), (engine::Vec2{10, 1}));
    StepSeconds(0.1);
    EXPECT_EQ(ra->AnchoredPosition(), (engine::Vec2{-10, 5}));
    EXPECT_EQ(rb->AnchoredPosition(), (engine::Vec2{20, 2}));
}

TEST_F(HallAnimationsTest, TheTwoAreaSlideMovesBothAreasAndCallsBack) {
    engine::Node* canvas = engine::Node::Create("Canvas", scene_);
    engine::UiRect* c = canvas->AddComponent<engine::UiRect>();
    // The width of 800 is the slide distance, so an area that is off screen has offsets of -800 or
    // 800.
    c->SetSizeDelta({800, 400});
    auto area = [canvas](const char* name) {
        engine::UiRect* r = engine::Node::Create(name, canvas)->AddComponent<engine::UiRect>();
        // Full anchors with no size delta make both offsets 0 when an area fills the canvas. A
        // slide then shifts OffsetMin.x and OffsetMax.x by the same amount, which keeps the width.
        r->SetAnchors({0, 0}, {1, 1});
        r->SetSizeDelta({0, 0});
        return r;
    };
    engine::UiRect* map = area("Map");
    engine::UiRect* economic = area("Economic");
    auto* ani = scene_->AddComponent<HallRoomAni>();
    ani->_HallcavasRectTransform = c;
    ani->_chooseLevlesArea = map;
    ani->_economicArea = economic;
    ani->_time = 0.4f;
    ani->Bron();
    EXPECT_TRUE(log_.Contains("800"));
    EXPECT_FLOAT_EQ(map->OffsetMin().x, -800);

    int done = 0;
    ani->PlayBack([&done] { ++done; });
    // This is half of the 0.4 s slide, so the first callback has not run yet. If the replaced
    // slide still finished, done would end at 11 instead of 10.
    StepSeconds(0.2);
    ani->PlayShow([&done] { done += 10; });  // the back slide stops here
    StepSeconds(0.5);
    EXPECT_EQ(done, 10);
    EXPECT_FLOAT_EQ(map->OffsetMin().x, -800);
    EXPECT_FLOAT_EQ(map->OffsetMax().x, -800);
    EXPECT_FLOAT_EQ(economic->OffsetMin().x, 0);

    // PlayBack also works without a callback. No time is stepped before the checks, so the right
    // edges hold their end values as soon as it returns.
    ani->PlayBack();
    EXPECT_FLOAT_EQ(map->OffsetMax().x, 0);
    EXPECT_FLOAT_EQ(economic->OffsetMax().x, 800);
}

}  // namespace
