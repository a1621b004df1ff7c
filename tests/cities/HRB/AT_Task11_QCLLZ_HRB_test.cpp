/*
 * Checks a flower that grows by one stage a visit and keeps its stage between visits in the city's
 * level record, under "clickCount". When the task starts it reads the stage and empties the stored
 * value, and a tap shows the next stage and writes it back. The fourth tap blooms, stores "0" and
 * brings the souvenir half a second later; taking the souvenir stores "10". A stored 10 is left in
 * place at the start and shows the bloom if slot 11 is finished, but stage 3 if it is not.
 */
#include "cities/HRB/AT_Task11_QCLLZ_HRB.h"

#include <gtest/gtest.h>

#include <string>

#include "cities/HRB/LevelSceneMananger_HRB.h"
#include "level/LevelInfoStore.h"
#include "tests/cities/HRB/HRBSceneFixture.h"

namespace {

using hrbscene::kCityID;

class FlowerTest : public hrbscene::HRBSceneTest {
protected:
    // The finished slots and the record have to be set before LoadHRB, because the task reads them
    // as the scene starts. flower_ is looked up afterwards, since it belongs to the scene just
    // loaded.
    void Visit(const std::string& record, std::initializer_list<int> finished = {}) {
        Finished(finished);
        data_->BaseIDGetLevelData(kCityID)->levelInfo = record;
        LoadHRB();
        flower_ = Get<AT_Task11_QCLLZ_HRB>("task_11");
        ASSERT_TRUE(flower_);
    }
    // The one flower object that shows; -1 unless exactly one does.
    int Shown() const {
        int shown = -1, count = 0;
        for (int i = 0; i < static_cast<int>(flower_->huaState.size()); ++i)
            if (flower_->huaState[i] && flower_->huaState[i]->ActiveSelf()) shown = i, ++count;
        return count == 1 ? shown : -1;
    }
    // Reads a single member, whereas Record gives the whole raw text. An empty result does not
    // tell an emptied stage from a record that never had one, so tests that care about the exact
    // text compare Record.
    static std::string Stored() { return LevelInfoStore::Get(kCityID, "clickCount"); }
    std::string Record() { return data_->BaseIDGetLevelData(kCityID)->levelInfo; }
    bool SouvenirShown() { return ShownAt("souvenir_11/main"); }

    AT_Task11_QCLLZ_HRB* flower_ = nullptr;
};

struct RecordCase {
    const char* name;
    std::string record;  // the level record before the visit
    int stage;           // the stage the visit starts at
    std::string stored;  // "clickCount" once the task has started
    const char* logged;  // a line the reading logs, or ""
};

class FlowerRecordTest : public FlowerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(FlowerRecordTest, TheVisitStartsAtTheStoredStageAndConsumesIt) {
    const RecordCase& c = GetParam();
    Visit(c.record);
    EXPECT_EQ(Shown(), c.stage);
    EXPECT_EQ(Stored(), c.stored);
    // An empty logged field skips this check; it does not demand a silent log.
    if (*c.logged) {
        EXPECT_TRUE(log_.Contains(c.logged));
    }
}

// Out-of-range values are clamped, 7 to stage 3 and -4 to stage 0, and text that cannot be read
// starts at 0. The value 10 also shows stage 3 but is the one that stays stored. The lambda turns
// each case's name into part of the test's name, so names must be unique and use just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, FlowerRecordTest,
    ::testing::Values(RecordCase{"first_visit", "", 0, "", ""},
                      RecordCase{"stage_two", R"({"clickCount":"2"})", 2, "", ""},
                      RecordCase{"a_number_member", R"({"clickCount":1})", 1, "", ""},
                      RecordCase{"above_three", R"({"clickCount":"7"})", 3, "", ""},
                      RecordCase{"souvenir_tapped_keeps", R"({"clickCount":"10"})", 3, "10", ""},
                      RecordCase{"not_a_number", R"({"clickCount":"abc"})", 0, "",
                                 "convert error:"},
                      RecordCase{"negative", R"({"clickCount":"-4"})", 0, "", ""},
                      RecordCase{"not_json", "clickCount=3", 0, "", "关卡记录无法解析"}),
    [](const ::testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST_F(FlowerTest, ConsumingTheStageKeepsTheRecordsOtherMembers) {
    Visit(R"({"clickCount":"2","king":"3"})");
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(LevelInfoStore::Get(kCityID, "king"), "3");
}

TEST_F(FlowerTest, OneTapAVisitGrowsTheFlowerOneStage) {
    Visit("");
    Tap("HRB_QiCaiHua");
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(Stored(), "1");
    EXPECT_EQ(Record(), R"({"clickCount":"1"})");
    EXPECT_FALSE(ShownAt("HRB_QiCaiHua/main/content")) << "the tap element goes";
    // Calls the handler directly because the tap element is hidden by now, which shows that the
    // handler itself refuses a second growth in the same visit.
    flower_->ClickFlower();
    EXPECT_EQ(Shown(), 1) << "no second tap in a visit";
    EXPECT_EQ(Stored(), "1");
    // One second is twice the delay at which a bloom brings its souvenir, so an early one would
    // have shown.
    StepSeconds(1);
    EXPECT_FALSE(SouvenirShown());
}

TEST_F(FlowerTest, TheFourthTapBloomsAndTheSouvenirFollowsHalfASecondLater) {
    Visit(R"({"clickCount":"3"})");
    Tap("HRB_QiCaiHua");
    EXPECT_EQ(Shown(), AT_Task11_QCLLZ_HRB::kBloom);
    EXPECT_EQ(Stored(), "0") << "an untaken souvenir starts the flower over";
    // 0.4 s and then 0.2 s more put the checks at 0.4 s and 0.6 s, on either side of the
    // half-second delay.
    StepSeconds(0.4);
    EXPECT_FALSE(SouvenirShown());
    StepSeconds(0.2);
    ASSERT_TRUE(SouvenirShown());
    Tap("souvenir_11");
    EXPECT_TRUE(Taken(11));
    EXPECT_EQ(Stored(), "10");
}

TEST_F(FlowerTest, ARefusedTakingComesBackAsTheLastStage) {
    // The record says the souvenir was tapped while slot 11 is not finished. The flower then
    // stands at stage 3, so a single tap blooms it and offers the souvenir again.
    Visit(R"({"clickCount":"10"})");
    ASSERT_EQ(Shown(), 3);
    Tap("HRB_QiCaiHua");
    StepSeconds(0.6);
    EXPECT_TRUE(SouvenirShown());
}

TEST_F(FlowerTest, ATakenSouvenirLeavesTheBloomAndTheRecordAlone) {
    Visit(R"({"clickCount":"10"})", {11});
    EXPECT_EQ(Shown(), AT_Task11_QCLLZ_HRB::kBloom);
    Tap("HRB_QiCaiHua");
    EXPECT_EQ(Shown(), AT_Task11_QCLLZ_HRB::kBloom);
    // Compares the raw text, so rewriting the record with the same stage in another form would
    // fail too.
    EXPECT_EQ(Record(), R"({"clickCount":"10"})");
}

}  // namespace
