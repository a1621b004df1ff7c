// The configuration holder: table lookups, texts by id, fonts and the
// language switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Node;

// A table type that the configuration asset does not hold.
class Level_YYHS_SD : public BaseCFG {};

// Each test starts with a fresh node and a manager that has two fonts but no data assets. The test
// decides when the assets arrive: SetBoth for the usual pair, or the two setters one by one where
// their order or the first-one-counts rule is what it checks.
class CFGManangerTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        node_ = Node::Create("cfg");
        mgr_ = node_->AddComponent<CFGMananger>();
        // Fonts pair with languages by position: index 0 goes with 简体中文 and index 1 with 繁體中文 in
        // kFixtureTexts. The fallback tests need ids 3 and 5 to have no font, so adding entries
        // here would break them.
        mgr_->fonts = {"FontHans", "FontHant"};
    }
    void SetBoth() {
        // Texts go in before the configuration, because setting the configuration fills its rows
        // with the current language's names and needs a language to take them from.
        mgr_->SetWLocalizationDataAsset(
            cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts));
        mgr_->SetWCFGDataAsset(cfgtest::Parse<WCFGDataAsset>(cfgtest::kFixtureConfig));
        // Drops whatever the setup logged, so a later check for an empty log or an exact line
        // count sees only what the test itself caused.
        log_.Clear();
    }

    Node* node_ = nullptr;
    CFGMananger* mgr_ = nullptr;
};

TEST_F(CFGManangerTest, IsTheSceneSingleton) {
    EXPECT_EQ(CFGMananger::Instance(), mgr_);
}

