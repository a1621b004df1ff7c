// Hide and seek: the dolls pop up and hide by themselves, and a found doll
// stops.
#include "cities/HGSPB/AT_IssueTask_MZWW_HGSPB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cities/HGSPB/AT_TaskItem_MZWW_HGSPB.h"
#include "engine/core/Node.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::HGSPBVillageTest;

class HGSPBHideAndSeek : public HGSPBVillageTest {
protected:
    void SetUp() override {
        HGSPBVillageTest::SetUp();
        Finished({});
        LoadHGSPB();
        task_ = Get<AT_IssueTask_MZWW_HGSPB>("task_4");
        ASSERT_TRUE(task_);
    }
    static std::string Doll(int i) { return "item_4_" + std::to_string(i); }
    static float Scale(int i) { return At(Doll(i))->LocalScale().x; }
    // Compares x and y within a thousandth and ignores z.
    static bool AtOneOf(int i, const std::vector<engine::Vec3>& places) {
        const engine::Vec3 p = At(Doll(i))->LocalPosition();
        for (const engine::Vec3& q : places)
            if (std::abs(p.x - q.x) < 1e-3 && std::abs(p.y - q.y) < 1e-3) return true;
        return false;
    }
    static AT_TaskItem_MZWW_HGSPB* DollItem(int i) { return Get<AT_TaskItem_MZWW_HGSPB>(Doll(i)); }

    AT_IssueTask_MZWW_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBHideAndSeek, ADollStaysAwayFiveToNineSecondsThenUpThreeToSix) {
    // The first wait started with the scene's first frame, 2.1 s ago.
    const double since = 2.1;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Scale(i), 0) << i;
    double t = since;
    // The loop ends as soon as the doll starts to grow. The limit of 20 s keeps a doll that never
    // appears from hanging the test, and the check against 9 s then fails.
    while (Scale(0) == 0 && t < 20) {
        StepSeconds(0.05);
        t += 0.05;
    }
    EXPECT_GE(t, 5 - 0.1);
    EXPECT_LE(t, 9 + 0.1);
    // Gives the doll time to grow to its full size before the exact scale is compared and the time
    // up is measured.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(0), AT_TaskItem_MZWW_HGSPB::kShownScale);
    EXPECT_TRUE(AtOneOf(0, DollItem(0)->showPoss));
    double up = 0;
    while (Scale(0) == AT_TaskItem_MZWW_HGSPB::kShownScale && up < 20) {
        StepSeconds(0.05);
        up += 0.05;
    }
    EXPECT_GE(up, 3 - 0.1);
    EXPECT_LE(up, 6 + 0.1);
    // Once it has shrunk, the doll must be back at hidePos and not at the place where it was
    // shown.
    StepSeconds(0.6);
    EXPECT_EQ(Scale(0), 0);
    EXPECT_TRUE(AtOneOf(0, {DollItem(0)->hidePos}));
}

TEST_F(HGSPBHideAndSeek, DollsCaughtWhileUpStopAndWinTheTask) {
    TapAndWait("giver_4", 0.1);
    ASSERT_TRUE(task_->isTaskTrigger);
    bool found[3] = {false, false, false};
    for (double t = 0; t < 60 && task_->nowCount < 3; t += 0.1) {
        // A doll is tapped only at full size, and once. A caught doll may keep that scale for a
        // while, so found prevents a second tap on it.
        for (int i = 0; i < 3; ++i)
            if (!found[i] && Scale(i) == AT_TaskItem_MZWW_HGSPB::kShownScale) {
                Tap(Doll(i));
                found[i] = true;
                EXPECT_TRUE(DollItem(i)->isStop) << i;
            }
        StepSeconds(0.1);
    }
    EXPECT_EQ(task_->nowCount, 3);
    EXPECT_TRUE(task_->isTaskEnd);
    // A caught doll makes no further move once its found animation is over.
    StepSeconds(2);
    const engine::Vec3 p = At(Doll(0))->LocalPosition();
    // Longer than a full round of at most 9 s away and 6 s up, so a doll that had not stopped
    // would have moved by then.
    StepSeconds(20);
    EXPECT_EQ(At(Doll(0))->LocalPosition().x, p.x);
    EXPECT_EQ(At(Doll(0))->LocalPosition().y, p.y);
    TakeReward("giver_4", "souvenir_4");
    EXPECT_TRUE(Taken(4));
}

}  // namespace
