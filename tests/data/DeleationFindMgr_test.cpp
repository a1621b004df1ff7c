// The delegation run's state: prices from the table, the run's start, and its
// survival across the scene loads from the hall into a city and back.
#include "data/DeleationFindMgr.h"

#include <gtest/gtest.h>

#include "data/DelegetCFG.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "tests/data/StoreRig.h"

namespace {

// Adds a two-step price table to the store rig: step 0 needs 3 souvenirs and step 1 needs 6, each
// with an easy and a hard price.
class DeleationFindMgrTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        DelegetCFGDataAsset& d = cfg_->delegetDataAssset;
        d.unlockNeedSouvenirCount = {3, 6};
        d.ezGamePreGolds = {10, 15};
        d.hardGamePreGolds = {20, 30};
        find_ = root_->AddComponent<DeleationFindMgr>();
        StepFrames(1);
    }
    // Sets flags but never clears them, so a smaller n after a larger one leaves the count as it
    // was.
    void TakeSouvenirs(int n) {
        LevelDataPtr city = data_->BaseIDGetLevelData(0);
        for (int i = 0; i < n; ++i) city->souvenirIsGet[i] = true;
    }
    DeleationFindMgr* find_ = nullptr;
};

TEST_F(DeleationFindMgrTest, PricesFollowTheSouvenirStepAndTheGradeStartsTheRun) {
    struct Case {
        int souvenirs;
        int grade;
        int price;
        bool hard;
    };
    // Three souvenirs reach step 0, easy price 10. Six or seven reach step 1: 30 for grades 1 and
    // 2, which both count as hard, and 15 for grade 0. The last case still has seven souvenirs,
    // which gives the same step as six.
    const Case cases[] = {{3, 0, 10, false}, {6, 1, 30, true}, {7, 2, 30, true}, {6, 0, 15, false}};
    for (const Case& c : cases) {
        TakeSouvenirs(c.souvenirs);
        // Cleared so that the check below proves SetNowUnitPrice sets it again.
        find_->_isFindMode = false;
        find_->InitPrice();
        find_->SetNowUnitPrice(c.grade);
        EXPECT_TRUE(find_->_isFindMode);
        EXPECT_EQ(find_->GetNowUnityPrice(), c.price) << c.souvenirs << "/" << c.grade;
        EXPECT_EQ(find_->GetNowGrade(), c.hard);
        EXPECT_EQ(find_->GetPrice(0), find_->simpleUnitPrice);
    }
}

TEST_F(DeleationFindMgrTest, WithoutATableThePricesStayAsTheBoardShowedThem) {
    find_->simpleUnitPrice = 12;
    engine::DestroyImmediate(cfgMgr_);
    find_->InitPrice();
    EXPECT_EQ(find_->simpleUnitPrice, 12);
    EXPECT_TRUE(log_.Contains("prices unchanged"));
}

TEST_F(DeleationFindMgrTest, TheRunSurvivesTheLoadIntoTheCityAndBack) {
    TakeSouvenirs(3);
    find_->InitPrice();
    find_->SetNowUnitPrice(1);
    for (const char* scene : {"DH", "HallRoom"}) {
        E().Scenes().Register(scene, [](engine::Scene&) { return true; });
        E().Scenes().LoadScene(scene);
        StepFrames(2);
        // Asserted before find_ is used again, because a load that destroyed the component would
        // leave the pointer dangling.
        ASSERT_EQ(DeleationFindMgr::Instance(), find_) << scene;
        EXPECT_TRUE(find_->_isFindMode);
        EXPECT_EQ(find_->GetNowUnityPrice(), 20);
    }
}

}  // namespace
