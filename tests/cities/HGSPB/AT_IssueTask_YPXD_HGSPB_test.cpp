// The visit-stage task: the stage stored in the first city's record, the
// field's look per stage and the ripe peanut that only stage 2 gives.
#include "cities/HGSPB/AT_IssueTask_YPXD_HGSPB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::HGSPBVillageTest;

// Adds the slot 11 task and a reading of the field's three looks to the village fixture, which
// already reaches the first city's record.
class HGSPBVisitStage : public HGSPBVillageTest {
protected:
    AT_IssueTask_YPXD_HGSPB* Task() { return Get<AT_IssueTask_YPXD_HGSPB>("task_11"); }
    // Gives -1 when no look is shown. A second look fails the check inside the loop, and the later
    // index is then returned.
    int ShownLook() {
        int shown = -1;
        for (int i = 0; i < 3; ++i)
            if (ShownAt("ypxd_field_" + std::to_string(i))) {
                EXPECT_EQ(shown, -1) << "one look at a time";
                shown = i;
            }
        return shown;
    }
};

TEST_F(HGSPBVisitStage, ALoadShowsTheStoredStageAndStoresTheNext) {
    struct Case {
        const char* before;
        int stage;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"", 0, R"({"gametimes":1})"},
        {R"({"gametimes":1})", 1, R"({"gametimes":2})"},
        {R"({"gametimes":"2"})", 2, R"({"gametimes":0})"},
        // Another place's members stay as they are.
        {R"({"Pos":"3","gametimes":0,"n":[1,2],"k":5})", 0,
         R"({"Pos":"3","gametimes":1,"n":[1,2],"k":5})"},
        // Unreadable or impossible stages start the cycle again.
        {R"({"gametimes":5})", 0, R"({"gametimes":1})"},
        {R"({"gametimes":-1})", 0, R"({"gametimes":1})"},
        {R"({"gametimes":"two"})", 0, R"({"gametimes":1})"},
        {R"({"gametimes":null})", 0, R"({"gametimes":1})"},
        {"{oops", 0, R"({"gametimes":1})"},
    };
    for (const Case& c : cases) {
        Finished({});
        // The record has to be in place before the load, because the load both reads the stage and
        // writes the next one: a stored 1 shows stage 1 and leaves 2, and a stored "2" shows stage
        // 2 and wraps to 0.
        FirstCityRecord() = c.before;
        LoadHGSPB();
        EXPECT_EQ(Task()->currentTime, c.stage) << c.before;
        EXPECT_EQ(ShownLook(), c.stage) << c.before;
        EXPECT_EQ(FirstCityRecord(), c.after) << c.before;
        EXPECT_EQ(data_->BaseIDGetLevelData(hgspbscene::kCityID)->levelInfo, "")
            << "Huangguoshu's own record is not the one";
    }
}

TEST_F(HGSPBVisitStage, ThreeVisitsRunTheStagesAndOnlyTheThirdLetsTheRipePeanutBeFound) {
    Finished({});
    FirstCityRecord() = "";
    // The record is not touched between visits, so each load carries on from the last: an empty
    // record gives 0 and stores 1, then 1 stores 2, then 2 stores 0.
    for (int visit = 0; visit < 3; ++visit) {
        LoadHGSPB();
        ASSERT_EQ(Task()->currentTime, visit);
        TapAndWait("giver_11", 2.5);
        ASSERT_TRUE(Task()->isTaskTrigger);
        for (int i = 0; i < 6; ++i) TapAndWait("item_11_" + std::to_string(i));
        // A plain tap, so the bubble is checked before any time passes.
        Tap("item_11_6");
        if (visit < 2) {
            EXPECT_TRUE(Speaking("item_11_6")) << "not ripe yet: it only speaks";
            StepSeconds(3);
            EXPECT_EQ(Task()->nowCount, 6) << visit;
            EXPECT_FALSE(Task()->isTaskEnd) << visit;
        } else {
            StepSeconds(0.3);
            EXPECT_EQ(Task()->nowCount, 7);
            EXPECT_TRUE(Task()->isTaskEnd);
            TakeReward("giver_11", "souvenir_11");
            EXPECT_TRUE(Taken(11));
        }
    }
    EXPECT_EQ(FirstCityRecord(), R"({"gametimes":0})");

    // Once the slot is done the stage stops moving and shows 2.
    LoadHGSPB();
    // The record still holds 0, so a taken slot 11 shows 2 without reading its stage from there,
    // and the load leaves the record alone.
    EXPECT_EQ(Task()->currentTime, 2);
    EXPECT_EQ(ShownLook(), 2);
    EXPECT_EQ(FirstCityRecord(), R"({"gametimes":0})");
}

}  // namespace
