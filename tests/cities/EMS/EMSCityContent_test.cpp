// Emei's authored level row, texts and scene, read from the real content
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

constexpr int kCity = 2;
// The bead ring and the Buddha light have no giver.
const std::set<int> kPlaceSlots = {0, 8};

TEST(EMSCityContent, TheRowTheTextsAndTheSceneAgree) {
    auto cfg = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
    auto texts = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    const LevelInfoCFG& row = cfg->levelInfo.levels.at(kCity);
    ASSERT_EQ(row.atConfig.size(), 15u);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(row.atConfig[slot].isHaveTrigger, kPlaceSlots.count(slot) == 0) << slot;
    ASSERT_FALSE(texts->languages.empty());
    for (const LanguageDefine& lang : texts->languages) {
        for (int id = 200; id <= 220; ++id) {
            const std::string* t = lang.dynamicTextDic.Find(id);
            EXPECT_TRUE(t && !t->empty()) << lang.languageName << " " << id;
        }
        // The item names run on past the first fifteen.
        EXPECT_TRUE(lang.dynamicTextDic.Find(4200 + 15)) << lang.languageName;
        EXPECT_EQ(lang.passLevelLanguage.at(kCity).atLanguageInfo.ATinfos.size(), 15u);
    }

    const std::map<int, std::string> want = {
        {0, "AT_IssueTask_FJQB_EMS"}, {1, "AT_IssueTask_HGQ_EMS"}, {2, "AT_IssueTask_PAF_EMS"},
        {3, "AT_IssueTask_LHD_EMS"},  {4, "AT_IssueTask_XMM_EMS"}, {5, "AT_IssueTask_CZTH_EMS"},
        {6, "AT_IssueTask_XJJZ_EMS"}, {7, "AT_IssueTask_JGJ_EMS"}, {8, "AT_BaseTask_SFPX_EMS"},
        {9, "AT_IssueTask_CBFX_EMS"}, {10, "AT_IssueTask"},        {11, "AT_IssueTask"},
        {12, "AT_IssueTask"},         {13, "AT_IssueTask"},        {14, "AT_IssueTask_ZQY_EMS"}};
    EXPECT_EQ(citycontent::SceneTaskTypes("EMS"), want);
}

}  // namespace
