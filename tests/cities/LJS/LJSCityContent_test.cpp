// Laojun mountain's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

// Slots without a giver: the light beams and the lucky cloud.
const std::set<int> kPlaceSlots = {9, 14};

TEST(LJSCityContent, TheRowTheTextsAndTheSceneAgree) {
    auto cfg = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
    auto texts = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    const LevelInfoCFG& row = cfg->levelInfo.levels.at(3);
    ASSERT_EQ(row.atConfig.size(), 15u);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(row.atConfig[slot].isHaveTrigger, kPlaceSlots.count(slot) == 0) << slot;
    for (const LanguageDefine& lang : texts->languages) {
        for (int id = 305; id <= 308; ++id) {
            const std::string* t = lang.dynamicTextDic.Find(id);
            EXPECT_TRUE(t && !t->empty()) << lang.languageName << " " << id;
        }
        EXPECT_TRUE(lang.dynamicTextDic.Find(4300)) << "item names from 4300";
        EXPECT_EQ(lang.passLevelLanguage.at(3).atLanguageInfo.ATinfos.size(), 15u);
    }

    std::map<int, std::string> want;
    for (int slot = 0; slot < 15; ++slot) want[slot] = "AT_IssueTask";
    want[1] = "AT_IssueTask_TXS_LJS";
    want[2] = "AT_IssueTask_HH_LJS";
    want[3] = "AT_IssueTask_MHY_LJS";
    want[6] = "AT_IssueTask_NGG_LJS";
    want[8] = "AT_IssueTask_MDC_LJS";
    want[9] = "AT_TaskBase";
    want[10] = "AT_IssueTask_FC_LJS";
    want[11] = "AT_IssueTask_BX_LJS";
    want[13] = "AT_IssueTask_TSC_LJS";
    want[14] = "AT_TaskBase_QCXY_LJS";
    EXPECT_EQ(citycontent::SceneTaskTypes("LJS"), want);
}

}  // namespace
