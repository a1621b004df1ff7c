// Delegation find mode in a city level, with the game's find-mode common
// resources: the targets and their tiles, the magnifying glass, the ribbon
// and the delegation's settlement panel.

#include "level/end/FindItemsBarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/TaskHotDataAsset.h"
#include "engine/android/DesktopSdk.h"
#include "engine/random/RandomGenerator.h"
#include "level/cards/HelpFind.h"
#include "level/chat/ChatElement.h"
#include "level/popups/PreFinishGameISSureTC.h"
#include "tests/level/chat/ChatSceneFixture.h"
#include "tests/level/end/LevelEndFixture.h"

namespace {

using engine::AdResult;

// Candidates below the find layer.
std::string FindCity(int candidates = 10) {
    namespace sb = qvtest::scene;
    // The candidates hang below this layer node. Ten are more than the eight targets a run takes,
    // while a smaller number makes every candidate a target.
    sb::Obj layer("layer1_Chat_15-25");
    for (int i = 0; i < candidates; ++i)
        layer.Child(chattest::Element("C" + chattest::Str(i), "ChatElement",
                                      sb::Members({{"chatStr", "c" + chattest::Str(i)}}),
                                      sb::List(i, 0, 0)));
    return sb::Scene{sb::Obj("Canvas_Game_World_200"), sb::Obj("Canvas_Game_World_400"),
                     sb::Obj("LevelMgr")
                         .With({sb::Comp("LevelSceneMananger"), sb::Comp("ChatMananger"),
                                sb::Comp("ChatElementMananger")}),
                     layer}
        .Text();
}

// Sets up the delegation before the level loads, then reaches the bar, the settlement manager and
// the find panel through the level. A target and its tile share one index, which is how the tests
// link a tap to the strip. Load may be called again within a test: it starts a new run and
// replaces all the cached pointers.
class FindItemsBarManagerTest : public levelend::LevelEndTest {
protected:
    void SetUp() override {
        LevelEndTest::SetUp();
        find_ = root_->AddComponent<DeleationFindMgr>();
        find_->_isFindMode = true;
        find_->nowUnitPrice = 30;
        // Hard mode, in which tiles show silhouettes; tests that need the plain pictures clear it
        // before calling Load.
        find_->isDifficultyGrade = true;
        data_->localSaveStruct.delegationDataAsset.headSpriteIndex = 2;
        TaskHotDataItem daily;
        daily._taskType = TaskType::DelegationCompletem;
        // One completed delegation fills this daily task, so finding the last target must bring
        // its progress from 0 to 1.
        daily._taskTotalProcess = 1;
        data_->localSaveStruct._taskHotDataAsset._taskRuntimeDataItems.push_back(daily);
        // A fixed seed makes the draws from the engine's random generator repeat from run to run.
        engine::Random::SetSeed(5);
    }
    void Load(int candidates = 10) {
        LoadCity("SY", FindCity(candidates));
        StepFrames(2);
        bar_ = Level()->_FindItemsBarManager();
        ASSERT_NE(bar_, nullptr);
        ends_ = bar_->_settlementUIManager.Get();
        ASSERT_NE(ends_, nullptr);
        panel_ = ends_->SettlementPanelFind();
        ASSERT_NE(panel_, nullptr);
    }
    ChatElement* Target(int i) { return bar_->_randomChatEles.at(static_cast<size_t>(i)).Get(); }
    void Find(int i) { Target(i)->ElementContent()->Click(false); }
    // Bounded by the bar's own count, so it also works for a scene with three targets and does
    // nothing for one with none.
    void FindAll() {
        for (int i = 0; i < bar_->allClickFindCount; ++i) Find(i);
    }
    size_t Sent(const std::string& event) {
        const std::vector<std::string> events = Events();
        return static_cast<size_t>(std::count(events.begin(), events.end(), event));
    }
    int& Glasses() { return data_->localSaveStruct.delegationDataAsset.magnifyingGlassCount; }
    // Fires the click event directly, so a press that must have no effect has to be refused by the
    // code listening to it.
    void Press(const engine::Handle<engine::Button>& b) { b->Clicked().Invoke(); }
    std::string Line(const engine::Handle<engine::Text>& t) { return t->GetText(); }

