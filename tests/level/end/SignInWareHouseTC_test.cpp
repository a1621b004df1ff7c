// The warehouse-overflow window: the leftovers it lists, the ad that stuffs
// them in beyond the capacity, and the ways back to the hall.

#include "level/end/SignInWareHouseTC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/android/DesktopSdk.h"
#include "level/end/SingIn_SureBackTC.h"
#include "tests/level/end/LevelEndFixture.h"

namespace {

using engine::AdResult;

class SignInWareHouseTCTest : public levelend::LevelEndTest {
protected:
    // The store starts full: four goods of id 9 against a capacity of 4. The five leftovers, three
    // of id 10 and two of id 13, can therefore only go in beyond it, which is what the ad test
    // relies on.
    void SetUp() override {
        LevelEndTest::SetUp();
        LoadCity("SY", CityWithProducts());
        popups_ = MakePopups();
        window_ = popups_->GetSignInWareHouseTC_YJTc();
        ASSERT_NE(window_, nullptr);
        Warehouse().warehourseCount = 4;
        Warehouse().curObtainWoodsID = {9};
        Warehouse().curObtainWoodsCount = {4};
        window_->OpenWindow({10, 13}, {3, 2});
        StepSeconds(0.3);
    }
    // The free-ad card answers at once; a queued result answers after the ad.
    void AnswerAd(bool ok) {
        // With a card the click needs no ad. Without one, an ad has to be loaded and its failing
        // result queued before the click, or there would be nothing to answer it.
        if (ok) {
            data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
        } else {
            LoadRewardAd(0.2);
            Sdk().QueueAdResult(AdResult::Failed);
        }
        window_->Z_Btnclick_ClickAD();
        StepSeconds(0.5);
    }
    // Compares whole entries, name and parameter together, so the same event sent with another
    // number is not counted.
    size_t Sent(const std::string& event) {
        const std::vector<std::string> events = Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    // Null when either the node or its component is missing, so a test asserts the result before
    // using it.
    SingIn_SureBackTC* SureBack() {
        engine::Node* n = window_->GetNode()->Find("SingIn_SureBackTC");
        return n ? n->GetComponent<SingIn_SureBackTC>() : nullptr;
    }

    LevelCommonEffectMgr* popups_ = nullptr;
    SignInWareHouseTC* window_ = nullptr;
};

TEST_F(SignInWareHouseTCTest, ListsEveryLeftoverWithItsCountAndKeepsAbsoluteIds) {
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_EQ(window_->levelID, 1);
    EXPECT_EQ(window_->resultID, (std::vector<int>{10, 13}));
    // Two leftovers do not shrink the list: the seven tiles stay, and a tile past the second
    // leftover is only hidden.
    ASSERT_EQ(window_->items.size(), 7u);
    EXPECT_TRUE(window_->items[0]->IsShown());
    EXPECT_EQ(window_->items[1]->txt_Count->GetText(), "X 2");
    EXPECT_FALSE(window_->items[2]->IsShown());

    // More leftovers than authored tiles: none is hidden from the player.
    std::vector<int> ids, counts;
    // Ids run 8 to 15 and then 8 again for i = 8, so the nine entries hold a duplicate. It still
    // gets a tile of its own: leftovers are listed by position, not merged by id.
    for (int i = 0; i < 9; ++i) {
        ids.push_back(8 + i % 8);
        counts.push_back(1);
    }
    window_->OpenWindow(ids, counts);
    ASSERT_EQ(window_->items.size(), 9u);
    for (const auto& tile : window_->items) EXPECT_TRUE(tile->IsShown());
}

TEST_F(SignInWareHouseTCTest, AFailedAdStoresNothingAndASuccessfulOneStuffsEverythingInOnce) {
    AnswerAd(false);
    EXPECT_EQ(Warehouse().GetAllCount(), 4);
    EXPECT_TRUE(window_->IsOpen());
    ASSERT_TRUE(window_->sucTC);
    EXPECT_FALSE(window_->sucTC->IsOpen());

    AnswerAd(true);
    // The new ids are appended behind the stored 9, and the count becomes 4 + 3 + 2 = 9.
    EXPECT_EQ(Warehouse().curObtainWoodsID, (std::vector<int>{9, 10, 13}));
    EXPECT_EQ(Warehouse().GetAllCount(), 9) << "beyond the capacity of 4";
    EXPECT_TRUE(window_->sucTC->IsOpen());
    EXPECT_EQ(Sent("sairu_youxi 1"), 1u);

    // A fresh card is given so that this click cannot fail for want of an ad; the unchanged count
    // then shows that the goods are already in.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    window_->Z_Btnclick_ClickAD();
    EXPECT_EQ(Warehouse().GetAllCount(), 9) << "the goods go in once";

    // A double tap on the way home must load the hall once.
    window_->sucTC->Z_BtnClick_BackHome();
    window_->sucTC->Z_BtnClick_BackHome();
    EXPECT_EQ(HallLoads(), 1u);
}

TEST_F(SignInWareHouseTCTest, GivingUpReportsItLeavingThroughTheConfirmationDoesNot) {
    SingIn_SureBackTC* sure = SureBack();
    ASSERT_NE(sure, nullptr);
    sure->OpenWindow();
    EXPECT_TRUE(sure->IsOpen());
    // Closing the confirmation only takes it away; the hall count of 1 further down comes from the
    // home button alone.
    sure->Z_BtnClick_CloseWindow();
    StepSeconds(0.3);
    EXPECT_FALSE(sure->IsOpen());
    sure->OpenWindow();
    sure->Z_BtnClick_BackHome();
    sure->Z_BtnClick_BackHome();
    EXPECT_EQ(HallLoads(), 1u);
    EXPECT_EQ(Sent("ditu_fqsr 1"), 0u);

    // HallLoads adds up over the test, so 2 means one load from the confirmation and one from
    // giving up here.
    window_->CloseWindow();
    EXPECT_EQ(HallLoads(), 2u);
    EXPECT_EQ(Sent("ditu_fqsr 1"), 1u);
    EXPECT_EQ(Warehouse().GetAllCount(), 4) << "given up: the leftovers stay out";
}

}  // namespace
