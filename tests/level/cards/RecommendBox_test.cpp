// The recommend box over its shipped layout: what each visit lists and
// whether the counts show (VIP, a saved hint, the first city's free hint),
// how found items count down, the hint ad and the ad that makes a VIP.

#include "level/cards/RecommendBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/android/DesktopSdk.h"
#include "engine/content/SceneFile.h"
#include "level/popups/RecommCountIsAddTC.h"
#include "tests/level/cards/CardRig.h"

namespace {

class RecommendBoxTest : public cardtest::CardRig {
protected:
    void SetUp() override {
        CardRig::SetUp();
        LoadRewardAd(0.5);
    }
    // Enters `city`, then builds the box from its layout on the level's UI.
    void Visit(const std::string& city = "SY") {
        // Init lists the products and spends the hint, so a test has to set the orders, the VIP
        // flag and the hint count before it calls Visit.
        Enter(city);
        auto doc = engine::JsonValue::Parse(cardtest::ShippedResource("RecommendBox"));
        ASSERT_TRUE(doc.ok);
        engine::Node* ui = engine::Node::Create("Canvas_Level_UI");
        ui->AddComponent<engine::Canvas>();
        box_ = engine::SceneFile::Instantiate(doc.value, ui, "box")->GetComponent<RecommendBox>();
        ASSERT_TRUE(box_);
        box_->Init();
        // Gives the fades started by Init time to finish, since the tests read alpha values to
        // tell what is shown.
        StepSeconds(0.5);
    }
    LevelDataAsset& Levels() { return data_->localSaveStruct.LevelDataAsset; }
    // One entry per listed product: its count text, or "-" while the count is not fully faded in.
    std::vector<std::string> Counts() {
        std::vector<std::string> out;
        for (auto& h : box_->itemList)
            out.push_back(h->txtGroup->Alpha() > 0.99f ? h->txt_Count->GetText() : "-");
        return out;
    }
    // The width follows the number of listed products: 61 for each plus 132, or 130 when the list
    // is empty.
    float StripWidth() { return box_->rect_Open->SizeDelta().x; }

