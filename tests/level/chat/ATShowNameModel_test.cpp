/*
 * Plays the floating name label in a loaded city scene and checks its text with chat localization
 * on and off, then its rise, its fade and its return to the pool.
 */
#include "level/chat/ATShowNameModel.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

using engine::Vec3;

class ATShowNameModelTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
        auto asset = std::make_shared<WLocalLizationAsset>();
        asset->languages.resize(1);
        // One language with one entry: id 30001 finds a text, while -1 finds none and gets the
        // fixed prompt instead.
        asset->languages[0].dynamicTextDic.Set(30001, "铃铛");
        engine::Node::Create("CFG")->AddComponent<CFGMananger>()->SetWLocalizationDataAsset(asset);
    }
    ATShowNameModel* Take() { return level_->GetNameModel(false); }
};

TEST_F(ATShowNameModelTest, LabelTextFollowsTheLevelsChatLocalization) {
    struct Case {
        bool localized;
        int id;
        std::string expected;
    };
    for (const Case& c : {Case{true, 30001, "铃铛+1"}, Case{true, -1, "请设置本地化名称！"},
                          Case{false, 30001, "bell+1"}}) {
        level_->isChatUseLocalizationData = c.localized;
        ATShowNameModel* label = Take();
        ASSERT_NE(label, nullptr);
        label->Play("bell", c.id, {1, 2, 0}, engine::Color{1, 0, 0, 1});
        EXPECT_EQ(label->text->GetText(), c.expected);
        // Outlasts the label's run, which is over by 0.55 s, so the next case starts with no label
        // still in flight.
        StepSeconds(0.6);
    }
    EXPECT_TRUE(log_.Contains("请设置成就找到物品提示本地化 物品名称：bell"));
}

TEST_F(ATShowNameModelTest, RisesFadesAndGoesBack) {
    ATShowNameModel* label = Take();
    label->Play("bell", 30001, {1, 2, 0}, engine::Color{1, 0, 0, 1});
    engine::Text* txt = label->text.Get();
    EXPECT_EQ(label->GetNode()->Position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(txt->GetColor(), (engine::Color{1, 0, 0, 1}));
    StepSeconds(0.45);
    // The height is read from the text's local position, because it is the text that rises inside
    // the label; by 0.45 s the fade has begun as well.
    EXPECT_NEAR(txt->GetNode()->LocalPosition().y, 0.4f, 1e-4);
    EXPECT_LT(txt->Alpha(), 1);
    StepSeconds(0.1);
    EXPECT_FALSE(label->GetNode()->ActiveSelf());
    EXPECT_EQ(FreeCount("ATShowNameModel"), 1u);
}

}  // namespace
