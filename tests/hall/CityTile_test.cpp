// A city tile on the map: its faces and unlock buttons, the unlock for gold
// with its refusals and the one-time order refresh, the exploration bar,
// the purchasing marker and the reward box.
#include "hall/map/LevleModuelService.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/PXUtils.h"
#include "tests/hall/CityTileRig.h"

namespace {

using citytile::CityTileTest;
using citytile::kShown;

TEST_F(CityTileTest, TheShippedTemplateGivesEveryPart) {
    BuildMap();
    LevleModuelService* t = Tile(1);
    ASSERT_TRUE(t);
    // The double negation turns handles of different types into plain bools, so that one loop can
    // check them all. A failure does not name the missing part.
    for (bool set : {!!t->_lockObj,          !!t->_unLockObj,
                     !!t->_noOpenObj,        !!t->_clickButton,
                     !!t->_unlockButton,     !!t->_unlockButton1,
                     !!t->_unlockConst,      !!t->_unlockImg,
                     !!t->_unlockImageValue, !!t->_zhehzao,
                     !!t->_explorVlaue,      !!t->_explorratio,
                     !!t->_openTrna,         !!t->_purchsingTioajian,
                     !!t->_getRewardButton,  !!t->_getRewardButtonclose,
                     !!t->_titleName,        !!t->_titleCityName,
                     !!t->_unlockTitleName,  !!t->_unlocktitleCityName,
                     !!t->_mainBg,           !!t->_mainBgLock,
                     !!t->_downloadBg,       !!t->_DownLoader})
        EXPECT_TRUE(set);
    // The later tests read these lists by index: 0 and 1 for the purchasing marker, 0 to 2 for the
    // box and its info.
    EXPECT_EQ(t->_openPurchasingState.size(), 2u);
    EXPECT_EQ(t->_boxSatate.size(), 3u);
    EXPECT_EQ(t->_boxInfoState.size(), 3u);
    // The marker is placed between these two values, so an empty or reversed range would make its
    // position meaningless.
    EXPECT_LT(t->_minValueOpenPurchasing, t->_maxValueOpenPurchasing);
    LevleAssetDownLoader* loader = t->_DownLoader.Get();
    // The loader must point back at the tile it sits on, not at another copy from the template.
    EXPECT_EQ(loader->_module.Get(), t);
    EXPECT_TRUE(loader->_downLoadSliderObj && loader->_downLoadSlider && loader->_downLoadButton);
    EXPECT_FALSE(loader->_downLoadSliderObj->ActiveSelf());
}

TEST_F(CityTileTest, FacesUnlockButtonsAndAffordabilityFollowTheUnlockOrder) {
    // 450 covers city 4 at 400 but not city 5 at 500.
    Gold() = 450;
    BuildMap();
    // Lowered only after six tiles exist. With five cities shown, ids 0 to 4 are open, so tile 5
    // turns into the not-open face on its next InitCityModule.
    sdk_->GetGameSelfData()->showLevelCount = kShown - 1;  // the server now shows five
    Tile(5)->InitCityModule();
    // Gives the button's scale change time to end, since the scale is compared with exactly 0 or 1
    // below.
    StepSeconds(0.4);
    struct Case {
        int city;
        LevleModuleState face;
        bool usable;  // the unlock buttons
        bool affordable;
    };
    const Case cases[] = {
        {0, LevleModuleState::Unlock, true, true},
        {3, LevleModuleState::Unlock, true, true},
        {4, LevleModuleState::Lock, true, true},  // 400 of 450
        {5, LevleModuleState::NoOpne, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        LevleModuelService* t = Tile(c.city);
        EXPECT_EQ(t->_levleModuleState, c.face);
        EXPECT_EQ(Shown(t->_unLockObj), c.face == LevleModuleState::Unlock);
        EXPECT_EQ(Shown(t->_lockObj), c.face == LevleModuleState::Lock);
        EXPECT_EQ(Shown(t->_noOpenObj), c.face == LevleModuleState::NoOpne);
        EXPECT_EQ(t->_unlockButton->Interactable(), c.usable);
        EXPECT_EQ(t->_unlockButton1->Interactable(), c.usable);
        // An unusable button is also shrunk to nothing, besides refusing input.
        EXPECT_FLOAT_EQ(t->_unlockButton->GetNode()->LocalScale().x, c.usable ? 1 : 0);
        // The cost, its mask and the unlock picture are not checked on a not-open tile.
        if (c.face == LevleModuleState::NoOpne) continue;
        EXPECT_EQ(Shown(t->_unlockImg), c.affordable);
        EXPECT_EQ(Shown(t->_unlockConst), !c.affordable);
        EXPECT_EQ(Shown(t->_zhehzao), !c.affordable);
        // The expected cost goes through the same formatter, so the check is about the amount, not
        // the way units are written.
        EXPECT_EQ(t->_unlockImageValue->GetText(), PXUtils::ConventUnits_K(100 * c.city));
    }

    // Too little gold for the next city: the cost shows beside the mask.
    Gold() = 300;
    // Gold has changed without a rebuild; this call alone must make the waiting tile compare 300
    // with its cost of 400 again.
    map_->FlashCityUnlockButton();
    EXPECT_TRUE(Shown(Tile(4)->_unlockConst));
    EXPECT_TRUE(Shown(Tile(4)->_zhehzao));
    EXPECT_FALSE(Shown(Tile(4)->_unlockImg));
}

// A province city fills two labels. City 2, whose province equals text 30073, puts its city name
// into the province label and hides the label meant for the city.
TEST_F(CityTileTest, TitlesShowProvinceAndCityOrTheMunicipalityAlone) {
    BuildMap();
    LevleModuelService* province = Tile(1);
    EXPECT_EQ(province->_titleName->GetText(), "省1");
    EXPECT_EQ(province->_titleCityName->GetText(), "城1");
    EXPECT_EQ(province->_unlockTitleName->GetText(), "省1");
    EXPECT_TRUE(Shown(province->_titleCityName));
    LevleModuelService* municipality = Tile(2);
    EXPECT_EQ(municipality->_titleName->GetText(), "城2");
    EXPECT_EQ(municipality->_unlockTitleName->GetText(), "城2");
    EXPECT_FALSE(Shown(municipality->_titleCityName));
    EXPECT_FALSE(Shown(municipality->_unlocktitleCityName));
}

TEST_F(CityTileTest, TheMarkerAndConditionShowTheThresholdRoundedHalfToEven) {
    struct Case {
        int threshold, max;
        const char* percent;
        double along;  // share of the bar's range
    };
    // 5 of 8 is 62.5%, a tie that goes to the even 62 in the text, while the marker keeps the
    // exact 0.625. 6 of 15 is an even 40%, and a threshold of 0 leaves the marker at the start of
    // its range.
    const Case cases[] = {{6, 15, "40%", 0.4}, {5, 8, "62%", 0.625}, {0, 8, "0%", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        MapRow(1)._unlockThreshold = c.threshold;
        MapRow(1)._maxCount = c.max;
        BuildMap();
        LevleModuelService* t = Tile(1);
        // The percentage stands directly between the two texts, so the first case reads
        // "T3000240%", a line break, then "T30003".
        EXPECT_EQ(t->_purchsingTioajian->GetText(), std::string("T30002") + c.percent + "\nT30003");
        const float min = static_cast<float>(t->_minValueOpenPurchasing);
        const float max = static_cast<float>(t->_maxValueOpenPurchasing);
        // The ends come from the template, so the check holds for whatever range it sets: a share
        // of 0.4 lies at min plus 0.4 of the distance to max.
        EXPECT_NEAR(t->_openTrna->AnchoredPosition().x, min + (max - min) * c.along, 1e-3);
    }
}

TEST_F(CityTileTest, TheExplorationBarFillsToTheSouvenirShare) {
    // Both cities get 3 of 15, but city 1 is unlocked and city 4 is not; the different bars below
    // can therefore only come from the lock.
    GetSouvenirs(1, 3);
    GetSouvenirs(4, 3);
    BuildMap();
    EXPECT_NEAR(Tile(1)->_explorVlaue->FillAmount(), 0.2f, 1e-5);
    EXPECT_EQ(Tile(1)->_explorratio->GetText(), "20%");
    // A locked tile leaves its bar as the template has it.
    EXPECT_FLOAT_EQ(Tile(4)->_explorVlaue->FillAmount(), 0);
    EXPECT_EQ(Tile(4)->_explorratio->GetText(), "0%");
}

TEST_F(CityTileTest, TheBoxMovesOnBySouvenirsAndAClaimedBoxStaysClaimed) {
    struct Case {
        int souvenirs;
        RewardBoxState saved, drawn;
        int box, purchasing;
    };
    using S = RewardBoxState;
    // The drawn state is the further one of the saved state and the state the souvenirs earn: 6
    // reaches the purchasing threshold and 15 is the full count. With 3 souvenirs and
    // AchievePurchasing saved, the saved one wins. Four states share three box pictures: the first
    // two both show picture 0, and the purchasing marker tells them apart.
    const Case cases[] = {
        {5, S::ConditionsNotMet, S::ConditionsNotMet, 0, 0},
        {6, S::ConditionsNotMet, S::AchievePurchasing, 0, 1},
        {15, S::ConditionsNotMet, S::Unaccalimed, 1, 1},
        {15, S::AchievePurchasing, S::Unaccalimed, 1, 1},
        {3, S::AchievePurchasing, S::AchievePurchasing, 0, 1},  // never goes back
        {15, S::Receive, S::Receive, 2, 1},
        {0, S::Unaccalimed, S::Unaccalimed, 1, 1},
    };
    BuildMap();
    LevleModuelService* t = Tile(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.souvenirs << " " << static_cast<int>(c.saved));
        GetSouvenirs(1, c.souvenirs);
        // Has to be set again in each pass, because InitCityModule writes the drawn state back to
        // the save.
        Level(1)._boxState = c.saved;
        t->InitCityModule();
        EXPECT_EQ(t->_curboxState, c.drawn);
        EXPECT_EQ(Level(1)._boxState, c.drawn);
        EXPECT_EQ(ShownIndex(t->_boxSatate), c.box);
        EXPECT_EQ(ShownIndex(t->_boxInfoState), c.box);
        EXPECT_EQ(ShownIndex(t->_openPurchasingState), c.purchasing);
        EXPECT_EQ(t->IsCanGetReward(), c.drawn == S::Unaccalimed);
    }

    // The reward window claims: the box shows taken and pays no more.
    GetSouvenirs(1, 15);
    // The last case left the box at Unaccalimed; starting from the lowest state makes the 15
    // souvenirs earn the reward anew.
    Level(1)._boxState = S::ConditionsNotMet;
    t->InitCityModule();
    t->_getRewardButton->Clicked().Invoke();
    ASSERT_EQ(rewardTiles_.size(), 1u);
    EXPECT_EQ(rewardTiles_[0], t);
    // The click only hands the tile to the reward window. The claim is a separate call, made here
    // in that window's place.
    t->ChangeRewardState(S::Receive);
    // A refresh with all 15 souvenirs still there must not turn a claimed box back into one that
    // pays.
    t->InitCityModule();
    EXPECT_EQ(ShownIndex(t->_boxSatate), 2);
    EXPECT_FALSE(t->IsCanGetReward());
}

TEST_F(CityTileTest, UnlockingAsksThenPaysScrollsAndWakesTheNextTile) {
    BuildMap();
    LevleModuelService* t = Tile(4);
    // City 5 waits until city 4 is unlocked, although 1000 gold would cover its 500.
    EXPECT_FALSE(Tile(5)->_unlockButton->Interactable());
    t->_unlockButton->Clicked().Invoke();
    TipsWindow* dialog = Dialog();
    ASSERT_TRUE(dialog && dialog->IsShown());
    EXPECT_EQ(dialog->_mainContent->GetText(), "T30004" + PXUtils::ConventUnits_K(400));
    // The question offers no cancel button, just the confirm.
    EXPECT_FALSE(dialog->_btnCancel->GetNode()->ActiveSelf());
    EXPECT_TRUE(dialog->_btnConfirm->GetNode()->ActiveSelf());
    EXPECT_EQ(Hall().alreadyUnlockCitysIDs.size(), 4u) << "nothing before the confirm";

    const float before = content_->AnchoredPosition().y;
    // Everything up to the next confirm is checked without stepping a frame, so paying, the new
    // face and the next tile's button must all be done inside this click: 1000 less 400 leaves
    // 600.
    dialog->_btnConfirm->Clicked().Invoke();
    EXPECT_EQ(Hall().alreadyUnlockCitysIDs, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(t->_levleModuleState, LevleModuleState::Unlock);
    EXPECT_TRUE(Shown(t->_unLockObj));
    EXPECT_FALSE(Shown(t->_lockObj));
    EXPECT_TRUE(Tile(5)->_unlockButton->Interactable());
    // The order-refresh offer, once for the city.
    EXPECT_TRUE(Level(4).isShowCanFLashAllOrdersPanle);
    // The offer takes over the same dialog within the confirm's own click, so the window must end
    // up shown with new text rather than closed.
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_mainContent->GetText(), "T30005");
    // The same button now answers the offer instead of the unlock question.
    dialog->_btnConfirm->Clicked().Invoke();
    EXPECT_EQ(orderFlashes_, 1);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(guides_.empty()) << "only city 1 introduces purchasing";
    StepSeconds(0.7);
    EXPECT_NE(content_->AnchoredPosition().y, before) << "the map scrolls to the new city";

    // An unlocked tile asks nothing, and a second unlock takes no gold.
    t->_unlockButton->Clicked().Invoke();
    EXPECT_FALSE(dialog->IsShown());
    // Called directly, past the dialog, to show that the unlock itself refuses a city already on
    // the list.
    t->UnlockCity(400);
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(Hall().alreadyUnlockCitysIDs.size(), 5u);
}

TEST_F(CityTileTest, CityOnesOfferStartsThePurchasingGuideOnConfirmOrClose) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        // The unlock list, the one-time offer flag and the guide flag are all set back, or the
        // second pass would find city 1 already handled. Gold is not reset: 1000 covers the three
        // unlocks at 100 each.
        Hall().alreadyUnlockCitysIDs = {0};
        Level(1).isShowCanFLashAllOrdersPanle = false;
        data_->localSaveStruct.NewGuideDataAsset.isIntroduceDaigou = false;
        guides_.clear();
        BuildMap();
        Tile(1)->_unlockButton->Clicked().Invoke();
        Dialog()->_btnConfirm->Clicked().Invoke();
        ASSERT_EQ(Dialog()->_mainContent->GetText(), "T30005");
        if (confirm)
            Dialog()->_btnConfirm->Clicked().Invoke();
        else
            Dialog()->_btnBack->Clicked().Invoke();
        EXPECT_FALSE(Dialog()->IsShown());
        // Both answers lead to the same single guide; closing the offer does not skip it.
        EXPECT_EQ(guides_, (std::vector<int>{5}));
    }
    // Already offered for the city: a later unlock (a restored save) asks nothing more.
    Hall().alreadyUnlockCitysIDs = {0};
    // Only the unlock list was set back this time, so the offer flag is still on from the loop.
    BuildMap();
    // Skips the unlock question, so a dialog showing afterwards could only be the offer.
    Tile(1)->UnlockCity(100);
    EXPECT_FALSE(Dialog()->IsShown());
}

