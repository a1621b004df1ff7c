// The language asset's own lookups, and a language switch over the real
// content.
#include <gtest/gtest.h>

#include <string>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/core/Node.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(LocalizationTest, ALanguageIdBeyondTheAssetFallsBackToTheFirst) {
    auto a = cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts);
    qvtest::LogCapture log;
    // Written straight into the field, past ChangeLanguage, as a bad stored id would be. The
    // getter must both fall back to language 0 and correct the field.
    a->nowLanguage = 7;
    EXPECT_EQ(a->GetCurrentLanguage(), &a->languages[0]);
    EXPECT_EQ(a->nowLanguage, 0);
    EXPECT_TRUE(log.Contains("没有找到对应的语言配置 请检查！语言ID:7  使用默认语言 ID:0 ！"));

    EXPECT_TRUE(a->ChangeLanguage(1));
    EXPECT_EQ(a->nowLanguage, 1);
    // A refused id is not a no-op: the call returns false and the language still moves from 1 to
    // 0.
    EXPECT_FALSE(a->ChangeLanguage(5));
    EXPECT_EQ(a->nowLanguage, 0);
    EXPECT_FALSE(a->ChangeLanguage(-1));
    EXPECT_TRUE(log.Contains("没有找到对应的语言ID:-1使用默认语言"));
}

TEST(LocalizationTest, InitKeepsTheFontWhenNoneIsGiven) {
    auto a = cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts);
    a->InitAndSetLanguage(1, "Serif");
    EXPECT_EQ(a->nowLanguage, 1);
    EXPECT_EQ(a->GetCurrentFont(), "Serif");
    a->InitAndSetLanguage(0, "");
    EXPECT_EQ(a->nowLanguage, 0);
    // The font is kept by the asset across the language change, and the texts it hands out carry
    // it too.
    EXPECT_EQ(a->GetCurrentFont(), "Serif");
    EXPECT_EQ(a->GetDynamicText(5).font, "Serif");
}

TEST(LocalizationTest, LevelRecordsAndChatLinesFallBackWithTheirErrors) {
    auto a = cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts);
    qvtest::LogCapture log;
    LanguageDefine* hans = a->GetCurrentLanguage();
    PassLevelLanguage* dh = hans->GetNowLevelConfig(0);
    ASSERT_NE(dh, nullptr);
    EXPECT_EQ(dh->GetChatStr("authored", 3), "你好");
    EXPECT_EQ(dh->GetChatStr("authored", 4), "authored");
    EXPECT_TRUE(log.Contains("未找到本地化配置 ID:4"));
    // An unknown level gives a null record, unlike a chat line, so callers have to check the
    // pointer before use.
    EXPECT_EQ(hans->GetNowLevelConfig(9), nullptr);
    EXPECT_TRUE(log.Contains("获取关卡本地化信息失败，未找到关卡配置信息，关卡ID：9"));
}

// Only the language itself is null here; the text lookups still return usable values.
TEST(LocalizationTest, AnAssetWithoutLanguagesAnswersDefaults) {
    WLocalLizationAsset empty;
    qvtest::LogCapture log;
    EXPECT_EQ(empty.GetCurrentLanguage(), nullptr);
    EXPECT_EQ(empty.GetDynamicText(10000).text, "");
    EXPECT_EQ(empty.GetTextInfo("id", nullptr).text, "id");
    const int ids[] = {1, 2};
    // One result per requested id even when none is found, so callers can index the texts by the
    // position of the id.
    EXPECT_EQ(empty.GetDynamicText(ids).texts.size(), 2u);
    EXPECT_FALSE(log.Lines().empty());
}

// Gives the tests over the real content an engine and a captured log.
class LocalizationContentTest : public qvtest::EngineTest {};

TEST_F(LocalizationContentTest, SwitchingTheRealContentToTraditionalChangesEveryText) {
    auto* mgr = engine::Node::Create("cfg")->AddComponent<CFGMananger>();
    mgr->fonts = {"WenQuanYi Micro Hei", "WenQuanYi Micro Hei"};
    mgr->SetWLocalizationDataAsset(cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData"));
    mgr->SetWCFGDataAsset(cfgtest::LoadConfig<WCFGDataAsset>("DataConfig"));
    ASSERT_NE(mgr->CFG(), nullptr);

    // References into the live tables, not copies: the switch rewrites these same rows, which is
    // how harbin shows the new name without another lookup.
    const MapCFG& harbin = mgr->GetGameCFG<MapCFGDataAsset>()->_mapCfgs[5];
    const SpecialtyCFG& apricot = mgr->GetGameCFG<SpecialtyCFGDataAsset>()->_SpecialtyCfgs[0];
    EXPECT_EQ(harbin._mapName, "哈尔滨");
    // Copied, because the switch overwrites the texts they are compared with.
    std::string tip = mgr->GetDynamicText(10000).text;
    std::string apricotName = apricot.specialtyName;
    ASSERT_FALSE(tip.empty());

    // Drops what loading the content logged, so the empty log below speaks for the switch alone.
    log_.Clear();
    mgr->ChangeLanguage(1);
    EXPECT_TRUE(log_.Lines().empty()) << "every list covers its table";
    EXPECT_EQ(harbin._mapName, "哈爾濱");
    EXPECT_EQ(harbin._mapProvinceName, "黑龍江");
    EXPECT_NE(mgr->GetDynamicText(10000).text, tip);
    EXPECT_NE(apricot.specialtyName, apricotName);
    for (int id = 10000; id <= 10008; ++id) EXPECT_FALSE(mgr->GetDynamicText(id).text.empty());

    // Switching back must restore the first texts, so the rewrite of the rows loses nothing.
    mgr->ChangeLanguage(0);
    EXPECT_EQ(mgr->GetDynamicText(10000).text, tip);
    EXPECT_EQ(harbin._mapName, "哈尔滨");
}

}  // namespace