TEST_F(CFGManangerTest, LookupsBeforeTheAssetsAreSetAnswerSafeDefaults) {
    EXPECT_EQ(mgr_->GetGameCFG<MapCFGDataAsset>(), nullptr);
    EXPECT_EQ(mgr_->GetLevelInfo("DH"), nullptr);
    EXPECT_EQ(mgr_->GetDynamicText(5).text, "");
    // Without texts a static id answers itself, while the dynamic id above answers an empty
    // string.
    EXPECT_EQ(mgr_->GetText("btn_ok").text, "btn_ok");
    // A range still gives one entry per id: 5..6 yields two empty strings, not an empty list.
    EXPECT_EQ(mgr_->GetDynamicTextFT(5, 6).texts, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(mgr_->GetLanguageDefine(), nullptr);
    mgr_->ChangeLanguage(1);
    // The switch to 1 is refused while there are no languages, so the id stays at its start value
    // 0.
    EXPECT_EQ(mgr_->GetNowLanguageID(), 0);
    EXPECT_GE(log_.Lines().size(), 5u) << "every refused lookup says why";
}

TEST_F(CFGManangerTest, GetGameCFGAnswersEachOfTheSixteenTablesAndNothingElse) {
    SetBoth();
    WCFGDataAsset* c = mgr_->CFG();
    // The comparisons are by address: each lookup must hand out the table inside the held asset. A
    // copy would pass a check on values, yet miss later language changes.
    EXPECT_EQ(mgr_->GetGameCFG<LevelInfos>(), &c->levelInfo);
    EXPECT_EQ(mgr_->GetGameCFG<CityCFGDataAsset>(), &c->cityCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<MapCFGDataAsset>(), &c->mapCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<RecruitCFGDataAsset_New>(), &c->recruitCfgDataAssetNew);
    EXPECT_EQ(mgr_->GetGameCFG<OrderCFGDataAsset>(), &c->orderCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<PurchasingCFGDataAsset>(), &c->purchasingCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<WareHourseCFGDataAsset>(), &c->hourseCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<SpecialtyCFGDataAsset>(), &c->specialtyCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<SouvenirCFGDataAsset>(), &c->souvenirCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<OrderProbabilityCFGDataAsset>(), &c->_orderProbabilityCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<OrderFlashProbabilityCFGDataAsset>(),
              &c->_orderFlashProbabilityCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<SignInCFGDataAsset>(), &c->signInCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<GoodFingerCFGDataAsset>(), &c->goodFingerCfgDataAsset);
    EXPECT_EQ(mgr_->GetGameCFG<TaskCFGDataAssset>(), &c->_taskCfgDataAssset);
    EXPECT_EQ(mgr_->GetGameCFG<TheaterCFGDataAsset>(), &c->theaterDataAssset);
    EXPECT_EQ(mgr_->GetGameCFG<DelegetCFGDataAsset>(), &c->delegetDataAssset);
    // Level_YYHS_SD derives from BaseCFG but no table in the asset has that type. BaseCFG itself
    // matches nothing either, so a table is found by its own type and not through its base.
    EXPECT_EQ(mgr_->GetGameCFG<Level_YYHS_SD>(), nullptr);
    EXPECT_EQ(mgr_->GetGameCFG<BaseCFG>(), nullptr);
    EXPECT_TRUE(log_.Lines().empty()) << "a table of another type is no error";
}

TEST_F(CFGManangerTest, SettingTheConfigWritesTheLanguageIntoItsRowsAndOnlyTheFirstCounts) {
    // The test keeps its own pointer to each asset, to compare addresses and to read the rows of
    // both after the second call.
    auto first = cfgtest::Parse<WCFGDataAsset>(cfgtest::kFixtureConfig);
    mgr_->SetWLocalizationDataAsset(cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts));
    mgr_->SetWCFGDataAsset(first);
    auto second = cfgtest::Parse<WCFGDataAsset>(cfgtest::kFixtureConfig);
    mgr_->SetWCFGDataAsset(second);
    EXPECT_EQ(mgr_->CFG(), first.get());
    const WCFGDataAsset& c = *first;
    // Names are matched by position: row 1 was parsed as "authored1" and now holds mapNameInfo[1].
    EXPECT_EQ(c.mapCfgDataAsset._mapCfgs[1]._mapName, "三亚");
    EXPECT_EQ(c.mapCfgDataAsset._mapCfgs[1]._mapProvinceName, "海南");
    EXPECT_EQ(c.specialtyCfgDataAsset._SpecialtyCfgs[0].specialtyName, "李广杏");
    EXPECT_EQ(c.specialtyCfgDataAsset._SpecialtyCfgs[0].specialtyDescription, "酸甜");
    const SouvenirCFG& s = c.souvenirCfgDataAsset._SouvenirCfgs[0];
    EXPECT_EQ(s.souvenirName, "明信片");
    EXPECT_EQ(s.souvenirDescription, "纸");
    EXPECT_EQ(s.souvenirTips, "完成");
    // The trigger info comes from the language too: the "z" in the configuration is replaced by
    // souTriggerTipsInfo[0], which is the string "0".
    EXPECT_EQ(s.triggerInfo, "0");
    EXPECT_EQ(first->_taskCfgDataAssset._taskCfgs[0].TaskDiscription(), "完成订单");
    EXPECT_EQ(c.theaterDataAssset.theaterCFGs[0].theaterName, "剧场");
    // The second asset was never touched.
    EXPECT_EQ(second->mapCfgDataAsset._mapCfgs[1]._mapName, "authored1");

    auto otherTexts = cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts);
    // The texts follow the same rule as the configuration: a second asset leaves the held one in
    // place.
    WLocalLizationAsset* held = mgr_->LocalizationData();
    mgr_->SetWLocalizationDataAsset(otherTexts);
    EXPECT_EQ(mgr_->LocalizationData(), held);
}

TEST_F(CFGManangerTest, DisplayListsShorterThanTheirTableLeaveTheRestAuthored) {
    mgr_->SetWLocalizationDataAsset(cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts));
    // One name now faces two map rows. The list must be cut before the configuration is set, since
    // that call writes the names. Row 0 then gets the only entry, row 1 keeps "authored1", and the
    // log names the list with both counts.
    mgr_->LocalizationData()->languages[0].cfgInfo.mapNameInfo = {"只有一个"};
    auto c = cfgtest::Parse<WCFGDataAsset>(cfgtest::kFixtureConfig);
    mgr_->SetWCFGDataAsset(c);
    EXPECT_EQ(c->mapCfgDataAsset._mapCfgs[0]._mapName, "只有一个");
    EXPECT_EQ(c->mapCfgDataAsset._mapCfgs[1]._mapName, "authored1");
    EXPECT_TRUE(log_.Contains("本地化配置数量不足，列表:mapNameInfo 数量:1 配置行数:2"));
}

