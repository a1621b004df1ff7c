// The first city's authored level row, texts and scene, read from the real
// content files: the task classes of the scene, the configuration row and
// the texts their code asks for must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/json/JsonValue.h"
#include "tests/data/CFGTestContent.h"
#include "tests/support/data/CitySceneTasks.h"

namespace {

// Slots handed out by a giver; the others are taken when their souvenir is.
const std::set<int> kGiverSlots = {0, 1, 3, 4, 6, 7, 8, 9, 11, 13};

// The tests only read the content, so both assets are loaded once for the whole suite and shared.
class DHCityContentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cfg_ = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
        texts_ = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    }
    // Static members would otherwise keep the assets until the program ends.
    static void TearDownTestSuite() {
        cfg_.reset();
        texts_.reset();
    }
    // Level 0 is the first city; at() throws if the table has no rows.
    static const LevelInfoCFG& Row() { return cfg_->levelInfo.levels.at(0); }

    static inline std::shared_ptr<WCFGDataAsset> cfg_;
    static inline std::shared_ptr<WLocalLizationAsset> texts_;
};

TEST_F(DHCityContentTest, TheLevelRowConfiguresEverySlotAndKeepsTheGuideTasksUnlimited) {
    const LevelInfoCFG& row = Row();
    EXPECT_EQ(row.levelName, "敦煌");
    // Stops the test on a wrong count, because the loop below indexes all fifteen entries.
    ASSERT_EQ(row.atConfig.size(), 15u);
    for (int slot = 0; slot < 15; ++slot) {
        EXPECT_EQ(row.atConfig[slot].atID, slot);
        // Checked both ways: slot 3 must have a trigger and slot 2 must not.
        EXPECT_EQ(row.atConfig[slot].isHaveTrigger, kGiverSlots.count(slot) == 1) << slot;
    }
    // The two ids may stand anywhere in the list, and further ids are allowed.
    for (int id : {6, 13})
        EXPECT_NE(std::find(row.NoLimitTriggerID.begin(), row.NoLimitTriggerID.end(), id),
                  row.NoLimitTriggerID.end())
            << id;
    // Only a slot with a giver can have a trigger to close; an empty list passes.
    for (int id : row.AfterTriggerCloseID) EXPECT_EQ(kGiverSlots.count(id), 1u) << id;
    EXPECT_GT(row.maxAtTriggerCount, 0);
}

TEST_F(DHCityContentTest, EveryTextTheCityReadsIsThereInBothLanguages) {
    std::vector<int> ids;
    // 0 to 35 and the three single ids make 39 texts to find in each language.
    for (int id = 0; id <= 35; ++id) ids.push_back(id);
    for (int id : {48, 49, 30074}) ids.push_back(id);
    ASSERT_EQ(texts_->languages.size(), 2u);
    for (const LanguageDefine& lang : texts_->languages) {
        for (int id : ids) {
            const std::string* t = lang.dynamicTextDic.Find(id);
            // A missing entry and an empty one both fail, and the message names the language and
            // id.
            EXPECT_TRUE(t && !t->empty()) << lang.languageName << " " << id;
        }
        EXPECT_EQ(*lang.dynamicTextDic.Find(48), "A. ") << "the prefix keeps its space";
        const PassLevelLanguage& city = lang.passLevelLanguage.at(0);
        ASSERT_EQ(city.atLanguageInfo.ATinfos.size(), 15u);
        for (int slot = 0; slot < 15; ++slot) {
            const ATInfo& info = city.atLanguageInfo.ATinfos[slot];
            EXPECT_EQ(info.taskId, slot);
            EXPECT_FALSE(info.taskName.empty()) << slot;
            // Only givers speak, so a slot such as 2 may leave its trigger text empty while its
            // name is still required.
            if (kGiverSlots.count(slot)) {
                EXPECT_FALSE(info.triggerStr.empty()) << lang.languageName << " " << slot;
            }
        }
        // Only the presence of an entry is checked here, not its words.
        for (int element = 1; element <= 12; ++element)
            EXPECT_TRUE(city.chatLanguageInfo.idChatDic.Find(element)) << element;
    }
}

// Each slot's task component in the scene, by type; a slot held twice or a
// task outside 0..14 is a scene fault.
TEST_F(DHCityContentTest, TheSceneHoldsOneTaskPerSlotOfTheKindTheRowSays) {
    const std::map<int, std::string> tasks = citycontent::SceneTaskTypes("DH");
    for (const auto& [slot, type] : tasks) EXPECT_TRUE(slot >= 0 && slot < 15) << type;
    // Just these slots have their exact type fixed; the others need only be present.
    const std::map<int, std::string> fixed = {
        {4, "AT_IssueTask_QYXB_DH"}, {5, "AT_TaskBase_QL_DH"}, {7, "AT_IssueTask"},
        {9, "AT_IssueTask"},         {11, "AT_IssueTask"},     {14, "AT_TaskBase_DFZ_DH"}};
    for (const auto& [slot, type] : fixed) {
        auto it = tasks.find(slot);
        EXPECT_TRUE(it != tasks.end() && it->second == type) << slot;
    }
    // The keys are unique and were checked to lie in 0..14, so fifteen of them leave no slot out.
    EXPECT_EQ(tasks.size(), 15u) << "every slot has its task in the scene";
}

}  // namespace
