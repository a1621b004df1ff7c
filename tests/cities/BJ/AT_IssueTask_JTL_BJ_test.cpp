/*
 * Plays the workshop by taps and presses: giving task_1 shows the shop's content, and a tap on the
 * shop then opens the step panel that the tcOver flags select. The tests set those flags directly
 * or win a step through a completed ad, and read the outcome from the panels shown and the giver's
 * line. A time-out has to close the open panel and hide the shop together.
 */
#include "cities/BJ/AT_IssueTask_JTL_BJ.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/cities/BJ/BJWorkshopFixture.h"

namespace {

using bjworkshop::kEnamel;
using bjworkshop::kShop;
using bjworkshop::kTiles;
using bjworkshop::kWires;

class ShopTest : public bjworkshop::WorkshopTest {};

TEST_F(ShopTest, TheShopOpensTheNextStepByTheStepsDone) {
    Load();
    EXPECT_FALSE(ShownAt(kShop + "/main/content")) << "hidden until the task is given";
    Give("task_1");
    ASSERT_TRUE(ShownAt(kShop + "/main/content"));
    EXPECT_TRUE(shop_->isTaskTrigger);
    struct Case {
        std::array<bool, 2> done;
        int gameID;
        std::string panel;  // "" opens nothing
    };
    // The flags count in order: {true, false} gives gameID 3 and the wires, but {false, true}, the
    // second step without the first, gives -1 and no panel.
    for (const Case& c : std::vector<Case>{{{false, false}, 2, kTiles},
                                           {{true, false}, 3, kWires},
                                           {{true, true}, 4, kEnamel},
                                           {{false, true}, -1, ""}}) {
        SCOPED_TRACE(c.gameID);
        shop_->tcOver = c.done;
        EXPECT_EQ(shop_->NextGameID(), c.gameID);
        ASSERT_TRUE(TapShown(kShop));
        for (const std::string& p : {kTiles, kWires, kEnamel})
            EXPECT_EQ(ShownAt(p), p == c.panel) << p;
        // The step opened for gameID 4 is left through GameFail, the others by their close button,
        // so the next case finds no panel open.
        if (c.gameID == 4)
            dl_->GameFail();
        else if (!c.panel.empty())
            PressAt(c.panel + "btn_Close");
        StepSeconds(0.5);
    }
}

TEST_F(ShopTest, AStepPanelsSuccessLetsTheGiverSpeakTheNextStepsLine) {
    Load();
    Give("task_1");
    EXPECT_EQ(shop_->chatStr[0], "真棒！完成了第一步，接下来点击店铺继续下一步掐丝吧。")
        << "text 705";
    ASSERT_TRUE(TapShown(kShop));
    StepSeconds(0.5);
    // The ad's result is set before the press that starts the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kTiles + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_TRUE(shop_->tcOver[0]);
    EXPECT_FALSE(shop_->IsTaskOver()) << "a step does not complete the task";
    AfterWin();
    EXPECT_FALSE(ShownAt(kTiles));
    EXPECT_NE(shop_->GetNowChatStr().find("完成了第一步"), std::string::npos)
        << shop_->GetNowChatStr();
    ASSERT_TRUE(TapShown(kShop));
    EXPECT_TRUE(ShownAt(kWires)) << "the wire work comes next";
}

TEST_F(ShopTest, ATimeOutClosesTheOpenStepAndHidesTheShop) {
    Load();
    Give("task_1");
    ASSERT_TRUE(TapShown(kShop));
    ASSERT_TRUE(hz_->isInOpen);
    shop_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_TRUE(shop_->taskIsFail);
    EXPECT_FALSE(hz_->isInOpen);
    EXPECT_FALSE(ShownAt(kTiles));
    EXPECT_FALSE(ShownAt(kShop + "/main/content"));
}

}  // namespace
