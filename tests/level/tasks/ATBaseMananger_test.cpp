/*
 * Loads a city scene and drives its task manager: which tasks a visit admits, how completion flags
 * are shared with the save, how configuration and texts reach the task slots, and when offer marks
 * close. Tests that start the slots prepare the save, the configuration or the scene fields first
 * and then call GetDataAndInit, which reads them and starts the slots whose souvenir is still to
 * be taken. Results are read back from the givers, souvenirs and the captured log. Admission is
 * stateful, since IsCanContinue records the ids it lets in, so the order of calls matters.
 */
#include "level/tasks/ATBaseMananger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/data/CFGTestContent.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

using tasktest::TaskSceneTest;
namespace sb = qvtest::scene;

// The row of "EMS" ("金顶"): limit 2, slot 3 unlimited, slots 2 and 3 close
// their offer marks once the limit is used up, slots 1 and 3 from the start.
constexpr const char* kConfig = R"({
  "levelInfo": {"levels": [{"levelName": "金顶", "maxAtTriggerCount": 2,
    "NoLimitTriggerID": [3], "AfterTriggerCloseID": [2, 3], "BeforeTriggerCloseID": [1, 3],
    "atConfig": [
      {"atID": 0, "isShowCount": false, "isEleShowEffect": false, "isAutoShowRewardPanel": true,
       "isShowInHandBook": false, "isShowTriggerPos": true, "isShowFinishCount": true},
      {"atID": 1, "isShowFinishCount": false, "isShowTipsFindEffect": true},
      {"atID": 2, "isShowFinishCount": true},
      {"atID": 3, "isShowFinishCount": true}]}]}
})";

// Only slots 0 and 1 have texts here, so slots 2 and 3 take the path that logs a missing entry.
// The dynamic texts 30064 to 30067 become the manager's four refusal lines, in that order.
constexpr const char* kTexts = R"({
  "nowLanguage": 0,
  "languages": [{"languageName": "简体中文",
    "passLevelLanguage": [{"levelID": 2, "levelName": "金顶", "atLanguageInfo": {"ATinfos": [
      {"taskId": 0, "taskName": "找香囊", "triggerStr": "帮我找香囊", "triggerRewardWords": "谢谢",
       "triggerFailWords": "算了"},
      {"taskId": 1, "taskName": "拾柴"}]}}],
    "dynamicTextDic": {"30064": "甲", "30065": "乙", "30066": "丙", "30067": "丁"}}]
})";

class ATBaseManangerTest : public TaskSceneTest {
protected:
    // Has to run before GetDataAndInit(true, true), which hands the row and the texts to the
    // tasks.
    void SetConfig() {
        cfg_->SetWLocalizationDataAsset(cfgtest::Parse<WLocalLizationAsset>(kTexts));
        cfg_->SetWCFGDataAsset(cfgtest::Parse<WCFGDataAsset>(kConfig));
    }
};

// An id that is already recorded passes again without using up the limit, and an unlimited id
// passes without being recorded. With limit 2 and the asks 4, 1, 0, 1, 4, the ids 4 and 1 fill the
// record, 0 is refused as a third task, and the repeats of 1 and 4 pass, which leaves {4, 1}.
TEST_F(ATBaseManangerTest, ThePerVisitLimitAdmitsByTheseRules) {
    struct Case {
        const char* name;
        int limit;
        std::vector<int> unlimited;
        std::vector<int> asks;
        std::vector<bool> admitted;
        std::vector<int> recorded;
    };
    const std::vector<Case> cases = {
        {"default limit: the first admitted task is admitted again, others refused",
         1,
         {},
         {0, 0, 1, 0},
         {true, true, false, true},
         {0}},
        {"unlimited slots pass and are never recorded",
         1,
         {3},
         {3, 0, 3, 1},
         {true, true, true, false},
         {0}},
        {"limit 0 refuses all but the unlimited", 0, {2}, {0, 2, 1}, {false, true, false}, {}},
        {"limit 2", 2, {}, {4, 1, 0, 1, 4}, {true, true, false, true, true}, {4, 1}},
    };
    LoadCity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is loaded once for all cases, so ids recorded by the previous case would
        // otherwise count against this one's limit.
        mgr_->triggerList.clear();
        mgr_->oncGameMaxTriggerCount = c.limit;
        mgr_->unLimitTrigger = ATSharedList<int>(c.unlimited);
        std::vector<bool> got;
        // The asks must run in order on the same manager, because each answer depends on what the
        // earlier calls recorded.
        for (int id : c.asks) got.push_back(mgr_->IsCanContinue(id));
        EXPECT_EQ(got, c.admitted);
        EXPECT_EQ(mgr_->triggerList, c.recorded);
    }
}