TEST_F(CFGManangerTest, DynamicTextsComeWithTheLanguagesFontAndMissingOnesAreEmpty) {
    SetBoth();
    LocalizedText five = mgr_->GetDynamicText(5);
    EXPECT_EQ(five.text, "五");
    EXPECT_EQ(five.font, "FontHans");
    EXPECT_EQ(mgr_->GetCurrentLanguageFont(), "FontHans");

    EXPECT_EQ(mgr_->GetDynamicText(8).text, "");
    EXPECT_TRUE(log_.Contains("没有找到此动态文本ID,ID:8,语言名称:简体中文,请检查！"));
    log_.Clear();
    EXPECT_EQ(mgr_->GetDynamicText(9).text, "") << "an empty entry counts as missing";
    EXPECT_TRUE(log_.Contains("没有找到此动态文本ID,ID:9,语言名称:简体中文,请检查！"));

    const int ids[] = {7, 5, 8};
    // The overload for several ids keeps the order asked and one slot per id, so 7, 5, 8 gives 七,
    // 五 and an empty string for the missing 8. One font serves the whole batch.
    LocalizedTexts many = mgr_->GetDynamicText(ids);
    EXPECT_EQ(many.texts, (std::vector<std::string>{"七", "五", ""}));
    EXPECT_EQ(many.font, "FontHans");
}

TEST_F(CFGManangerTest, ConsecutiveTextsCountUpwardsFromTheStart) {
    SetBoth();
    struct Case {
        int start, end;
        std::vector<std::string> texts;
    };
    // The distance between the two ids sets the count and the start sets the first id. For 5 and 3
    // that is |3 - 5| + 1 = 3 texts, with ids 5, 6 and 7 instead of 5, 4, 3.
    const Case cases[] = {
        {30064, 30067, {"甲", "乙", "丙", "丁"}},
        {5, 3, {"五", "六", "七"}},  // below the start: still counted upwards
        {6, 6, {"六"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mgr_->GetDynamicTextFT(c.start, c.end).texts, c.texts)
            << c.start << ".." << c.end;
    }
    // The id list is a member that is refilled for each range. After the last case it holds just
    // 6, so nothing from the earlier ranges is left in it.
    EXPECT_EQ(mgr_->tempDynamicText, (std::vector<int>{6}));
    log_.Clear();
    // Counting 0..2147483647 inclusively gives 2147483648 ids, one more than a 32-bit int can
    // hold. The range is refused with an empty list and a log line instead of being built.
    EXPECT_TRUE(mgr_->GetDynamicTextFT(0, 2147483647).texts.empty());
    EXPECT_TRUE(log_.Contains("动态文本范围过大"));
}

TEST_F(CFGManangerTest, StaticTextsAnswerTheIdWhenMissingAndNameTheAskingObject) {
    SetBoth();
    EXPECT_EQ(mgr_->GetText("btn_ok").text, "确定");
    // The asking object is optional and serves the log only: its path is written after 位置：, and
    // the call without one further down must leave that part out.
    Node* asker = Node::Create("label", node_);
    LocalizedText missing = mgr_->GetText("no_such", asker);
    EXPECT_EQ(missing.text, "no_such");
    EXPECT_EQ(missing.font, "FontHans");
    EXPECT_TRUE(log_.Contains("没有找到此文本ID,ID:no_such,语言名称:简体中文,请检查！"));
    EXPECT_TRUE(log_.Contains("位置：" + asker->Path()));
    log_.Clear();
    EXPECT_EQ(mgr_->GetText("blank").text, "blank") << "an empty text counts as missing";
    EXPECT_FALSE(log_.Contains("位置："));
}

TEST_F(CFGManangerTest, LanguageSwitchChangesTextsFontAndTheRowsFeaturesHold) {
    SetBoth();
    // Taken before the switch on purpose. The pointer stays good only while the switch rewrites
    // names inside the existing rows; replacing the rows or resizing _mapCfgs would leave it
    // dangling.
    const MapCFG* held = &mgr_->GetGameCFG<MapCFGDataAsset>()->_mapCfgs[1];
    mgr_->ChangeLanguage(1);
    EXPECT_EQ(mgr_->GetNowLanguageID(), 1);
    EXPECT_EQ(mgr_->GetLanguageDefine()->languageName, "繁體中文");
    LocalizedText five = mgr_->GetDynamicText(5);
    EXPECT_EQ(five.text, "伍");
    EXPECT_EQ(five.font, "FontHant");
    EXPECT_EQ(mgr_->GetText("btn_ok").text, "確定");
    EXPECT_EQ(held->_mapName, "三亞") << "rows are shared, not copied";
    EXPECT_EQ(mgr_->GetGameCFG<TaskCFGDataAssset>()->_taskCfgs[0].TaskDiscription(), "完成訂單");

    log_.Clear();
    // Asking for the language already in use logs exactly one line and changes nothing, so the
    // rows are not reported on again.
    mgr_->ChangeLanguage(1);
    EXPECT_TRUE(log_.Contains("语言相同，语言ID:1不做切换！"));
    EXPECT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(mgr_->GetDynamicText(5).text, "伍");

    // An unknown language falls back to the first, with its font.
    log_.Clear();
    // Index 5 lies beyond both the two languages and the two fonts, so each logs its own line. The
    // fallback is a full switch to language 0: id, texts, font and the row held since the start
    // all change back.
    mgr_->ChangeLanguage(5);
    EXPECT_TRUE(log_.Contains("没有找到对应的语言ID:5使用默认语言"));
    EXPECT_TRUE(log_.Contains("没有找到对应语言的字体设置请配置 语言ID:5"));
    EXPECT_EQ(mgr_->GetNowLanguageID(), 0);
    EXPECT_EQ(mgr_->GetDynamicText(5).text, "五");
    EXPECT_EQ(mgr_->GetCurrentLanguageFont(), "FontHans");
    EXPECT_EQ(held->_mapName, "三亚");
}

TEST_F(CFGManangerTest, AStartLanguageBeyondTheAssetFallsBackToTheFirst) {
    // The start language is set before the texts arrive, because it is checked while they are
    // being set. With two languages and two fonts, 3 is out of range for both, and the id itself
    // is reset to 0.
    mgr_->nowLanguage = 3;
    mgr_->SetWLocalizationDataAsset(cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts));
    EXPECT_TRUE(log_.Contains("没有找到对应语言的字体设置请配置 语言ID:3"));
    EXPECT_TRUE(log_.Contains("没有找到对应的语言配置 请检查！语言ID:3  使用默认语言 ID:0 ！"));
    EXPECT_EQ(mgr_->GetNowLanguageID(), 0);
    EXPECT_EQ(mgr_->GetDynamicText(5).text, "五");
    EXPECT_EQ(mgr_->GetCurrentLanguageFont(), "FontHans");
}

