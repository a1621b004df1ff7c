// The Emei tasks and figures that play out in the shipped scene: the sedan
// chair's counted request, the shaken items, the Buddha light, the cushions,
// the hopping monkeys and the tap-played bell; and that the view can rest
// where each tap target shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cities/EMS/AT_BaseTask_SFPX_EMS.h"
#include "cities/EMS/AT_IssueTask_CBFX_EMS.h"
#include "cities/EMS/AT_IssueTask_HGQ_EMS.h"
#include "cities/EMS/AT_IssueTask_JGJ_EMS.h"
#include "cities/EMS/JumpController_EMS.h"
#include "cities/EMS/QuillanController_EMS.h"
#include "engine/anim/ArmaturePlayer.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "tests/cities/EMS/EMSSceneFixture.h"

namespace {

using emsscene::EMSSceneTest;

class EMSInSceneTest : public EMSSceneTest {
protected:
    // The finished slots are set before the load because the scene takes on its finished look
    // while it loads; an empty list gives a first visit.
    void Load(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadEMS(seed);
    }
};

// ---- the sedan chair ------------------------------------------------------------------

TEST_F(EMSInSceneTest, TheSedanChairRequestCountsEachMaterialAndBreaksEveryEightCharacters) {
    // The counters' 1s, the slash and the markup never count: the breaks
    // move as the 0s turn into 1s.
    const std::string c0 = "<color=\"#8C1111\">0/1</color>";
    // The seven characters before the first counter plus its 0 make eight, so the break falls
    // inside the counter, between the 0 and the slash.
    const std::string c0cut = "<color=\"#8C1111\">0\n/1</color>";
    // A 1 does not count, so after the same seven characters the mark that follows the counter is
    // the eighth and the break comes behind it.
    const std::string c1 = "<color=\"#8C1111\">1/1</color>";
    // `found` lists item indices in the order they are tapped, and `counters` the expected values
    // after those taps. Item 0 raises the bamboo counter, and the last case taps out of order to
    // show that the order does not matter.
    struct Case {
        std::vector<int> found;
        std::vector<int> counters;  // bamboo, rope, pillow, cloth
        std::string line;
    };
    const std::vector<Case> cases = {
        {{},
         {0, 0, 0, 0},
         "帮我找一下竹竿" + c0cut + "、绳子" + c0 + "、靠枕" + c0cut + "和布" + c0 +
             "吧，我还需\n要一个滑竿轿。"},
        {{0},
         {1, 0, 0, 0},
         "帮我找一下竹竿" + c1 + "、\n绳子" + c0 + "、靠枕" + c0 + "和\n布" + c0 +
             "吧，我还需要\n一个滑竿轿。"},
        {{3, 1, 0, 2},
         {1, 1, 1, 1},
         "帮我找一下竹竿" + c1 + "、\n绳子" + c1 + "、靠枕" + c1 + "和布" + c1 +
             "吧\n，我还需要一个滑\n竿轿。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found.size());
        Load();
        auto* task = Get<AT_IssueTask_HGQ_EMS>("task_1");
        ASSERT_TRUE(task);
        Tap("giver_1");
        ASSERT_TRUE(task->isTaskTrigger);
        // An empty list skips this loop, so the first case checks the line as it reads straight
        // after the start.
        for (int i : c.found) Tap(Item(1, i));
        StepSeconds(0.1);
        EXPECT_EQ((std::vector<int>{task->bamboo, task->rope, task->pillow, task->cloth}),
                  c.counters);
        EXPECT_EQ(task->triggerChatStr, c.line);
        EXPECT_EQ(task->GetNowChatStr(), c.line) << "the bubble adds no count and no breaks";
        // The request ends only when all four materials are in; one find leaves it running.
        EXPECT_EQ(task->isTaskEnd, c.found.size() == 4);
    }
}

TEST_F(EMSInSceneTest, TheSedanChairStandsOnceItsSouvenirIsTakenAndOnLaterVisits) {
    // On a later visit the chair stands as soon as the scene has loaded, without a tap.
    Load({1});
    EXPECT_TRUE(ShownAt("EMS_HuaGanQiao"));

    Load();
    EXPECT_FALSE(ShownAt("EMS_HuaGanQiao"));
    auto* task = Get<AT_IssueTask_HGQ_EMS>("task_1");
    Tap("giver_1");
    for (int i = 0; i < 4; ++i) Tap(Item(1, i));
    ASSERT_TRUE(task->isTaskEnd);
    // Ending the task is not enough: the chair appears when TaskGot marks the souvenir as taken.
    EXPECT_FALSE(ShownAt("EMS_HuaGanQiao"));
    task->TaskGot();
    ASSERT_TRUE(task->isTaskGet);
    EXPECT_TRUE(ShownAt("EMS_HuaGanQiao"));
}

// ---- the shaken items -----------------------------------------------------------------

TEST_F(EMSInSceneTest, AStuckItemIsFoundAtItsFourthCountedTapAndTapsDuringAShakeAreLost) {
    struct Case {
        int item;
        std::vector<double> gaps;  // seconds before each tap after the first
        int foundAtTap;            // 1-based; 0: not found
    };
    // In the third case the taps fall at 0, 0.5, 1.3, 2.6 and 3.9 s. The one at 0.5 s lands in the
    // first shake and is lost, so the fourth counted tap is the fifth one made. The other gaps of
    // 1.3 s let a shake finish first.
    const std::vector<Case> cases = {
        {1, {}, 1},                    // not stuck
        {0, {1.3, 1.3, 1.3}, 4},       // three shakes, then found
        {2, {0.5, 0.8, 1.3, 1.3}, 5},  // the second tap falls in the first shake
        {3, {1.3, 1.3}, 0},            // still hanging after three
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Each case gets a fresh scene, since shakes and finds from an earlier one would change
        // the count.
        Load();
        auto* task = Get<AT_IssueTask_JGJ_EMS>("task_7");
        ASSERT_TRUE(task);
        Tap("giver_7");
        ASSERT_TRUE(task->isTaskTrigger);
        StepSeconds(0.1);
        const std::string item = Item(7, c.item);
        int foundAt = 0;
        for (size_t k = 0; k <= c.gaps.size(); ++k) {
            // Tap k waits gaps[k - 1], and tap 0 comes at once, so a list of n gaps makes n + 1
            // taps.
            if (k > 0) StepSeconds(c.gaps[k - 1]);
            Tap(item);
            // Keeps the first tap at which the count reads 1; later taps leave it alone, and 0
            // means the item was never found.
            if (!foundAt && task->nowCount == 1) foundAt = static_cast<int>(k) + 1;
        }
        EXPECT_EQ(foundAt, c.foundAtTap);
    }
}

TEST_F(EMSInSceneTest, AShakeMovesTheBranchAndPutsItBackTheThirdDropsIt) {
    Load();
    auto* task = Get<AT_IssueTask_JGJ_EMS>("task_7");
    engine::Node* branch = At("item_7_0/main/branch_7_0");
    ASSERT_TRUE(branch);
    // Taken before any tap, as a shake moves the branch and has to bring it back to exactly this
    // height.
    const engine::Vec3 rest = branch->LocalPosition();

    // Before the task starts a tap only shakes the item and lets it speak.
    Tap("item_7_0");
    StepSeconds(0.1);
    EXPECT_GT(branch->LocalPosition().y, rest.y + 0.01f);
    EXPECT_TRUE(Get<AT_TaskItem>("item_7_0")->isShowingChat);
    EXPECT_FALSE(task->isTaskTrigger);
    StepSeconds(1.2);
    EXPECT_EQ(branch->LocalPosition().y, rest.y);

    Tap("giver_7");
    // The shake made before the start does not count: three more are needed here before the branch
    // drops. Waiting 1.3 s ahead of each tap keeps it clear of the previous shake.
    for (int k = 0; k < 3; ++k) {
        StepSeconds(1.3);
        Tap("item_7_0");
        EXPECT_TRUE(task->isShaking[0]);
    }
    EXPECT_TRUE(branch->ActiveSelf()) << "dropped when the third shake ends";
    StepSeconds(1.3);
    EXPECT_FALSE(branch->ActiveSelf());
    // The position is restored even though the branch is now hidden.
    EXPECT_EQ(branch->LocalPosition().y, rest.y);
    // Dropping the branch only frees the item; finding it takes one more tap.
    EXPECT_EQ(task->nowCount, 0);
}

// ---- the Buddha light -----------------------------------------------------------------

TEST_F(EMSInSceneTest, TheLightComesAndGoesWithItsSoundAndATapWhileLitTakesTheSouvenir) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        Load({}, seed);
        auto* light = Get<AT_BaseTask_SFPX_EMS>("task_8");
        ASSERT_TRUE(light);
        ASSERT_FALSE(light->isComplete);
        EXPECT_FALSE(ShownAt("EMS_FoGuang"));
        // The first wait was drawn from 20 to 59 s when the scene started.
        EXPECT_GT(light->time, 20 - 2.5);
        EXPECT_LE(light->time, 59);
        // The 60 s limit lies just above the longest dark wait of 59 s, so a light that keeps its
        // range cannot time out here.
        ASSERT_TRUE(StepUntil([&] { return light->IsLit(); }, 60));
        EXPECT_TRUE(ShownAt("EMS_FoGuang/main/content"));
        // The lit time has just been drawn anew; the 0.1 s allows for what has run off since.
        EXPECT_GE(light->time, 5 - 0.1);
        EXPECT_LE(light->time, 29);
        AudioSourceManager* audio = AudioSourceManager::Instance();
        // Channel 2 is the loop channel, which other looping sounds can use too.
        engine::AudioSource* loop = audio->audioSource[2].Get();
        ASSERT_TRUE(loop);
        EXPECT_TRUE(loop->IsPlaying());

        // It goes out again, then comes back for 5 to 29 s.
        ASSERT_TRUE(StepUntil([&] { return !light->IsLit(); }, 30));
        EXPECT_FALSE(loop->IsPlaying());
        EXPECT_GE(light->time, 20 - 0.1);
        ASSERT_TRUE(StepUntil([&] { return light->IsLit(); }, 60));

        Tap("EMS_FoGuang");
        // One tap both completes the task and takes the souvenir, with no separate TaskGot call,
        // and the take is written to the level data of city 2 under slot 8.
        EXPECT_TRUE(light->isComplete);
        EXPECT_TRUE(light->isTaskGet);
        EXPECT_TRUE(data_->BaseIDGetLevelData(2)->souvenirIsGet.at(8));
        EXPECT_FALSE(ShownAt("EMS_FoGuang"));
        EXPECT_FALSE(loop->IsPlaying());
        // Longer than the longest dark wait of 59 s, so a light still on its timer would have come
        // back by now.
        StepSeconds(70);
        EXPECT_FALSE(light->IsLit()) << "once taken it never comes back this visit";
    }
}