TEST_F(CityTileTest, RefusedUnlocksShowTheirTipAndChangeNothing) {
    BuildMap();
    // One short of city 4's cost of 400, to test the edge.
    Gold() = 399;
    Tile(4)->_unlockButton->Clicked().Invoke();
    EXPECT_EQ(Toast(), "T20000");
    // Reads the factory's field instead of using Dialog(), so the check does not itself ask for
    // the window.
    EXPECT_FALSE(factory_->_tipsWindow) << "no question asked";

    Gold() = 1000;
    // 1000 gold would pay the 500, so the refusal can only come from the order of cities.
    Tile(5)->UnlockCity(500);  // city 4 is still locked
    EXPECT_EQ(Toast(), "T20005");
    EXPECT_EQ(Hall().alreadyUnlockCitysIDs.size(), 4u);
    EXPECT_EQ(Gold(), 1000);

    // Tapping a locked or not-open tile opens nothing.
    Tile(4)->_clickButton->Clicked().Invoke();
    // Leaves a few frames for a window that would open with a delay.
    StepFrames(3);
    EXPECT_FALSE(factory_->_levelChooseWindow);
}

TEST_F(CityTileTest, TheLastCityRowNeitherScrollsNorRefreshesTheOtherTiles) {
    // Trims the city table to six rows while the map table keeps its eight; the last city is thus
    // decided by the city rows.
    CFGMananger::Instance()->CFG()->cityCfgDataAsset._cityCfgs.resize(kShown);  // city 5 last
    Hall().alreadyUnlockCitysIDs = {0, 1, 2, 3, 4};
    BuildMap();
    const float before = content_->AnchoredPosition().y;
    engine::Node* other = Tile(0)->_unlockButton->GetNode();
    // A marker value: a refresh would scale this usable button to 1, so finding 0.5 later proves
    // that tile 0 was left alone.
    other->SetLocalScale({0.5f, 0.5f, 1});
    Tile(5)->UnlockCity(500);
    StepSeconds(0.7);
    EXPECT_EQ(Hall().alreadyUnlockCitysIDs.back(), 5);
    EXPECT_EQ(Gold(), 500);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, before);
    EXPECT_FLOAT_EQ(other->LocalScale().x, 0.5f);
}

}  // namespace