    DeleationFindMgr* find_ = nullptr;
    FindItemsBarManager* bar_ = nullptr;
    SettlementUIManager* ends_ = nullptr;
    SettlementPanelWindow_Find* panel_ = nullptr;
};

TEST_F(FindItemsBarManagerTest, ALevelFoundToTheEndPlaysTheRibbonAndPaysDoubledOnce) {
    Load();
    EXPECT_TRUE(engine::Node::FindInScenes("/LevelCommonRes_Find", true));
    ASSERT_EQ(bar_->allClickFindCount, 8);
    ASSERT_EQ(bar_->_randomChatEles.size(), 8u);
    FindGridItem* tile0 = bar_->GridAt(0);
    ASSERT_TRUE(tile0 && tile0->img_Element);
    EXPECT_EQ(tile0->img_Element->GetSprite(), Target(0)->ElementSprite());
    EXPECT_EQ(tile0->img_Element->GetColor(), (engine::Color{0, 0, 0, 0.5f}))
        << "hard: a silhouette";
    EXPECT_EQ(Line(bar_->progressText), "0%");
    EXPECT_EQ(panel_->headImg->GetSprite()->Name(), "2_order");

    for (int i = 0; i < 7; ++i) Find(i);
    // This tap falls while the glow of the first find may still be playing and the one after the
    // wait comes when it has ended; neither may raise the count.
    Find(3);
    StepSeconds(3);  // every glow has ended: a repeated tap is possible
    Find(3);
    EXPECT_EQ(bar_->nowClickFindCount, 7) << "a found target counts once";
    EXPECT_TRUE(bar_->GridAt(3)->isFound);
    // 7 of 8 is 87.5 percent, and the label drops the fraction.
    EXPECT_EQ(Line(bar_->progressText), "87%");
    ASSERT_TRUE(bar_->_dUIScrollRect);
    // Tile 6 was the last new find, hence 6/8. The repeated taps on target 3 must not scroll the
    // strip back.
    EXPECT_NEAR(bar_->_dUIScrollRect->NormalizedPosition().x, 6.0f / 8.0f, 1e-3)
        << "the strip shows the tile found last";
    EXPECT_FLOAT_EQ(bar_->progressImg->FillAmount(), 7.0f / 8.0f);
    ASSERT_TRUE(Target(0)->_spriteRenderer[0]);
    EXPECT_EQ(Target(0)->_spriteRenderer[0]->sprite->Name(), "LevelCommonRes_Find_Disc");

    // The eighth find completes the run by itself: the ribbon starts, the exit is marked automatic
    // and the daily task advances, all before any time is stepped.
    Find(7);
    EXPECT_TRUE(bar_->JudgeIsAllFound());
    EXPECT_TRUE(ends_->SettlementAni()->IsPlaying());
    EXPECT_TRUE(panel_->isAutomaticExit);
    EXPECT_FALSE(panel_->IsOpen()) << "the panel waits for the ribbon";
    EXPECT_EQ(data_->localSaveStruct._taskHotDataAsset._taskRuntimeDataItems[0]._taskCurrentProcess,
              1);
    ends_->Z_BtnCLick_IsPreFinishGame();
    EXPECT_FALSE(LevelCommonEffectMgr::Instance()->preFinishGameISSure__Obj)
        << "everything found: the return button asks nothing";

    // The stages add up to 2.0 s, so after 2.2 s the panel is open but still writing its lines,
    // which is why the press below is ignored.
    StepSeconds(2.2);  // ball 0.65 s, ribbon 1 s, background 0.35 s
    EXPECT_FALSE(ends_->SettlementAni()->IsPlaying());
    ASSERT_TRUE(panel_->IsOpen());
    // 8 targets at a unit price of 30.
    EXPECT_EQ(panel_->coinsNum, 240);
    Press(panel_->button_justBack);
    EXPECT_EQ(HallLoads(), 0u) << "the buttons answer once the panel has opened";
    StepSeconds(2);
    EXPECT_EQ(Line(panel_->_textComplete), "  委托完成！");
    EXPECT_EQ(Line(panel_->_textReward), "  奖励：");
    EXPECT_EQ(Line(panel_->_textRewardCoinsWord), "金币+240");

    // With this set the reward arrives within the press, without an ad having been loaded. The
    // second press must not double 480 again.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    Press(panel_->button_SeeAd);
    Press(panel_->button_SeeAd);
    EXPECT_TRUE(panel_->isDouble);
    EXPECT_EQ(panel_->coinsNum, 480) << "doubled once";
    EXPECT_EQ(Line(panel_->_textReward), "  双倍奖励：");
    // The amount changes at once while its text is given 0.6 s to follow.
    StepSeconds(0.6);
    EXPECT_EQ(Line(panel_->_textRewardCoinsWord), "金币+480");

    Gold() = 1000;
    // The first press pays 480 on top of 1000 and leaves for the hall; the second must neither
    // pay, send the event nor load again.
    Press(panel_->button_justBack);
    Press(panel_->button_justBack);
    EXPECT_EQ(Gold(), 1480);
    EXPECT_EQ(Sent("weituo_zdtc 1/1"), 1u);
    EXPECT_EQ(HallLoads(), 1u);
}

TEST_F(FindItemsBarManagerTest, AnEarlyReturnAsksFirstAndPaysWhatWasFound) {
    find_->isDifficultyGrade = false;
    Load();
    EXPECT_EQ(bar_->GridAt(0)->img_Element->GetColor(), engine::Color::White());
    ends_->Z_BtnCLick_IsPreFinishGame();
    PreFinishGameISSureTC* sure = LevelCommonEffectMgr::Instance()->GetPreFinishGameIsSure_YJTc();
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->txt_Get->GetText(), "现在返回只能结算已完成的委托哦！");
    sure->Z_BtnClick_CloseWindow();
    StepSeconds(0.5);
    EXPECT_FALSE(panel_->IsOpen()) << "backed out: the run goes on";
    // The pointer from the first request is used again here, so the confirm window has to be the
    // same object when it reopens.
    ends_->Z_BtnCLick_IsPreFinishGame();
    sure->obj_Sure->GetComponent<engine::Button>()->Clicked().Invoke();
    StepSeconds(0.5);
    ASSERT_TRUE(panel_->IsOpen());
    EXPECT_FALSE(panel_->isAutomaticExit);
    EXPECT_EQ(panel_->coinsNum, 0);
    EXPECT_FALSE(panel_->button_SeeAd->GetNode()->ActiveSelf()) << "nothing to double";
    // Lets the panel finish opening, since its buttons do not answer before that.
    StepSeconds(2);
    Gold() = 50;
    Press(panel_->button_justBack);
    EXPECT_EQ(Gold(), 50);
    EXPECT_EQ(Sent("weituo_sdtc 0/0"), 1u);
}