TEST_F(EMSInSceneTest, ATakenLightNeverShows) {
    Load({8});
    auto* light = Get<AT_BaseTask_SFPX_EMS>("task_8");
    ASSERT_TRUE(light && light->isComplete);
    // Outlasts any first wait, which is at most 59 s.
    StepSeconds(70);
    EXPECT_FALSE(ShownAt("EMS_FoGuang"));
}

// ---- the cushions ---------------------------------------------------------------------

TEST_F(EMSInSceneTest, CushionKIsLaidByTheKthFindWhicheverItemItWasAndTheHallEndsFinished) {
    // Checks the whole hall in one of its two looks. Unfinished, the three spots are drawn and
    // neither the cushions nor the seated hall show; finished, it is the reverse.
    auto look = [&](bool finished) {
        for (int i = 0; i < 3; ++i) {
            const std::string k = std::to_string(i);
            EXPECT_EQ(Get<engine::SpriteRenderer>("EMS_DaDian/spot_" + k)->Enabled(), !finished);
            EXPECT_EQ(ShownAt("EMS_DaDian/putuan_" + k), finished);
        }
        EXPECT_EQ(ShownAt("EMS_DaDian/hall_sit"), finished);
    };
    Load({9});
    look(true);

    Load();
    look(false);
    auto* task = Get<AT_IssueTask_CBFX_EMS>("task_9");
    Tap("giver_9");
    // Items are tapped as 2, 0, 1 so that item and cushion numbers differ: the first find is item
    // 2, yet cushion 0 is laid.
    const int order[] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
        Tap(Item(9, order[k]));
        // After find k exactly the cushions 0 to k lie there, so this also catches one laid too
        // early.
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(ShownAt("EMS_DaDian/putuan_" + std::to_string(j)), j <= k) << k;
    }
    ASSERT_TRUE(task->isTaskEnd);
    // All cushions are down, but the seated hall waits until the souvenir is taken.
    EXPECT_FALSE(ShownAt("EMS_DaDian/hall_sit"));
    task->TaskGot();
    ASSERT_TRUE(task->isTaskGet);
    look(true);
}

