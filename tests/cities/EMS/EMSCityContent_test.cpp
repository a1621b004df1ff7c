// Emei's authored level row, texts and scene, read from the real content
// files: the task classes of the scene, the configuration row and the texts
// their code asks for must agree.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

constexpr int kCity = 2;
constexpr int kLightSlot = 8;  // the only slot without a giver

TEST(EMSCityContent, TheRowTheTextsAndTheSceneAgree) {
    auto cfg = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
    auto texts = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    const LevelInfoCFG& row = cfg->levelInfo.levels.at(kCity);
    ASSERT_EQ(row.atConfig.size(), 15u);
    for (int slot = 0; slot < 15; ++slot)
        EXPECT_EQ(row.atConfig[slot].isHaveTrigger, slot != kLightSlot) << slot;
    ASSERT_FALSE(texts->languages.empty());
    for (const LanguageDefine& lang : texts->languages) {
        for (int id = 202; id <= 206; ++id) {
            const std::string* t = lang.dynamicTextDic.Find(id);
            EXPECT_TRUE(t && !t->empty()) << lang.languageName << " " << id;
        }
        // The item names run on past the first fifteen.
        EXPECT_TRUE(lang.dynamicTextDic.Find(4200 + 15)) << lang.languageName;
        EXPECT_EQ(lang.passLevelLanguage.at(kCity).atLanguageInfo.ATinfos.size(), 15u);
    }

    const std::map<int, std::string> tasks = citycontent::SceneTaskTypes("EMS");
    EXPECT_EQ(tasks.size(), 15u) << "every slot has its task object";
    const std::map<int, std::string> own = {{1, "AT_IssueTask_HGQ_EMS"},
                                            {7, "AT_IssueTask_JGJ_EMS"},
                                            {8, "AT_BaseTask_SFPX_EMS"},
                                            {9, "AT_IssueTask_CBFX_EMS"}};
    for (const auto& [slot, type] : own) {
        auto it = tasks.find(slot);
        ASSERT_NE(it, tasks.end()) << slot;
        EXPECT_EQ(it->second, type) << slot;
    }
}

}  // namespace
