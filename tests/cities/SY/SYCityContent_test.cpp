// Sanya's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

// Slots whose row must have isHaveTrigger false; the other thirteen must have it true.
const std::set<int> kPlaceSlots = {7, 14};

TEST(SYCityContent, TheRowTheTextsAndTheSceneAgree) {
    auto cfg = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
    auto texts = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    // Level 1 is the same city id that the scene fixture passes for SY.
    const LevelInfoCFG& row = cfg->levelInfo.levels.at(1);
    ASSERT_EQ(row.atConfig.size(), 15u);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(row.atConfig[slot].isHaveTrigger, kPlaceSlots.count(slot) == 0) << slot;
    for (const LanguageDefine& lang : texts->languages) {
        // Every language needs all nineteen texts from 100 to 118, and none may be empty. For 4100
        // the entry only has to exist.
        for (int id = 100; id <= 118; ++id) {
            const std::string* t = lang.dynamicTextDic.Find(id);
            EXPECT_TRUE(t && !t->empty()) << lang.languageName << " " << id;
        }
        EXPECT_TRUE(lang.dynamicTextDic.Find(4100)) << "item names from 4100";
        EXPECT_EQ(lang.passLevelLanguage.at(1).atLanguageInfo.ATinfos.size(), 15u);
    }

    // Keyed by slot and compared as a whole map, so a missing slot, an extra one or a changed
    // class all fail. Slots 5, 9, 10 and 12 use the shared AT_IssueTask; a slot that gets its own
    // class must be changed here too.
    const std::map<int, std::string> want = {
        {0, "AT_Task_0_SJJB_SY"},   {1, "AT_Task_1_HHLFZ_SY"},
        {2, "AT_Task_2_ZZXL_SY"},   {3, "AT_Task_3_HDSC_SY"},
        {4, "AT_Task_4_LJ_Sy"},     {5, "AT_IssueTask"},
        {6, "AT_Task_16Tigger_SY"}, {7, "AT_Task_7DPL_SY"},
        {8, "AT_Task_8Castle_SY"},  {9, "AT_IssueTask"},
        {10, "AT_IssueTask"},       {11, "AT_Task_11BangZiGu_SY"},
        {12, "AT_IssueTask"},       {13, "AT_Task_13YuJingPing_SY"},
        {14, "AT_Task_14Bolt_SY"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("SY"), want);
}

}  // namespace