// ---- figures --------------------------------------------------------------------------

TEST_F(EMSInSceneTest, EachMonkeyHopsOutOfStepItsBubbleAndShadowLandingWithIt) {
    Load();
    // A hop may be under way already: the bubble's rest is the scene's, the
    // shadow's the one kept when the hopper was created.
    constexpr float kBubbleRestX = 0.2f;
    // Keeps each monkey's rest positions, because bubble and shadow start from their own x and
    // have to move by the same distance as the figure.
    struct Monkey {
        JumpController_EMS* jump;
        float bubbleX, shadowX;
    };
    std::vector<Monkey> monkeys;
    for (int i = 0; i < 2; ++i) {
        auto* jump = Get<JumpController_EMS>("EMS_Monkey_" + std::to_string(i));
        ASSERT_TRUE(jump && jump->mainObj.Get() && jump->dialog.Get() && jump->shadow.Get());
        monkeys.push_back({jump, kBubbleRestX, jump->nowShadowPos.x});
    }
    // Different delays are what keep the two out of step.
    EXPECT_NE(monkeys[0].jump->delayTime, monkeys[1].jump->delayTime);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Monkey& m = monkeys[static_cast<size_t>(i)];
        EXPECT_GE(m.jump->delayTime, 0.2f);
        EXPECT_LE(m.jump->delayTime, 3.5f);
        // Half the width of a hop, with its sign giving the direction. For a value of -1 the
        // figure lands at x = -2 and the bubble at 0.2 - 2 = -1.8.
        const float w = m.jump->jumpHalfWight;
        EXPECT_EQ(w < 0, i == 0) << "the first hops left, the second right";
        engine::Node* figure = m.jump->mainObj.Get();
        // Stops on the frame where the figure reaches its landing point, so the bubble and shadow
        // below are compared at that same moment.
        ASSERT_TRUE(
            StepUntil([&] { return std::fabs(figure->LocalPosition().x - 2 * w) < 1e-4f; }, 8));
        EXPECT_NEAR(m.jump->dialog.Get()->LocalPosition().x, m.bubbleX + 2 * w, 1e-4f);
        EXPECT_NEAR(m.jump->shadow.Get()->LocalPosition().x, m.shadowX + 2 * w, 1e-4f);
    }
}

TEST_F(EMSInSceneTest, TheBellPlaysOncePerTapAndIgnoresTapsWhileItPlays) {
    Load();
    auto* bell = Get<QuillanController_EMS>("EMS_ZhongLou");
    ASSERT_TRUE(bell);
    engine::ArmaturePlayer* anim = bell->dragon.Get();
    ASSERT_TRUE(anim);
    EXPECT_FALSE(anim->IsPlaying());
    Tap("EMS_ZhongLou");
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(anim->CurrentAnimation(), "newAnimation");
    StepSeconds(1.0);
    Tap("EMS_ZhongLou");  // lost: the play is not restarted
    // 1.6 s after the first tap the play is over. Had the second tap restarted it, only 0.6 s of
    // it would have run.
    StepSeconds(0.6);
    EXPECT_FALSE(anim->IsPlaying());
    // Once the play has ended the bell takes taps again.
    Tap("EMS_ZhongLou");
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(EMSInSceneTest, EveryTapTargetRestsInViewClearOfTheEdgesAndTheBottomBar) {
    // No slot is finished here, so the targets checked are those of a first visit.
    Load();
    ExpectTapTargetsInReach(60);
}

}  // namespace
