// The single-class hotpot (the second form of gameID 1, not carried by the
// shipped scene), built beside the shipped cook: its fixed layout of pans,
// the first target set up as every later one, the judging of a pan and the
// fourth miss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/CQ/AT_IssueTask_JGGG_CQ.h"
#include "cities/CQ/Game1_JGGG_CQ.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

TEST(CQSingleHotpotLayout, EveryFoodIdCooksInItsPanAndPanTwoHoldsNone) {
    const int pans[] = {8, 7, 3, 4, 7, 4, 0, 3, 1, 4, 5, 3, 5, 1, 1, 6};
    for (int id = 1; id <= 16; ++id) EXPECT_EQ(Game1_JGGG_CQ::PanOfId(id), pans[id - 1]) << id;
    EXPECT_EQ(Game1_JGGG_CQ::PanOfId(0), 0);
    EXPECT_EQ(Game1_JGGG_CQ::PanOfId(17), 0);
}

class CQSingleHotpot : public cqscene::CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_JGGG_CQ>(0);
        ASSERT_TRUE(task_);
        engine::Node* root = engine::Node::Create("Game1_JGGG_CQ");
        panel_ = root->AddComponent<Game1_JGGG_CQ>();
        panel_->main = engine::Node::Create("main", root);
        panel_->zhezhao = engine::Node::Create("zhezhao", root);
        engine::Node* body = panel_->main.Get();
        auto image = [body](const std::string& name) {
            return engine::Node::Create(name, body)->AddComponent<engine::Image>();
        };
        auto text = [body](const std::string& name) {
            return engine::Node::Create(name, body)->AddComponent<engine::Text>();
        };
        panel_->aT_IssueTask_JGGG_CQ = task_;
        panel_->foodImg = image("foodImg");
        panel_->tof = {image("wrong"), image("right")};
        panel_->allFood = {image("layout_0"), image("layout_1")};
        panel_->failText = text("fail");
        panel_->roundsText = text("round");
        for (int i = 0; i < 9; ++i)
            panel_->clickBtns.emplace_back(image("pan_" + std::to_string(i)));
        panel_->foods.resize(16);
        for (int f = 0; f < 16; ++f) {
            // The found food of target k is food k (id k + 1), as the layout names them.
            panel_->foodInPan.emplace_back(engine::Node::Create("food_" + std::to_string(f), body));
            panel_->testFoodInPan.emplace_back(
                engine::Node::Create("food_" + std::to_string(f), body));
        }
        task_->isTriggerTask = true;
        panel_->OpenGameWindow({});
        ASSERT_TRUE(StepUntil([&] { return panel_->clickBtns[0]->RaycastTarget(); }, 8))
            << "the opening count-down and the layout fading";
    }
    // A tap on pan `pan`, judged and its feedback shown.
    void Pan(int pan) {
        panel_->ClickPan(pan);
        StepSeconds(1.7);
    }

    AT_IssueTask_JGGG_CQ* task_ = nullptr;
    Game1_JGGG_CQ* panel_ = nullptr;
};

TEST_F(CQSingleHotpot, TheFirstTargetIsAskedAtItsPanAndEachRightPanMovesToTheNext) {
    EXPECT_EQ(panel_->nowPos, 8) << "food id 1 cooks in pan 8";
    EXPECT_EQ(panel_->panWithFood[2], std::vector<int>{}) << "pan 2 holds no food";
    EXPECT_EQ(panel_->panWithFood[1], (std::vector<int>{8, 13, 14}));
    Pan(8);
    EXPECT_EQ(panel_->rightTImes, 1);
    EXPECT_EQ(panel_->nowPos, 7);
    EXPECT_EQ(panel_->wrongTimes, 3);
    // Pan 2 reveals nothing and is judged like any other.
    Pan(2);
    EXPECT_EQ(panel_->wrongTimes, 2);
    EXPECT_EQ(panel_->rightTImes, 1);
    EXPECT_EQ(panel_->failText->GetText(), "剩余失败次数：2次");
}

TEST_F(CQSingleHotpot, TheFourthMissLosesWithNoReasonAndNoRetry) {
    for (int miss = 1; miss <= 3; ++miss) Pan(0);
    EXPECT_EQ(panel_->wrongTimes, 0);
    EXPECT_FALSE(Failure()->IsOpen()) << "three misses leave the game on";
    Pan(0);
    EXPECT_EQ(CloseFailure(1, kNoRetry), "");
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(CQSingleHotpot, TenRightPansWinAndAReopeningStartsNoNewCountdown) {
    panel_->CloseWindow();
    StepSeconds(0.5);
    panel_->OpenGameWindow({});
    EXPECT_TRUE(panel_->clickBtns[0]->RaycastTarget()) << "no count-down shuts the pans";
    StepSeconds(0.5);
    for (int id = 1; id <= 10; ++id) {
        EXPECT_EQ(panel_->nowPos, Game1_JGGG_CQ::PanOfId(id)) << id;
        Pan(panel_->nowPos);
        if (id == 2 || id == 5) StepSeconds(6);  // the next round's show
    }
    EXPECT_EQ(panel_->nowRound, 3);
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
}

}  // namespace