TEST_F(ATBaseManangerTest, TheCompletionFlagsAreTheCitysSavedSouvenirList) {
    LoadCity();
    // Set before GetDataAndInit, because the flags decide there which slots start.
    CityData()->souvenirIsGet[2] = true;  // taken in an earlier visit
    mgr_->GetDataAndInit(false, false);

    // Identity matters more than equal contents: a copy would pass a comparison of values but lose
    // whatever the manager marks as finished later.
    EXPECT_TRUE(mgr_->isAcieveFinish.IsSame(CityData()->souvenirIsGet))
        << "the list itself, not a copy";
    EXPECT_EQ(&level_->GetATAchieveIsCompleteInfo(), &CityData()->souvenirIsGet);
    mgr_->isAcieveFinish[5] = true;
    EXPECT_TRUE(dataMgr_->BaseIDGetLevelData(2)->souvenirIsGet[5])
        << "a write through the manager is saved";
    CityData()->souvenirIsGet[6] = true;
    EXPECT_TRUE(mgr_->isAcieveFinish[6]) << "and the save's changes are seen";
    // Flags 2, 5 and 6 were set by three routes: in the save before the start, through the
    // manager, and in the save after the start. Finding them all in the serialized text proves
    // that there is one list behind them.
    EXPECT_NE(dataMgr_->GetAllDataJson().find(
                  "\"souvenirIsGet\":[false,false,true,false,false,true,true"),
              std::string::npos);

    // Only the slots whose souvenir is not taken start.
    EXPECT_TRUE(Souvenir(0)->isInit);
    EXPECT_TRUE(Souvenir(1)->isInit);
    EXPECT_FALSE(Souvenir(2)->isInit);
    EXPECT_TRUE(Giver(0)->TMark()->ActiveSelf());
    EXPECT_FALSE(Giver(2)->TMark()->ActiveSelf()) << "a finished slot keeps its authored look";
    EXPECT_EQ(Base(1)->setCount, 2);
    EXPECT_EQ(mgr_->canNotFindStr, (std::vector<std::string>{"", "", "", ""}))
        << "no texts loaded: the dynamic texts are empty";
}

// A save with 3 flags must grow to 15 without losing the ones it has. The padding has to extend
// the saved list itself, since a fresh list would cut the manager off from the save.
TEST_F(ATBaseManangerTest, ADamagedSaveWithFewerFlagsIsPaddedInPlace) {
    LoadCity();
    CityData()->souvenirIsGet = {true, false, false};
    mgr_->GetDataAndInit(false, false);
    EXPECT_EQ(CityData()->souvenirIsGet.size(), 15u);
    EXPECT_TRUE(mgr_->isAcieveFinish.IsSame(CityData()->souvenirIsGet));
    EXPECT_FALSE(Souvenir(0)->isInit) << "slot 0 stays taken";
    EXPECT_TRUE(Souvenir(1)->isInit);
    EXPECT_TRUE(log_.Contains("纪念品完成信息不足15个"));
}

TEST_F(ATBaseManangerTest, TheConfigurationRowAndTextsAreHandedToTheTasks) {
    LoadCity();
    SetConfig();
    // Cleared so that the messages looked up below come from this start and not from loading the
    // scene.
    log_.Clear();
    mgr_->GetDataAndInit(true, true);
    // The row is fetched again through the configuration to compare list identity with what the
    // manager holds.
    LevelInfoCFG* row = cfg_->GetLevelInfo("EMS");
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(mgr_->oncGameMaxTriggerCount, 2);
    EXPECT_TRUE(mgr_->unLimitTrigger.IsSame(row->NoLimitTriggerID)) << "the row's lists are shared";
    EXPECT_TRUE(mgr_->closeTMarkList.IsSame(row->AfterTriggerCloseID));
    EXPECT_TRUE(mgr_->hideMarkList.IsSame(row->BeforeTriggerCloseID));

    AT_IssueTask* t0 = Issue(0);
    EXPECT_FALSE(t0->isShowCount);
    EXPECT_FALSE(t0->isEleShowEffect);
    EXPECT_TRUE(t0->isAutoShowRewardPanel);
    EXPECT_FALSE(t0->isShowInHandBook);
    EXPECT_TRUE(t0->isShowTriggerPos);
    // The row gives slot 1 the opposite value to slots 0, 2 and 3 here, so settings applied to the
    // wrong slot would show.
    EXPECT_FALSE(Base(1)->isShowFinishCount);
    EXPECT_TRUE(Base(1)->isShowTipsFindEffect);

    EXPECT_EQ(t0->taskName, "找香囊");
    EXPECT_EQ(t0->triggerChatStr, "帮我找香囊");
    EXPECT_EQ(t0->rewardTankWord, "谢谢");
    EXPECT_EQ(t0->taskFailChatStr, "算了");
    EXPECT_EQ(Base(1)->taskName, "拾柴");
    EXPECT_TRUE(log_.Contains("未找到成就本地化信息 成就ID:2"))
        << "a slot without texts keeps its own";
    EXPECT_EQ(mgr_->canNotFindStr, (std::vector<std::string>{"甲", "乙", "丙", "丁"}));

    // Slots 1 and 3 close their offer marks from the start; slot 1 has no giver.
    EXPECT_TRUE(log_.Contains("1:无法准换为任务 请检查!"));
    // A closed mark is scaled to 0 and its box disabled. Giver 0 is not in the {1, 3} list and
    // keeps scale 1.
    EXPECT_EQ(Giver(3)->TMark()->LocalScale().x, 0);
    EXPECT_FALSE(Giver(3)->TaskIconElement()->Box2D()->Enabled());
    EXPECT_EQ(Giver(0)->TMark()->LocalScale().x, 1);
}

