// Shandong's list tasks on the shipped scene: the seafood and vegetables'
// request lines with their counts, and the ingredients behind the donkey.
#include <gtest/gtest.h>

#include <string>

#include "cities/SD/AT_IssueTask_LFYZS_SD.h"
#include "cities/SD/AT_IssueTask_SGAJG_SD.h"
#include "cities/SD/AT_IssueTask_SGSCL_SD.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/SD/SDSceneFixture.h"

namespace {

using sdscene::SDSceneTest;

// Builds one coloured "n/of" piece the way the tasks are expected to write it, so Count(1, 2) is
// "1/2" wrapped in the 8C1111 rich colour. The expected lines below compare whole strings, so the
// separator, the colour and the order all have to match.
std::string Count(int n, int of) {
    return PXUtils::AddRichColor(std::to_string(n) + "/" + std::to_string(of), "8C1111");
}

class SDMarketTest : public SDSceneTest {};

TEST_F(SDMarketTest, TheSeafoodLineCountsEachKindInItsPlaceAndShowsWithoutTheFramesCount) {
    auto* task = Start<AT_IssueTask_LFYZS_SD>(0);
    ASSERT_TRUE(task);
    // The pieces are joined first and cut by StrCutLine afterwards, since the cut positions depend
    // on the whole line.
    const std::string want =
        Text(2308) + Count(0, 3) + Text(2309) + Count(0, 2) + Text(2310) + Count(0, 2) + Text(2311);
    EXPECT_EQ(task->triggerChatStr, StrCutLine(want, 8));
    ASSERT_TRUE(task->chatModel);
    EXPECT_EQ(task->chatModel->chatOffset, ChatOffset::left);
    EXPECT_EQ(task->chatModel->GetChatStr(), task->triggerChatStr) << "no count after the line";

    // A scallop raises the second count only; every find rewrites the bubble.
    EXPECT_TRUE(TapOn(Item(0, 3)));
    EXPECT_EQ(task->baoyu, 1);
    EXPECT_EQ(task->duixia + task->haishen, 0);
    EXPECT_NE(task->triggerChatStr.find(Count(1, 2)), std::string::npos);
    EXPECT_EQ(task->chatModel->GetChatStr(), task->triggerChatStr);
    EXPECT_TRUE(task->ItemAt(3)->isShowTipsEffect) << "a counted item keeps its hint glow";
    // With the scallop already found, these five make six of the 3 + 2 + 2 = 7 items, so the task
    // must still be running until item 6.
    for (int i : {0, 1, 2, 4, 5}) EXPECT_TRUE(TapOn(Item(0, i))) << i;
    EXPECT_FALSE(task->isTaskEnd);
    EXPECT_TRUE(TapOn(Item(0, 6)));
    EXPECT_TRUE(task->isTaskEnd);
    // The last find rewrote the line first: every count at its maximum.
    const std::string full =
        Text(2308) + Count(3, 3) + Text(2309) + Count(2, 2) + Text(2310) + Count(2, 2) + Text(2311);
    EXPECT_EQ(task->triggerChatStr, StrCutLine(full, 8));
    StepSeconds(1);
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

TEST_F(SDMarketTest, TheFirstSweetPepperRaisesTheSecondCountOfTheVegetables) {
    auto* task = Start<AT_IssueTask_SGSCL_SD>(1);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->chatModel->chatOffset, ChatOffset::left);
    // Item 4 of slot 1 belongs to the second kind, so the three counts read 0/3, 1/3 and 0/2, and
    // the other two fields must stay at zero.
    EXPECT_TRUE(TapOn(Item(1, 4)));
    EXPECT_EQ(task->fanqie, 0);
    EXPECT_EQ(task->tianjiao, 1);
    EXPECT_EQ(task->huanggua, 0);
    const std::string want =
        Text(2312) + Count(0, 3) + Text(2313) + Count(1, 3) + Text(2314) + Count(0, 2) + Text(2315);
    EXPECT_EQ(task->triggerChatStr, StrCutLine(want, 8));
}

class SDCakeTest : public SDSceneTest {
protected:
    // Starts slot 2 and checks its bubble offset on the way. It can return null when Start does,
    // so callers assert the result before using it.
    AT_IssueTask_SGAJG_SD* Accept() {
        auto* task = Start<AT_IssueTask_SGAJG_SD>(2);
        if (task) EXPECT_EQ(task->chatModel->chatOffset, ChatOffset::mid);
        return task;
    }
    static engine::SpriteRenderer* HideSprite() {
        return Get<engine::SpriteRenderer>(Item(2, 0) + "/main/content");
    }
};

TEST_F(SDCakeTest, TheDonkeyWaitsForTheTaskThenGoesOnceAndTheHideTurnsToEJiao30sLater) {
    // Visit only loads the scene, so the task component exists untriggered and the donkey can be
    // tested before the giver is tapped.
    Visit();
    auto* task = Get<AT_IssueTask_SGAJG_SD>(TaskPath(2));
    ASSERT_TRUE(task);
    EXPECT_FALSE(BoxOn("sd_lv")) << "the donkey waits for the task";
    Tap("sd_lv");
    EXPECT_FALSE(task->isMove);
    Tap(Giver(2));
    StepSeconds(0.1);
    ASSERT_TRUE(task->isTaskTrigger);
    EXPECT_TRUE(task->isMove);
    // Keeps the sprite from before the change, so that the later check proves a real swap and not
    // just equality with eJiao.
    const engine::SpritePtr hide = HideSprite()->sprite;
    ASSERT_TRUE(TapOn("sd_lv"));
    EXPECT_FALSE(task->isMove);
    Tap("sd_lv");  // a second tap sends nothing
    StepSeconds(4.1);
    EXPECT_NEAR(At("sd_lv")->LocalPosition().x, At("sd_lv_pos")->LocalPosition().x, 1e-3);

    // Before the 30 s the hide counts nothing and its box goes off.
    Tap(Item(2, 0));
    EXPECT_EQ(task->nowCount, 0);
    EXPECT_EQ(task->item[0], 0);
    EXPECT_FALSE(BoxOn(Item(2, 0)));
    // The other four ingredients do count during the wait, which leaves only the hide open at
    // nowCount 4.
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(TapOn(Item(2, i))) << i;
    EXPECT_EQ(task->nowCount, 4);
    // The 4.1 s above and these 25.5 s make 29.6 s since the donkey left, just short of the
    // change; the next 0.5 s passes 30 s.
    StepSeconds(25.5);
    EXPECT_FALSE(task->isChange);
    StepSeconds(0.5);
    EXPECT_TRUE(task->isChange);
    EXPECT_NE(HideSprite()->sprite, hide);
    EXPECT_EQ(HideSprite()->sprite, task->eJiao);
    // The early tap had switched this box off, so a counted tap here also shows that the change
    // makes the hide collectable again.
    ASSERT_TRUE(TapOn(Item(2, 0)));
    EXPECT_EQ(task->item[0], 1);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(SDCakeTest, AnIngredientTaskThatEndedUncoversNothing) {
    auto* task = Accept();
    ASSERT_TRUE(task);
    ASSERT_TRUE(TapOn("sd_lv"));
    // The failure comes while the 30 s wait is running. Stepping 31 s passes its end, so a delayed
    // change that ignored the ended task would show up here.
    task->TaskManualFail();
    StepSeconds(31);
    EXPECT_FALSE(task->isChange);
    EXPECT_FALSE(BoxOn(Item(2, 0)));
}

}  // namespace
