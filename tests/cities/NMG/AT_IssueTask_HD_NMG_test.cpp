/*
 * Covers the wolf task of slot 5: a load count kept in city zero's record decides whether a wolf
 * may appear, and ten dogs then drive the sheep away. The record is written before the scene
 * loads, because the load itself reads the count and stores the next one. Tests of the game start
 * from a stored count of 4 and call WithWolf, so they don't depend on the draw.
 */
#include "cities/NMG/AT_IssueTask_HD_NMG.h"

#include <gtest/gtest.h>

#include <string>

#include "level/LevelInfoStore.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/NMG/NMGGamesBFixture.h"

namespace {

constexpr int kSlot = 5;
const std::string kGiver = "giver_5";
const char* kKey = "entry_nmg_third";

std::string Dog(int i) {
    return "dog_5_" + std::to_string(i);
}
std::string Sheep(int i) {
    return "sheep_5_" + std::to_string(i);
}

class WolfTest : public nmggamesb::NMGGamesBTest {
protected:
    void Load(const std::string& record) {
        Finished({});
        CityZeroRecord() = record;
        LoadNMG();
        task_ = Get<AT_IssueTask_HD_NMG>("task_5");
        ASSERT_TRUE(task_);
    }
    // The wolf there this visit whatever the draw said.
    void WithWolf() {
        // Flag and node are set together, as the draw leaves them: the wolf is shown exactly when
        // isHowl is true.
        task_->isHowl = true;
        At("wolf_5")->SetActive(true);
    }

    AT_IssueTask_HD_NMG* task_ = nullptr;
};

TEST_F(WolfTest, CountingLoadsStoreTheNextCountKeepOtherKeysAndKeepTheWolfAway) {
    struct Case {
        const char* what;
        std::string record;
        std::string stored;
    };
    for (const Case& c : {
             // An empty record and a missing key differ: the first counts as load 1 and stores 2,
             // the second counts as 0 and stores 1.
             Case{"an empty record counts as the first load", "", "2"},
             Case{"a record without the key", R"({"isAlreadyOpenShiKu":"true"})", "1"},
             Case{"the third load", R"({"entry_nmg_third":"3","n":5})", "4"},
         }) {
        SCOPED_TRACE(c.what);
        Load(c.record);
        EXPECT_EQ(LevelInfoStore::Get(0, kKey), c.stored);
        if (c.record.find("ShiKu") != std::string::npos) {
            EXPECT_TRUE(LevelInfoStore::GetBool(0, "isAlreadyOpenShiKu"));
        }
        if (c.record.find("\"n\"") != std::string::npos) {
            EXPECT_EQ(LevelInfoStore::Get(0, "n"), "5");
        }
        EXPECT_FALSE(ShownAt("wolf_5"));
        EXPECT_FALSE(task_->isHowl);
        Tap(kGiver);
        EXPECT_TRUE(task_->isChatAni) << "the giver says its line";
        EXPECT_FALSE(task_->isTaskTrigger);
        StepSeconds(2.6);
        EXPECT_FALSE(task_->isChatAni);
    }
}

TEST_F(WolfTest, FromTheFourthCountEachLoadDrawsTheWolfAndStopsCounting) {
    bool seen[2] = {false, false};
    // The draw depends on the seed, so several are tried, stopping as soon as both outcomes were
    // seen. The count must still read 4 after each load.
    for (uint64_t seed = 1; seed <= 12 && !(seen[0] && seen[1]); ++seed) {
        Finished({});
        CityZeroRecord() = R"({"entry_nmg_third":"4"})";
        LoadNMG(seed);
        task_ = Get<AT_IssueTask_HD_NMG>("task_5");
        ASSERT_TRUE(task_);
        EXPECT_EQ(LevelInfoStore::Get(0, kKey), "4");
        EXPECT_EQ(ShownAt("wolf_5"), task_->isHowl);
        seen[task_->isHowl ? 1 : 0] = true;
        if (task_->isHowl) {
            EXPECT_GE(task_->howlTime, 10);
            EXPECT_LE(task_->howlTime, 19);
        } else {
            Tap(kGiver);
            EXPECT_FALSE(task_->isTaskTrigger) << "without the wolf the giver only talks";
            StepSeconds(2.5);
        }
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both outcomes of the draw";
}

TEST_F(WolfTest, ATakenSouvenirKeepsTheWolfAwayOnEveryLaterLoad) {
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        // With the slot finished, even a count that allows the draw must not bring the wolf, so a
        // few seeds are tried to rule out a lucky one.
        Finished({kSlot});
        CityZeroRecord() = R"({"entry_nmg_third":"4"})";
        LoadNMG(seed);
        EXPECT_FALSE(ShownAt("wolf_5")) << "seed " << seed;
    }
}

TEST_F(WolfTest, TenDogsEachBringTwoSheepASecondAfterTheirBark) {
    Load(R"({"entry_nmg_third":"4"})");
    WithWolf();
    Tap(kGiver);
    StepSeconds(0.2);
    ASSERT_TRUE(task_->isTaskTrigger);
    Tap(Dog(0));
    StepSeconds(0.5);
    Tap(Dog(0));
    EXPECT_EQ(task_->collectGrop.size(), 1u) << "a second tap barks again but counts nothing";
    EXPECT_TRUE(AreaOn(Sheep(0)));
    // 1.1 s after the first bark its two sheep are gone. The second tap at 0.5 s neither delayed
    // them nor sent the next pair, so sheep 2 still answers.
    StepSeconds(0.6);
    EXPECT_FALSE(AreaOn(Sheep(0)));
    EXPECT_FALSE(AreaOn(Sheep(1)));
    EXPECT_TRUE(AreaOn(Sheep(2)));
    EXPECT_FALSE(AreaOn(Dog(0)));
    EXPECT_EQ(task_->nowCount, 1);
    for (int i = 1; i < 10; ++i) Tap(Dog(i));
    // The nine other dogs bark at the same moment, so the task stays open at 0.9 s and completes
    // by 1.1 s, when the last pairs leave.
    StepSeconds(0.9);
    EXPECT_FALSE(task_->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isHowl) << "the howling stops";
    EXPECT_TRUE(ShownAt("wolf_5"));
    EXPECT_FALSE(FailReported(kSlot));
    TakeReward(kGiver, "souvenir_5");
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(WolfTest, TheWolfHowlsAtItsDrawnTimeThenDrawsAgain) {
    Load(R"({"entry_nmg_third":"4"})");
    WithWolf();
    // Fixes the drawn time and restarts the clock, so the howl falls between 9.9 s and 10.1 s. The
    // small d_t afterwards shows that the clock started over.
    task_->howlTime = 10;
    task_->d_t = 0;
    StepSeconds(9.9);
    EXPECT_GT(task_->d_t, 9.5f);
    StepSeconds(0.2);
    EXPECT_LT(task_->d_t, 0.5f);
    EXPECT_GE(task_->howlTime, 10);
    EXPECT_LE(task_->howlTime, 19);
}

}  // namespace