    RecommendBox* box_ = nullptr;
};

// City 1's products are 8..15; orders for 8 (5 units) and 10 (2 units).
TEST_F(RecommendBoxTest, EachVisitListsTheMissingProductsAndSpendsOneHintToShowTheCounts) {
    struct Case {
        const char* name;
        bool vip;
        int savedTips;
        bool enteredFirstCityTwice;
        bool products;
        bool countsShown;
        int tipsAfter;
        float width;
    } cases[] = {
        {"a hint is spent", false, 2, true, true, true, 1, 2 * 61 + 132},
        {"no hint: icons only", false, 0, true, true, false, 0, 2 * 61 + 132},
        {"a VIP spends nothing", true, 2, true, true, true, 2, 2 * 61 + 132},
        {"the first city's free hint keeps bought ones", false, 2, false, true, true, 2,
         2 * 61 + 132},
        {"nothing listed spends nothing", false, 2, true, false, true, 2, 130},
        {"nothing listed, no hint", false, 0, true, false, true, 0, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three saved values are set again for each case, because the visit before may have
        // spent a hint.
        data_->localSaveStruct.vipDataAsset.becameVIP = c.vip;
        Levels().recommendTipsCount = c.savedTips;
        data_->localSaveStruct.NewGuideDataAsset.isEnterDHSecond = c.enteredFirstCityTwice;
        if (c.products)
            SetOrders({{8, 3}, {10, 2}, {8, 2}, {3, 9}});
        else
            SetOrders({{3, 9}});
        Visit();
        EXPECT_EQ(Levels().recommendTipsCount, c.tipsAfter);
        EXPECT_FLOAT_EQ(StripWidth(), c.width);
        // Closed means shifted left by the strip's whole width, so this position has to follow the
        // width.
        EXPECT_EQ(box_->rect_Open->AnchoredPosition().x, -c.width) << "the box starts closed";
        if (c.products) {
            EXPECT_EQ(box_->requireIDList, (std::vector<int>{8, 10}));
            EXPECT_EQ(Counts(), c.countsShown ? (std::vector<std::string>{"5", "2"})
                                              : (std::vector<std::string>{"-", "-"}));
            // The ad is offered only to a player who sees icons without counts; a VIP or a spent
            // hint removes the offer.
            EXPECT_EQ(box_->obj_SeeTips->Alpha() > 0, !c.countsShown && !c.vip) << "the ad offer";
            EXPECT_EQ(box_->obj_TuiJian->Alpha(), 1);
        } else {
            EXPECT_TRUE(box_->itemList.empty());
            EXPECT_EQ(box_->obj_NoRecommend->Alpha(), 1);
            EXPECT_EQ(box_->obj_SeeTips->Alpha(), 0);
        }
        EXPECT_EQ(box_->obj_Vip->Alpha() > 0, c.vip);
    }
}

TEST_F(RecommendBoxTest, FoundItemsCountDownAndAProductFoundInFullLeavesTheStrip) {
    // The single hint is spent by Visit itself, so the counts are visible in this test and found
    // products leave the strip at once.
    Levels().recommendTipsCount = 1;
    data_->localSaveStruct.NewGuideDataAsset.isEnterDHSecond = true;
    SetOrders({{8, 5}, {10, 2}});
    Visit();
    // The argument is the id relative to the city: 0 means product 8, and 5 - 3 leaves 2.
    box_->ReciveSpecialItem(0, 3);
    StepSeconds(0.2);
    EXPECT_EQ(Counts(), (std::vector<std::string>{"2", "2"}));
    // Relative id 5 is product 13, which no order asks for: it is logged and the counts stay as
    // they are.
    box_->ReciveSpecialItem(5, 1);
    EXPECT_EQ(log_.Count("无推荐！"), 1u);
    EXPECT_EQ(box_->requireCountList, (std::vector<int>{2, 2}));

    RecommendItem* second = box_->itemList[1].Get();
    const float x = second->GetComponent<engine::UiRect>()->AnchoredPosition().x;
    box_->ReciveSpecialItem(0, 3);  // more than needed: the rest is ignored
    EXPECT_EQ(box_->requireIDList, (std::vector<int>{10}));
    EXPECT_EQ(box_->itemCount, 1);
    StepSeconds(0.5);
    // The remaining icon moves left by 73 to close the gap, while the strip itself shrinks by 61,
    // from 254 to 193.
    EXPECT_FLOAT_EQ(second->GetComponent<engine::UiRect>()->AnchoredPosition().x, x - 73);
    EXPECT_FLOAT_EQ(StripWidth(), 61 + 132);

    // Relative id 2 is product 10. It was the last one listed, so the strip changes over to its
    // empty state.
    box_->ReciveSpecialItem(2, 2);
    StepSeconds(1.0);
    EXPECT_TRUE(box_->itemList.empty());
    EXPECT_FLOAT_EQ(StripWidth(), 130);
    EXPECT_EQ(box_->obj_TuiJian->Alpha(), 0);
    EXPECT_EQ(box_->obj_NoRecommend->Alpha(), 1);
}

TEST_F(RecommendBoxTest, WithCountsHiddenAFoundProductKeepsItsIconUntilTheHintAd) {
    // No hint is saved and the free one is ruled out by the second entry, so the counts stay
    // hidden.
    data_->localSaveStruct.NewGuideDataAsset.isEnterDHSecond = true;
    SetOrders({{8, 2}, {10, 2}});
    Visit();
    box_->ReciveSpecialItem(0, 2);
    // The product no longer counts as missing, but its item waits in recommendItems; removing the
    // icon now would tell the player what the hidden counts keep back.
    EXPECT_EQ(box_->itemCount, 1);
    ASSERT_EQ(box_->recommendItems.size(), 1u);
    RecommendItem* found = box_->recommendItems[0].Get();
    EXPECT_EQ(found->group->Alpha(), 1) << "still shown";

    // The offer opens only while no hint is left and none was spent.
    box_->Z_Click_SeeAdv();
    RecommCountIsAddTC* offer = popups_->GetRecommCountIsAddTC();
    ASSERT_TRUE(offer);
    // The result is passed in directly, without playing an ad; a failed one must leave the box as
    // it was.
    box_->AdvCallBack(false);
    EXPECT_FALSE(box_->isSeeAd);
    box_->AdvCallBack(true);
    EXPECT_TRUE(box_->isSeeAd);
    EXPECT_EQ(Levels().recommendTipsCount, 2) << "three granted, one spent on this visit";
    StepSeconds(0.8);
    // With the counts revealed, the icon that was held back fades out and the strip shrinks to the
    // one product left.
    EXPECT_EQ(found->group->Alpha(), 0);
    EXPECT_EQ(Counts(), std::vector<std::string>{"2"});
    EXPECT_FLOAT_EQ(StripWidth(), 61 + 132);
    EXPECT_EQ(box_->txt_TipsCount->GetText(), "剩余提示：2次");
}

TEST_F(RecommendBoxTest, TheHintAdAfterEverythingWasFoundGrantsThreeWithoutSpending) {
    data_->localSaveStruct.NewGuideDataAsset.isEnterDHSecond = true;
    SetOrders({{8, 1}});
    Visit();
    box_->ReciveSpecialItem(0, 1);
    // Nothing is left to reveal, so all three granted hints stay in the save, unlike the test
    // above where one is spent at once.
    box_->AdvCallBack(true);
    StepSeconds(1);
    EXPECT_EQ(Levels().recommendTipsCount, 3);
    EXPECT_FLOAT_EQ(StripWidth(), 130);
    EXPECT_EQ(box_->obj_NoRecommend->Alpha(), 1);
    EXPECT_EQ(box_->obj_RemainCount->Alpha(), 1);
}

TEST_F(RecommendBoxTest, TheAdThatMakesThePlayerVipRevealsTheCountsAtOnce) {
    // With a threshold of 2 and one ad already seen, the next ad is the one that makes the player
    // a VIP.
    CFGMananger::Instance()->CFG()->delegetDataAssset.seeAdToUnlockVIPCount = 2;
    data_->localSaveStruct.vipDataAsset.alreadySeeAdsCount = 1;
    data_->localSaveStruct.NewGuideDataAsset.isEnterDHSecond = true;
    SetOrders({{8, 4}});
    Visit();
    EXPECT_EQ(Counts(), std::vector<std::string>{"-"});
    // The ad is played without a callback, so the box has to learn of the new VIP state by itself.
    ad_->PlayAD(nullptr, 3, 0);
    StepSeconds(1.5);
    EXPECT_TRUE(data_->localSaveStruct.vipDataAsset.becameVIP);
    EXPECT_EQ(Counts(), std::vector<std::string>{"4"}) << "shown while the box is closed";
    EXPECT_EQ(box_->obj_Vip->Alpha(), 1);
    EXPECT_EQ(box_->obj_SeeTips->Alpha(), 0);

    // A later ad changes nothing more.
    ad_->PlayAD(nullptr, 3, 0);
    StepSeconds(1.5);
    EXPECT_EQ(Counts(), std::vector<std::string>{"4"});
}

TEST_F(RecommendBoxTest, TheStripSlidesInAndOutAndRemembersItsLastState) {
    SetOrders({{8, 4}});
    Visit();
    int opened = 0;
    box_->OpenAm([&] { ++opened; }, true);
    StepSeconds(0.35);
    // Open, the strip rests at -2 and not at 0. The slide is over by 0.35 s, but the callback
    // comes later, by 0.55 s.
    EXPECT_EQ(box_->rect_Open->AnchoredPosition().x, -2);
    EXPECT_EQ(box_->rect_Close->AnchoredPosition().x, 0);
    EXPECT_EQ(opened, 0);
    StepSeconds(0.2);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Levels().isShowRecommend);
    StepSeconds(3);
    EXPECT_EQ(box_->rect_Open->AnchoredPosition().x, -2) << "it stays open";
    box_->CloseAm(nullptr);
    StepSeconds(0.35);
    EXPECT_EQ(box_->rect_Open->AnchoredPosition().x, -StripWidth());
    // The two parts move in opposition: rect_Close stands at 70 while the strip is closed and at 0
    // while it is open.
    EXPECT_EQ(box_->rect_Close->AnchoredPosition().x, 70);
    EXPECT_FALSE(Levels().isShowRecommend);
}

}  // namespace