// With three candidates the last find ends the run as usual. With none there is no find that could
// end it, so the return button has to open the panel directly, without a confirmation, and the
// exit does not count as automatic.
TEST_F(FindItemsBarManagerTest, ASceneWithTooFewTargetsCanStillBeFinishedAndLeft) {
    struct Case {
        int candidates, targets;
    };
    for (const Case& c : {Case{3, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.candidates);
        Load(c.candidates);
        EXPECT_EQ(bar_->allClickFindCount, c.targets);
        FindAll();
        if (c.targets == 0) ends_->Z_BtnCLick_IsPreFinishGame();
        StepSeconds(2.5);
        EXPECT_TRUE(panel_->IsOpen());
        EXPECT_EQ(panel_->isAutomaticExit, c.targets > 0);
    }
}

// Walks the glass count from 1 to 0 and, through an ad, to 5. Using a glass only points at a
// target, so the pool of unfound ones keeps all eight.
TEST_F(FindItemsBarManagerTest, TheLastGlassShowsTheAdBadgeAndTheAdGrantsFive) {
    Glasses() = 1;
    Load();
    EXPECT_FALSE(bar_->adImg->ActiveSelf());
    bar_->Z_CLickMagnifying();
    EXPECT_EQ(Glasses(), 0);
    EXPECT_TRUE(Level()->HelpFindMgr()->IsShowing());
    EXPECT_EQ(bar_->_chatElePoolForMagnifying.size(), 8u) << "pointed at, not found";
    EXPECT_TRUE(bar_->adImg->ActiveSelf());
    EXPECT_FALSE(bar_->tipsText->ActiveSelf());
    EXPECT_EQ(Sent("fdj_sy 1/1"), 1u);

    LoadRewardAd(0.2);
    // A failed ad must leave the count at 0 and only log the message.
    Sdk().QueueAdResult(AdResult::Failed);
    bar_->Z_CLickMagnifying();
    StepSeconds(0.5);
    EXPECT_EQ(Glasses(), 0);
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));

    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    // The press that earns the glasses does not spend one, so the count reads 5 and not 4.
    bar_->Z_CLickMagnifying();
    EXPECT_EQ(Glasses(), 5);
    EXPECT_FALSE(bar_->adImg->ActiveSelf());
    EXPECT_EQ(Line(bar_->magnifyingCountText), "5");

    FindAll();
    bar_->Z_CLickMagnifying();
    EXPECT_EQ(Glasses(), 5) << "nothing left to point at";
}

TEST_F(FindItemsBarManagerTest, TheGoldOfARunIsClampedLikeSouvenirGold) {
    struct Case {
        int price, goldBefore, goldAfter;
    };
    // The limits apply to the run's total: 8 × 200,000 = 1,600,000 is cut to 1,000,000, 8 × -10
    // counts as 0, and 8 × 30 = 240 on a purse 5 below INT_MAX stops at INT_MAX.
    const std::vector<Case> cases = {
        {200000, 0, 1000000},        // 8 × 200,000 pays the most a run pays
        {-10, 100, 100},             // a negative price pays nothing
        {30, INT_MAX - 5, INT_MAX},  // the purse does not wrap
    };
    find_->isDifficultyGrade = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        find_->nowUnitPrice = c.price;
        Load();  // a new run
        FindAll();
        // Covers the 2 s of ball, ribbon and background and then the opening of the panel, before
        // which the back button would not pay.
        StepSeconds(4.5);
        ASSERT_TRUE(panel_->IsOpen());
        Gold() = c.goldBefore;
        panel_->ClickJustBackButton();
        EXPECT_EQ(Gold(), c.goldAfter);
    }
}

}  // namespace
