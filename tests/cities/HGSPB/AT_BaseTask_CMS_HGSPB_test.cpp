// The order task: the drums struck in their index order, a tap out of turn
// losing through the shared pop-ups, the retry and the give-up.
#include "cities/HGSPB/AT_BaseTask_CMS_HGSPB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HGSPB/HGSPBVillageFixture.h"

namespace {

using hgspbvillage_test::HGSPBVillageTest;

constexpr int kSlot = 1;

class HGSPBDrums : public HGSPBVillageTest {
protected:
    // Each test begins with one loaded visit. A test that needs another calls Start again, which
    // replaces both the scene and task_.
    void SetUp() override {
        HGSPBVillageTest::SetUp();
        Start();
    }
    // A fresh visit with the slot open.
    void Start() {
        Finished({});
        LoadHGSPB();
        // The pointer belongs to the scene just loaded, so it is fetched again on each visit and
        // not kept from an earlier one.
        task_ = Get<AT_BaseTask_CMS_HGSPB>("task_1");
        ASSERT_TRUE(task_);
    }
    static std::string Drum(int i) { return "cms_drum_" + std::to_string(i); }
    // A drum counts as struck when it shows the sprites2 entry of its own index. A drum that
    // cannot be found also gives false, so a false result does not prove that the drum exists.
    bool Struck(int i) {
        AT_TaskItem* drum = Get<AT_TaskItem>(Drum(i));
        return drum && drum->ElementSprite() == task_->sprites2.at(static_cast<size_t>(i));
    }
    void Strike(const std::vector<int>& order) {
        for (int i : order) TapAndWait(Drum(i), 0.1);
    }

    AT_BaseTask_CMS_HGSPB* task_ = nullptr;
};

TEST_F(HGSPBDrums, TapSequences) {
    struct Case {
        std::vector<int> taps;
        bool lost;
        int idx;  // the next drum after the taps
    };
    const std::vector<Case> cases = {
        {{2, 1, 3}, false, 0},  // nothing starts before drum 0
        {{0, 1}, false, 2},
        {{0, 2}, true, 1},
        {{0, 1, 1}, true, 2},  // a drum already struck is out of turn too
    };
    // The index stops at the drum that was due. With taps 0, 2 the first moves idx to 1, the
    // second does not match it and loses, and idx stays 1 with drum 0 alone looking struck. With
    // 2, 1, 3 idx never leaves 0, so there is nothing to lose yet.
    for (const Case& c : cases) {
        Start();
        Strike(c.taps);
        EXPECT_EQ(task_->isOver, c.lost) << c.taps.size();
        EXPECT_EQ(task_->idx, c.idx) << c.taps.size();
        for (int i = 0; i < 4; ++i) EXPECT_EQ(Struck(i), i < c.idx) << i;
        // Without a loss the wait runs its full second, which shows that no late pop-up opens.
        EXPECT_EQ(StepUntil([&] { return Failure()->IsOpen(); }, 1), c.lost);
    }
}

TEST_F(HGSPBDrums, TheRightOrderShowsTheSouvenirOverTheLastDrum) {
    Strike({0, 1, 2, 3});
    EXPECT_TRUE(task_->isOver);
    Strike({0});
    EXPECT_EQ(task_->idx, 4) << "taps after the win do nothing";
    // The win is already recorded here while the souvenir is still hidden, so its appearance has
    // to be waited for.
    EXPECT_FALSE(ShownAt("souvenir_1/main"));
    ASSERT_TRUE(StepUntil([&] { return ShownAt("souvenir_1/main"); }, 2));
    const engine::Vec3 at = WorldAt("souvenir_1");
    const engine::Vec3 drum = WorldAt(Drum(3));
    EXPECT_NEAR(at.x, drum.x, 1e-3);
    EXPECT_GT(at.y, drum.y);
    Tap("souvenir_1");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(kSlot)) << "the souvenir takes its bar slot";
}

TEST_F(HGSPBDrums, ALossOffersARetryThatResetsTheDrumsAndAGiveUpThatFails) {
    Strike({0, 1, 3});
    CloseFailure(3);
    EXPECT_EQ(FailureReason(), Text(AT_BaseTask_CMS_HGSPB::kFailText));
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(AT_BaseTask_CMS_HGSPB::kAgainText));
    AnswerAgain(true);
    EXPECT_FALSE(task_->isOver);
    EXPECT_EQ(task_->idx, 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Struck(i)) << i;

    // The leading 1 is ignored because the retry put idx back to 0. The taps 0, 1, 2, 3 then win.
    Strike({1, 0, 1, 2, 3});
    EXPECT_TRUE(task_->isOver) << "the retried game is won";
    EXPECT_FALSE(FailReported(kSlot));

    Start();
    Strike({0, 3});
    CloseFailure(3);
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(kSlot));
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(HGSPBDrums, ADoneSlotShowsEveryDrumStruck) {
    // SetUp loaded a visit with the slot open, so the scene is loaded again with the slot
    // finished. Start would clear it.
    Finished({kSlot});
    LoadHGSPB();
    task_ = Get<AT_BaseTask_CMS_HGSPB>("task_1");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Struck(i)) << i;
}

}  // namespace