TEST_F(CFGManangerTest, LevelRowsAreFoundByTheScenesConfigurationName) {
    SetBoth();
    LevelInfoCFG* dh = mgr_->GetLevelInfo("DH");
    ASSERT_NE(dh, nullptr);
    EXPECT_EQ(dh->levelName, "敦煌");
    // The answer is a row index with -1 for none, so 0 means found and must not be read as false.
    EXPECT_EQ(mgr_->CFG()->JudgeIsExitLevelInfo("敦煌"), 0);
    EXPECT_EQ(mgr_->CFG()->JudgeIsExitLevelInfo("三亚"), -1);

    // "SY" answers null because the fixture has a level row for the first city only. That differs
    // from "XYZ" below, which is taken for the first city and therefore gets the row of "DH".
    EXPECT_EQ(mgr_->GetLevelInfo("SY"), nullptr);
    EXPECT_TRUE(log_.Contains("为找到关卡配置，关卡ID为：SY"));
    // An unknown scene is taken for the first city, after the city table's error.
    log_.Clear();
    EXPECT_EQ(mgr_->GetLevelInfo("XYZ"), dh);
    EXPECT_FALSE(log_.Lines().empty());
}

TEST_F(CFGManangerTest, SetDynamicTextPutsTextAndFontOnAUiText) {
    SetBoth();
    auto* text = Node::Create("t", node_)->AddComponent<engine::Text>();
    mgr_->SetDynamicText(text, 6);
    EXPECT_EQ(text->GetText(), "六");
    EXPECT_EQ(text->FontName(), "FontHans");
    // A null target is logged and otherwise ignored, so the call returns normally.
    mgr_->SetDynamicText(nullptr, 6);
    EXPECT_FALSE(log_.Lines().empty());
}

TEST_F(CFGManangerTest, CloneIsADeepCopyOfTheSameType) {
    SetBoth();
    MapCFGDataAsset* maps = mgr_->GetGameCFG<MapCFGDataAsset>();
    // The template argument has to name the table's real type. The same table asked for as
    // CityCFGDataAsset at the end gives null instead of a converted copy.
    std::shared_ptr<MapCFGDataAsset> copy = maps->Clone<MapCFGDataAsset>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(engine::ToJson(*copy), engine::ToJson(*maps));
    // Equal JSON alone would also hold for two tables sharing their rows. Writing to the copy and
    // reading the source shows that they do not.
    copy->_mapCfgs[0]._mapName = "changed";
    EXPECT_EQ(maps->_mapCfgs[0]._mapName, "敦煌");
    EXPECT_EQ(maps->Clone<CityCFGDataAsset>(), nullptr);
}

}  // namespace