TEST_F(ATBaseManangerTest, MissingConfigurationLeavesTheAuthoredTasksRunning) {
    // The limit 3 is authored in the scene, so finding it unchanged after the start shows that a
    // missing row overwrites nothing.
    LoadCity(sb::Members({{"oncGameMaxTriggerCount", 3}}));
    mgr_->GetDataAndInit(true, true);
    EXPECT_EQ(mgr_->oncGameMaxTriggerCount, 3);
    EXPECT_TRUE(Issue(0)->isShowCount);
    EXPECT_EQ(Issue(0)->triggerChatStr, "请帮我找东西");
    EXPECT_TRUE(Souvenir(0)->isInit) << "the tasks still start";
    EXPECT_TRUE(log_.Contains("未找到关卡配置"));
}

TEST_F(ATBaseManangerTest, UsingUpTheLimitClosesTheListedOpenMarks) {
    LoadCity(sb::Members({{"closeTMarkList", sb::List(1, 2, 3)}}));
    // Slot 3 is listed for closing but already taken, which gives the closing loop an entry it has
    // to skip.
    CityData()->souvenirIsGet[3] = true;
    mgr_->GetDataAndInit(false, false);
    log_.Clear();

    mgr_->JudgeIsTriggerMax();
    EXPECT_EQ(Giver(2)->TMark()->LocalScale().x, 1) << "limit not used up: nothing closes";
    // This admission is what uses up the limit. JudgeIsTriggerMax only compares and closes, so the
    // same call that did nothing above now closes the mark of slot 2.
    ASSERT_TRUE(mgr_->IsCanContinue(0));
    mgr_->JudgeIsTriggerMax();
    EXPECT_EQ(Giver(2)->TMark()->LocalScale().x, 0);
    EXPECT_FALSE(Giver(2)->TaskIconElement()->Box2D()->Enabled());
    EXPECT_EQ(Giver(0)->TMark()->LocalScale().x, 1) << "slot 0 is not listed";
    EXPECT_FALSE(Giver(3)->TMark()->ActiveSelf()) << "a taken slot is left alone";
    EXPECT_TRUE(log_.Contains("1:无法准换为任务 请检查!"));
}

TEST_F(ATBaseManangerTest, RefusalLinesAreDrawnFromTheList) {
    LoadCity();
    const std::vector<std::string> builtIn = mgr_->canNotFindStr;
    ASSERT_EQ(builtIn.size(), 4u);
    EXPECT_EQ(builtIn[0], "※你找了别人，我这次不想跟你互动了,哼~");
    std::vector<bool> seen(4, false);
    // If the four lines are drawn evenly, the chance that 200 draws miss one of them is about 4 ×
    // 0.75^200, far below anything that could make the test fail by luck.
    for (int i = 0; i < 200; ++i) {
        std::string line = mgr_->RandomFindStr();
        auto it = std::find(builtIn.begin(), builtIn.end(), line);
        ASSERT_NE(it, builtIn.end());
        // The distance from the start of the list is the index of the drawn line.
        seen[it - builtIn.begin()] = true;
    }
    EXPECT_EQ(seen, std::vector<bool>(4, true));
    mgr_->canNotFindStr.clear();
    EXPECT_EQ(mgr_->RandomFindStr(), "") << "an empty list gives an empty line, not a crash";
}

}  // namespace
