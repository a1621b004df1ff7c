// Lookups of the configuration records and the int-keyed dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CityCFG.h"
#include "data/DelegetCFG.h"
#include "data/DynamicTextDictionary.h"
#include "data/LevelInfoCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/TaskCFG.h"
#include "engine/json/Fields.h"
#include "tests/support/TestEngine.h"

namespace {

// Keeps the ids in the order given, so a test can make a row's position and its atID disagree.
LevelInfoCFG LevelWithTasks(std::vector<int> ids) {
    LevelInfoCFG l;
    for (int id : ids) {
        ATConfigs c;
        c.atID = id;
        c.atName = "task" + std::to_string(id);
        l.atConfig.push_back(c);
    }
    return l;
}

TEST(CFGRecordsTest, GetAtConfigUsesThePositionWhenItMatchesElseScans) {
    struct Case {
        std::vector<int> ids;
        int asked;
        int expectedIndex;  // -1: none
    };
    // With {3, 0, 2, 1} and id 1, position 1 holds id 0, so the scan goes on to index 3. With {5,
    // 7, 9} there is no position 7 to try, and -1 must not be used as a position at all.
    const Case cases[] = {
        {{0, 1, 2, 3}, 2, 2},  // in id order: the row at the position
        {{3, 0, 2, 1}, 1, 3},  // the position holds another id: scan
        {{5, 7, 9}, 7, 1},     // beyond the list's positions: scan
        {{0, 1, 2}, 14, -1},  {{}, 0, -1}, {{0, 1}, -1, -1},
    };
    for (const Case& c : cases) {
        // A capture per case, so the line logged by one miss cannot spoil the empty-log check of a
        // later hit.
        qvtest::LogCapture log;
        LevelInfoCFG l = LevelWithTasks(c.ids);
        ATConfigs* got = l.GetAtConfig(c.asked);
        if (c.expectedIndex < 0) {
            EXPECT_EQ(got, nullptr);
            EXPECT_TRUE(log.Contains("未找到对应成就配置信息 请检查成就配置表 ID:" +
                                     std::to_string(c.asked)));
        } else {
            // Compared by address: the answer points into the level's own list, so it lasts only
            // as long as that list is neither resized nor destroyed.
            EXPECT_EQ(got, &l.atConfig[c.expectedIndex]) << "asked " << c.asked;
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

TEST(CFGRecordsTest, ATConfigsDefaultsHoldForKeysMissingFromContent) {
    ATConfigs c;
    // Only two keys are given. The members without a key keep their initial values, so isShowCount
    // and isEleShowEffect stay true. Changing such a default therefore changes every row whose
    // content omits the key.
    ASSERT_TRUE(engine::FromJson(R"({"atID": 4, "isHaveTrigger": true})", c).ok);
    EXPECT_EQ(c.atID, 4);
    EXPECT_TRUE(c.isHaveTrigger);
    EXPECT_TRUE(c.isShowCount);
    EXPECT_TRUE(c.isEleShowEffect);
    EXPECT_FALSE(c.isAutoShowRewardPanel);
}

TEST(CFGRecordsTest, LockCountLimitsTheRowsOnlyWhenSet) {
    CityCFGDataAsset t;
    t._cityCfgs.resize(34);
    struct Case {
        int lockCount;
        int expected;
    };
    // Zero means no limit and gives all 34 rows. A limit of 12 cuts the count to 12, while 50 is
    // capped at the 34 rows there are, so the count can serve as a loop bound over the table.
    for (Case c : {Case{0, 34}, Case{12, 12}, Case{50, 34}, Case{34, 34}}) {
        t.SetLockCount(c.lockCount);
        EXPECT_EQ(t.LockCount(), c.expected) << "lockCount " << c.lockCount;
    }
}

TEST(CFGRecordsTest, IncentiveMultipleOfAMissingCityIsOneWithTheErrorLine) {
    CityCFGDataAsset t;
    t._cityCfgs.resize(3);
    // Index 2 is the last of three rows. The ids 3 and -1 lie just outside on either side and get
    // 1, a factor that leaves a product unchanged, with one error line each.
    t._cityCfgs[2]._incentiveGameMultiple = 1.5f;
    qvtest::LogCapture log;
    EXPECT_FLOAT_EQ(t.GetIncentiveGameMultiple(2), 1.5f);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FLOAT_EQ(t.GetIncentiveGameMultiple(3), 1.f);
    EXPECT_FLOAT_EQ(t.GetIncentiveGameMultiple(-1), 1.f);
    EXPECT_EQ(log.Count("当前关卡ID有误或不存在！"), 2u);
    // Without a save model there is no unlocked city to ask about.
    log.Clear();
    EXPECT_FLOAT_EQ(t.GetIncentiveGameMultiple(), 1.f);
    EXPECT_TRUE(log.Contains("当前关卡ID有误或不存在！"));
}

TEST(CFGRecordsTest, DelegationStepCountsTheThresholdsReached) {
    DelegetCFGDataAsset d;
    d.unlockNeedSouvenirCount = {0, 10, 30};
    struct Case {
        int souvenirs;
        int step;
    };
    // The step is the index of the last threshold reached, and reaching is inclusive: 29 passes 0
    // and 10 and gives 1, while 30 gives 2. Counts past the last threshold stay at the last step,
    // and -1 means that not even the first was reached.
    for (Case c : {Case{5, 0}, Case{10, 1}, Case{29, 1}, Case{30, 2}, Case{500, 2}, Case{-1, -1}}) {
        EXPECT_EQ(d.GetUnlockDelegationIDFromSouvenirCount(c.souvenirs), c.step)
            << c.souvenirs << " souvenirs";
    }
    // When the first threshold is above zero, an ordinary count such as 5 gives -1 too, so the
    // result must be checked before it is used as an index.
    d.unlockNeedSouvenirCount = {10, 30};
    EXPECT_EQ(d.GetUnlockDelegationIDFromSouvenirCount(5), -1);
}

TEST(CFGRecordsTest, DelegationCountsAndGoldsReadTheStepTakingNoneAsTheFirst) {
    DelegetCFGDataAsset d;
    // The thresholds and the per-step lists are parallel: 31 souvenirs reach both 10 and 30, which
    // is step 1 and reads the second entry of a list. Step -1 is read as 0.
    d.unlockNeedSouvenirCount = {10, 30};
    d.criticalDeletegetCount = {3, 5};
    d.ezGamePreGolds = {10, 20};
    d.hardGamePreGolds = {40, 80};
    d.ezGameMaxCount = 10;
    d.hardGameMaxCount = 20;
    qvtest::LogCapture log;
    EXPECT_EQ(d.GetDeleGetCount(5), 3);  // below the first step: step 0
    EXPECT_TRUE(log.Contains("_x::::0now::5"));
    EXPECT_EQ(d.GetDeleGetCount(31), 5);
    // The flag picks the hard or the easy list and the souvenir count picks the entry: easy at 31
    // is ezGamePreGolds[1] = 20, and hard at 0 is hardGamePreGolds[0] = 40.
    EXPECT_EQ(d.GetDelegetPreGold(false, 31), 20);
    EXPECT_TRUE(log.Contains("_x:1"));
    EXPECT_EQ(d.GetDelegetPreGold(true, 0), 40);
    EXPECT_EQ(d.GetDelegetMaxCount(true), 20);
    EXPECT_EQ(d.GetDelegetMaxCount(false), 10);
    // A step the per-step list does not reach: 0 and an error, never a read past it.
    d.hardGamePreGolds = {40};
    log.Clear();
    EXPECT_EQ(d.GetDelegetPreGold(true, 31), 0);
    EXPECT_TRUE(log.Contains("hardGamePreGolds"));
}

TEST(CFGRecordsTest, SpecialtyLookupFallsBackToRowZero) {
    SpecialtyCFGDataAsset t;
    qvtest::LogCapture log;
    EXPECT_EQ(t.GetSpeicialtyInfo(0), nullptr) << "an empty table has no row 0";
    t._SpecialtyCfgs.resize(3);
    t._SpecialtyCfgs[2].specialtyName = "two";
    // Drops anything the lookup in the empty table logged, so that the hit on row 2 is judged by
    // its own output.
    log.Clear();
    EXPECT_EQ(t.GetSpeicialtyInfo(2)->specialtyName, "two");
    EXPECT_TRUE(log.Lines().empty());
    // A miss still returns a usable row, so the caller cannot tell it from a hit by the pointer;
    // only the log shows it. Null comes back just for an empty table.
    EXPECT_EQ(t.GetSpeicialtyInfo(9), &t._SpecialtyCfgs[0]);
    EXPECT_TRUE(log.Contains("未找到对应特产信息 特产ID:9"));
    EXPECT_EQ(t.GetSpeicialtyInfo(-1), &t._SpecialtyCfgs[0]);
}

TEST(CFGRecordsTest, DailyTaskRowsByIndexAndTheirDescription) {
    TaskCFGDataAssset t;
    // Enum values are stored as numbers: _taskType 2 must read as ViewAD and reward type 3 as
    // FreeADCard, so renumbering these enums would change what the content means.
    ASSERT_TRUE(engine::FromJson(
                    R"({"_taskCfgs":[{"_taskID":7,"_taskType":2,"_taskDiscription":"看广告",
                        "_taskGetTypes":[0,1],"_taskRewardColdDatas":[
                        {"_taskRewardTypes":[2],"_taskRewardCount":[100],"_taskRewardProbability":[100]},
                        {"_taskRewardTypes":[2,3],"_taskRewardCount":[200,1],"_taskRewardProbability":[70,30]}]}]})",
                    t)
                    .ok);
    ASSERT_EQ(t.GetTaskCount(), 1);
    // Rows are taken by index and not by _taskID: index 0 answers the row with id 7, and index 1,
    // equal to the count, answers null.
    TaskCFG* row = t.GetTaskCFG(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->_taskType, TaskType::ViewAD);
    EXPECT_EQ(row->TaskDiscription(), "看广告");
    EXPECT_EQ(row->_taskRewardColdDatas[1]._taskRewardTypes[1], TaskRewardType::FreeADCard);
    qvtest::LogCapture log;
    EXPECT_EQ(t.GetTaskCFG(1), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(CFGRecordsTest, IntKeyedDictionaryReadsDecimalKeysAndSkipsOthers) {
    IntStringDictionary d;
    qvtest::LogCapture log;
    // Bad keys are skipped one by one without failing the parse: "x1", "12abc" with its trailing
    // letters, the empty key and 99999999999, which does not fit a 32-bit int. That leaves 10000,
    // -3 and 7, and four log lines.
    ASSERT_TRUE(
        engine::FromJson(
            R"({"10000":"a","-3":"neg","x1":"bad","12abc":"bad","":"bad","99999999999":"bad","7":5})",
            d)
            .ok);
    EXPECT_EQ(d.Count(), 3u) << "the unreadable value keeps its slot with a default";
    EXPECT_EQ(*d.Find(10000), "a");
    EXPECT_EQ(*d.Find(-3), "neg");
    // The number 5 is not a string, so the value falls back to empty. The key is still found,
    // unlike id 1, which answers null.
    EXPECT_EQ(*d.Find(7), "");
    EXPECT_EQ(d.Find(1), nullptr);
    EXPECT_EQ(log.Count("key is not an int id"), 4u);
    // Written back in ascending id order.
    EXPECT_EQ(engine::ToJson(d), R"({"-3":"neg","7":"","10000":"a"})");
    IntStringDictionary wrongKind;
    // An array fails as a whole, while an object with bad keys is still read.
    EXPECT_FALSE(engine::FromJson("[1,2]", wrongKind).ok);
}

}  // namespace
