// The level's souvenir card over the shipped layout: hints and their ads,
// the state of the task in this visit, taking a waiting souvenir, and the
// way to the giver. The product card's opening shares the card animation.

#include "level/cards/SouInfoTC_Level.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "data/PersistenceDataAsset.h"
#include "engine/android/DesktopSdk.h"
#include "engine/content/SceneFile.h"
#include "hall/map/SouInfoTC_Hall.h"
#include "level/cards/CollectInfoTC_Level.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "tests/level/cards/CardRig.h"
#include "tests/level/tasks/TaskSceneFixture.h"

namespace {

// Takes a handle to a node or to a component, whose node is then asked. An empty or dead handle
// counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when the part does not exist. if
// constexpr drops the branch not taken, so a type need only support its own.
template <class T>
bool Shown(const engine::Handle<T>& h) {
    T* t = h.Get();
    if constexpr (std::is_same_v<T, engine::Node>)
        return t && t->ActiveInHierarchy();
    else
        return t && t->GetNode()->ActiveInHierarchy();
}

// Tests of the card inside an entered city, without running tasks. OpenWindow takes the souvenir's
// place in the city and the card turns it into a global id: in "SY" place 3 is souvenir 18, so 15
// is added, while in "DH" the two are equal. The hints in the save are kept under the global id.
class SouInfoCardTest : public cardtest::CardRig {
protected:
    void SetUp() override {
        CardRig::SetUp();
        LoadRewardAd(0.5);
    }
    SouInfoTC_Level* Card() { return popups_->GetSouInfoTC_LevelTC(); }
    PersistenceDataAsset& Hints() { return data_->localSaveStruct.PersistenceDataAsset; }
};

TEST_F(SouInfoCardTest, OpeningShowsTheSouvenirAndOffersBothHintsForAnAd) {
    Enter("SY");
    int closed = 0;
    SouInfoTC_Level* card = Card();
    ASSERT_TRUE(card);
    card->OpenWindow(3, [&] { ++closed; });
    // 3 + 15 = 18. The same id shows up in the name below.
    EXPECT_EQ(card->nowSouID, 18);
    EXPECT_EQ(card->txt_SouName->GetText(), "纪念品18");
    EXPECT_EQ(card->txt_GoldCount->GetText(), "额外奖励118");
    EXPECT_EQ(card->txt_State->GetText(), "未获得");
    // A souvenir not yet taken is drawn at a fifth of its opacity; a taken one gets 1.
    EXPECT_EQ(card->img_Sou->GetColor().a, 0.2f);
    EXPECT_TRUE(Shown(card->btn_HuiGet));
    EXPECT_TRUE(Shown(card->group_TipsBtn) && card->group_TipsBtn->Interactable());
    EXPECT_TRUE(Shown(card->group_TriggerTipsBtn));
    EXPECT_TRUE(Shown(card->img_HeadQuestion));
    EXPECT_FALSE(Shown(card->txt_Tips));
    EXPECT_FALSE(Shown(card->txt_TriggerTips));
    EXPECT_FALSE(Shown(card->btn_LiangGet));

    // A tap beside the card does nothing while it opens.
    card->Z_CLoseWinowWhite();
    EXPECT_TRUE(card->IsOpen());
    StepSeconds(0.4);
    EXPECT_TRUE(card->isCanClose);
    EXPECT_TRUE(Shown(card->obj_Close));
    card->Z_CLoseWinowWhite();
    EXPECT_FALSE(card->IsOpen());
    // -1 means that no souvenir is shown. The callback has run once although the card was tapped
    // twice, since the early tap was ignored.
    EXPECT_EQ(card->nowSouID, -1);
    EXPECT_EQ(closed, 1);
}

TEST_F(SouInfoCardTest, AWatchedAdUnlocksAHintForGoodAndAFailedOneChangesNothing) {
    Enter("SY");
    SouInfoTC_Level* card = Card();
    card->OpenWindow(4, nullptr);
    StepSeconds(0.4);

    // Place 4 is souvenir 19. A skipped ad must leave both the save and the offer as they were, so
    // that the player can try again.
    Sdk().QueueAdResult(engine::AdResult::Skipped);
    card->Z_BtnCLick_SeeFinishTips();
    StepSeconds(1);
    EXPECT_FALSE(Hints().GetSouIsSeeAdv(19));
    EXPECT_TRUE(Shown(card->group_TipsBtn));

    // No result is queued for this press, and the hint is granted: the rig's ads count as watched
    // unless a test says otherwise.
    card->Z_BtnCLick_SeeFinishTips();
    StepSeconds(1);
    EXPECT_TRUE(Hints().GetSouIsSeeAdv(19));
    EXPECT_FALSE(Shown(card->group_TipsBtn));
    EXPECT_TRUE(Shown(card->txt_Tips));
    EXPECT_EQ(card->txt_Tips->GetText(), "攻略19");
    EXPECT_NEAR(card->txt_Tips->GetColor().a, 1, 1e-3);
    EXPECT_NEAR(card->txt_Tips->GetColor().r, 120 / 255.0f, 1e-3);

    card->Z_BtnCLick_SeeTriggerTips();
    StepSeconds(1);
    EXPECT_TRUE(Hints().GetSouIsSeeTriggerAdv(19));
    EXPECT_TRUE(Shown(card->txt_TriggerTips));
    EXPECT_TRUE(Shown(card->img_Head));
    EXPECT_NEAR(card->img_Head->GetColor().a, 1, 1e-3);
    // The giver's head fades in while the question mark fades out to nothing, so its alpha is
    // checked here.
    EXPECT_NEAR(card->img_HeadQuestion->GetColor().a, 0, 1e-3);

    // Reopened later, both hints are simply shown.
    card->Z_BtnClick_CLoseWindow();
    card->OpenWindow(4, nullptr);
    EXPECT_TRUE(Shown(card->txt_Tips));
    EXPECT_TRUE(Shown(card->txt_TriggerTips));
    EXPECT_FALSE(Shown(card->group_TipsBtn));
    EXPECT_FALSE(Shown(card->group_TriggerTipsBtn));
}

TEST_F(SouInfoCardTest, AnAdThatEndsAfterTheCardMovedOnUnlocksTheSouvenirItWasFor) {
    Enter("SY");
    SouInfoTC_Level* card = Card();
    card->OpenWindow(4, nullptr);
    card->Z_BtnCLick_SeeFinishTips();
    // The card moves from souvenir 19 to 20 while the ad is still running. The reward has to go to
    // the id held when the button was pressed; reading nowSouID when the ad ends would unlock 20.
    card->OpenWindow(5, nullptr);
    StepSeconds(1);
    EXPECT_TRUE(Hints().GetSouIsSeeAdv(19));
    EXPECT_FALSE(Hints().GetSouIsSeeAdv(20));
    EXPECT_TRUE(Shown(card->group_TipsBtn)) << "the card now shown keeps its offer";
    EXPECT_FALSE(Shown(card->txt_Tips));
}

TEST_F(SouInfoCardTest, InTheFirstCityTwoHintsAreFreeUntilTheGuideIsSkipped) {
    Enter("DH");
    SouInfoTC_Level* card = Card();
    card->OpenWindow(2, nullptr);
    // The trigger hint of souvenir 2 and the finish hint of souvenir 6 are the free ones. Both are
    // saved with no time stepped in between.
    card->Z_BtnCLick_SeeTriggerTips();
    EXPECT_TRUE(Hints().GetSouIsSeeTriggerAdv(2)) << "granted at once, no ad";
    card->OpenWindow(6, nullptr);
    card->Z_BtnCLick_SeeFinishTips();
    EXPECT_TRUE(Hints().GetSouIsSeeAdv(6));
    card->OpenWindow(2, nullptr);
    card->Z_BtnCLick_SeeFinishTips();
    EXPECT_FALSE(Hints().GetSouIsSeeAdv(2)) << "only the finish hint of souvenir 6 is free";
    // Three hints were asked for, but only the finish hint of souvenir 2 showed an ad. It is still
    // running, which is why that hint was not yet saved above.
    EXPECT_EQ(Sdk().CountCalls("show"), 1);
    // Lets that ad end before the next one is asked for.
    StepSeconds(1);

    data_->localSaveStruct.NewGuideDataAsset.isSkipedNewGuide = true;
    card->OpenWindow(6, nullptr);
    card->Z_BtnCLick_SeeTriggerTips();
    // With the guide marked as skipped this press shows an ad, taking the count from 1 to 2, and
    // nothing is saved before it ends.
    EXPECT_FALSE(Hints().GetSouIsSeeTriggerAdv(6));
    EXPECT_EQ(Sdk().CountCalls("show"), 2);
}

TEST_F(SouInfoCardTest, ASouvenirWithoutGiverShowsTheNoGiverTextAndNeverOffersItsAd) {
    // "0" in triggerInfo stands for no giver. Row 20 is the souvenir at place 5 of this city, and
    // it is changed before the city is entered.
    CFGMananger::Instance()->CFG()->souvenirCfgDataAsset._SouvenirCfgs[20].triggerInfo = "0";
    Enter("SY");
    SouInfoTC_Level* card = Card();
    card->OpenWindow(5, nullptr);
    EXPECT_TRUE(Hints().GetSouIsSeeTriggerAdv(20)) << "saved at once";
    EXPECT_EQ(card->txt_TriggerTips->GetText(), "无");
    EXPECT_TRUE(Shown(card->txt_TriggerTips));
    EXPECT_FALSE(Shown(card->group_TriggerTipsBtn));
    EXPECT_FALSE(Shown(card->group_GoTriggers)) << "no giver to go to";
}

TEST_F(SouInfoCardTest, AHintUnlockedOnTheHallCardIsUnlockedOnTheLevelCard) {
    Enter("SY");
    // The hall card over the same layout.
    std::string layout = cardtest::ShippedResource("SouInfoTC_Level");
    // Swaps the component class in the layout text. The name with its quotes is 17 characters
    // long, and the quotes keep longer names that merely start the same from matching. The
    // replacement does not contain the searched text, so the loop comes to an end.
    for (size_t at; (at = layout.find("\"SouInfoTC_Level\"")) != std::string::npos;)
        layout.replace(at, 17, "\"SouInfoTC_Hall\"");
    auto doc = engine::JsonValue::Parse(layout);
    ASSERT_TRUE(doc.ok);
    engine::Node* obj = engine::SceneFile::Instantiate(doc.value, nullptr, "hall card");
    ASSERT_TRUE(obj);
    auto* hall = obj->GetComponent<SouInfoTC_Hall>();
    ASSERT_TRUE(hall);
    const SouvenirCFG* row =
        &CFGMananger::Instance()->CFG()->souvenirCfgDataAsset._SouvenirCfgs[22];
    // The hall card takes the global id directly, together with its config row and whether the
    // souvenir is locked. The level card reaches the same souvenir below by place 7, as 7 + 15 =
    // 22.
    hall->OpenWindow(22, true, row);
    EXPECT_EQ(hall->img_Sou->GetColor().a, 0.2f) << "locked: dimmed";
    EXPECT_EQ(hall->txt_SouName->GetText(), "纪念品22");
    hall->Z_BtnCLick_SeeFinishTips();
    StepSeconds(1);
    EXPECT_TRUE(Hints().GetSouIsSeeAdv(22));
    EXPECT_TRUE(Shown(hall->txt_Tips));

    SouInfoTC_Level* card = Card();
    card->OpenWindow(7, nullptr);
    EXPECT_TRUE(Shown(card->txt_Tips));
    EXPECT_FALSE(Shown(card->group_TipsBtn));
    card->Z_BtnCLick_SeeTriggerTips();
    StepSeconds(1);
    // Opened again so that it reads the hint just saved by the level card.
    hall->OpenWindow(22, false, row);
    EXPECT_TRUE(Shown(hall->txt_TriggerTips)) << "and the other way round";
    EXPECT_FALSE(Shown(hall->group_TriggerTipsBtn));
    EXPECT_EQ(hall->img_Sou->GetColor().a, 1.0f);
}

TEST_F(SouInfoCardTest, GoingToTheGiverWhileAGamePopupIsOpenOnlyShowsATip) {
    Enter("SY");
    engine::Node* panels = engine::Node::Create("Panels");
    auto* mgr = panels->AddComponent<SceneGamePanelMananger>();
    // The giver button looks at whether this node is active. It is active from its creation, which
    // stands for an open game popup.
    mgr->gameZheZhao = engine::Node::Create("gameZheZhao", panels);
    int closed = 0;
    SouInfoTC_Level* card = Card();
    card->OpenWindow(1, [&] { ++closed; });
    card->Z_GoToTriggers();
    EXPECT_TRUE(card->IsOpen());
    EXPECT_EQ(closed, 0);
    StepSeconds(1.5);
    EXPECT_EQ(ToastText(), "先关闭小弹窗再来找我吧！");

    // With the popup gone, the same button closes the card and runs its callback, which the
    // refused attempt did not do.
    mgr->gameZheZhao->SetActive(false);
    card->Z_GoToTriggers();
    EXPECT_FALSE(card->IsOpen());
    EXPECT_EQ(card->nowSouID, -1);
    EXPECT_EQ(closed, 1);
}

TEST_F(SouInfoCardTest, TheProductCardShowsItsProductAndClosesBesideOnlyOnceOpen) {
    Enter("SY");
    CollectInfoTC_Level* card = popups_->GetCollectInfoTC_LevelTC();
    ASSERT_TRUE(card);
    int first = 0, second = 0;
    // Products have their own offset: places 2 and 3 of this city are products 10 and 11.
    card->OpenWindow(2, [&] { ++first; });
    EXPECT_EQ(card->txt_Title->GetText(), "特产10");
    EXPECT_EQ(card->txt_SpeDes->GetText(), "特产描述10");
    // The starting scales of the opening animation, read before any frame has run.
    EXPECT_EQ(card->trans_ImgContent->LocalScale().x, 0);
    EXPECT_EQ(card->main->LocalScale().x, 0.65f);
    card->Z_CLoseWinowWhite();
    EXPECT_TRUE(card->IsOpen());
    // Opened again while shown: the new product and the new callback.
    card->OpenWindow(3, [&] { ++second; });
    StepSeconds(0.55);
    EXPECT_EQ(card->trans_ImgContent->LocalScale().x, 1);
    EXPECT_TRUE(card->isCanClose);
    card->Z_CLoseWinowWhite();
    EXPECT_FALSE(card->IsOpen());
    // Opening the card again replaces the first callback without running it.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    std::vector<std::string> cardEvents;
    // rfind with position 0 is a test for a prefix. It picks out the card's own events, of which
    // there is one per opening, each with its product id.
    for (const std::string& e : Events())
        if (e.rfind("tc_xq_n_level", 0) == 0) cardEvents.push_back(e);
    EXPECT_EQ(cardEvents, (std::vector<std::string>{"tc_xq_n_level 10", "tc_xq_n_level 11"}));
}

// With the task framework: the state of a running and of a finished task.
class SouInfoTaskTest : public tasktest::TaskSceneTest {
protected:
    void SetUp() override {
        TaskSceneTest::SetUp();
        // Row n holds souvenir n, so an id can be used as an index. The cost of 100 is the gold
        // the taking test expects, and a triggerInfo other than "0" gives each souvenir a giver.
        auto asset = std::make_shared<WCFGDataAsset>();
        for (int id = 0; id < 45; ++id) {
            SouvenirCFG row;
            row.souvenirID = id;
            row.souvenirCost = 100;
            row.triggerInfo = "giver";
            asset->souvenirCfgDataAsset._SouvenirCfgs.push_back(row);
        }
        cfg_->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        // The config is in place before the city loads and before the manager reads its data.
        cfg_->SetWCFGDataAsset(asset);
        LoadCity({}, tasktest::BarAndBubbles(3),
                 {{0, qvtest::scene::Members({{"rewardTankWord", "谢谢\r\n你"}})}});
        Get<PassCollectBox>("Bar")->Init();
        mgr_->GetDataAndInit(false, false);
        // The card is built straight from the shipped layout, as this fixture does not go through
        // the popup manager.
        auto doc = engine::JsonValue::Parse(cardtest::ShippedResource("SouInfoTC_Level"));
        ASSERT_TRUE(doc.ok);
        card_ = engine::SceneFile::Instantiate(doc.value, nullptr, "card")
                    ->GetComponent<SouInfoTC_Level>();
        ASSERT_TRUE(card_);
    }
    void Tap(IElmement* e) { e->ElementContent()->Click(false); }
    SouInfoTC_Level* card_ = nullptr;
};

TEST_F(SouInfoTaskTest, ARunningTaskShowsTheGiversLineAndAFinishedOneCanBeTakenHere) {
    // Tapping the giver starts the task. The wait lets the start play out before the card looks at
    // its state.
    Tap(Giver(0));
    StepSeconds(2.5);
    card_->OpenWindow(0, nullptr);
    EXPECT_TRUE(Shown(card_->img_Head));
    EXPECT_TRUE(Shown(card_->txt_triggerChat));
    EXPECT_EQ(card_->txt_triggerChat->GetText(), Issue(0)->GetTriggerChatStr());
    EXPECT_TRUE(Shown(card_->btn_HuiGet));
    EXPECT_FALSE(Shown(card_->btn_LiangGet));
    EXPECT_FALSE(Shown(card_->group_TriggerTipsBtn)) << "a running task needs no trigger hint";
    // The take button's handler is called directly although the button is hidden, so the handler
    // itself has to check that the task is finished.
    card_->Z_BtnClick_GetSou();
    EXPECT_FALSE(Issue(0)->isTaskGet) << "nothing to take yet";

    Tap(Item(0, 0));
    Tap(Item(0, 1));
    StepSeconds(0.45);
    // Tells the card that task 0 was finished in this visit. It comes before OpenWindow, which
    // picks the state to show.
    card_->AddAchieveFinishInfo(0);
    card_->OpenWindow(0, nullptr);
    EXPECT_TRUE(Shown(card_->btn_LiangGet));
    EXPECT_TRUE(Shown(card_->obj_Get));
    EXPECT_FALSE(Shown(card_->btn_HuiGet));
    // The giver's line gives way to the thanks set up in LoadCity. Its line break stays, unlike
    // those in the giver's request, which the last test checks.
    EXPECT_EQ(card_->txt_triggerChat->GetText(), "谢谢\r\n你");

    // Read before taking, so the check below measures only the souvenir's 100 gold.
    const int gold = data_->localSaveStruct.PlayerDataAsset.goldCount;
    card_->Z_BtnClick_GetSou();
    EXPECT_TRUE(Issue(0)->isTaskGet);
    EXPECT_TRUE(CityData()->souvenirIsGet[0]);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, gold + 100);
    EXPECT_EQ(card_->txt_State->GetText(), "已领取");
    EXPECT_FALSE(Shown(card_->btn_LiangGet));
    EXPECT_FALSE(Shown(card_->txt_triggerChat));
    StepSeconds(0.3);
    // Halfway through: 0.2 + 0.8 * 0.3 / 0.6 = 0.6. The tolerance allows for the length of a
    // frame.
    EXPECT_NEAR(card_->img_Sou->GetColor().r, 0.6f, 0.02f) << "brightening over 0.6 s";
    StepSeconds(0.35);
    EXPECT_EQ(card_->img_Sou->GetColor().a, 1.0f);

    // Opened again to show that the taken state comes back by itself, with the giver's hint now
    // shown without an ad.
    card_->OpenWindow(0, nullptr);
    EXPECT_EQ(card_->txt_State->GetText(), "已领取");
    EXPECT_TRUE(Shown(card_->txt_TriggerTips));
}

TEST_F(SouInfoTaskTest, AGiverLineLosesItsLineBreaksOnTheCard) {
    // Set before the task starts, with the two-character line break that the config texts use.
    Issue(0)->triggerChatStr = "请帮我\r\n找东西";
    Tap(Giver(0));
    StepSeconds(2.5);
    card_->OpenWindow(0, nullptr);
    EXPECT_EQ(card_->txt_triggerChat->GetText().find('\n'), std::string::npos);
    EXPECT_EQ(card_->txt_triggerChat->GetText().find('\r'), std::string::npos);
    // The halves are joined with nothing in between. The check searches within the text, so other
    // words around the line do not matter.
    EXPECT_NE(card_->txt_triggerChat->GetText().find("请帮我找东西"), std::string::npos);
}

}  // namespace
