/*
 * Checks how a hall page turns table rows, held souvenirs and saved entry times into the state of
 * its theater cards, and how taps, frames and clock jumps change that state. Tests fill the config
 * table and the save first, then build a small scene with LoadPage and call Init, which refreshes
 * the saved states and the cards from those inputs. The saved list in theaterStates and the
 * service clock are shared by page, cards and tests, so the fixture resets the clock around each
 * test. Data classes and the tip window are tested apart from the page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/TheaterCFG.h"
#include "data/TheaterDataAsset.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/io/Preferences.h"
#include "foundation/HallTimeService.h"
#include "tests/platform/PlatformTestRig.h"
#include "tests/support/SceneBuilder.h"
#include "theater/TheaterLevelsService.h"
#include "theater/TheaterTipsWindow.h"

namespace {

namespace sb = qvtest::scene;
// A fixed present lets a case give its last entry as an offset: kNow - 59 is an entry exactly 59
// seconds ago.
constexpr int64_t kNow = 1'800'000'000;

// need is the souvenir threshold and rest the cooldown in seconds. The reward follows from the id,
// so a lookup that picks the wrong row shows: id 100 gives 100, id 101 gives 200.
TheaterCFG Row(int id, int need, int rest, bool open = true) {
    TheaterCFG r;
    r.theaterID = id;
    r.theaterName = "剧场" + std::to_string(id);
    r.theaterUnLockSouvenirCount = need;
    r.theaterColdingTime = rest;
    r.theaterPassRewardGold = 100 * (id - 99);
    r.theaterIsOpen = open;
    r.theaterIconName = "icon" + std::to_string(id);
    return r;
}

// A card laid out as the hall's: the name and state on the title plate.
sb::Obj Card(std::string_view name, int id, bool active) {
    // The child names and their nesting matter, since the card has no fields set here that point
    // at its texts and images.
    auto text = [](std::string_view n) { return sb::Ui(n, {sb::Comp("Text")}); };
    // The id belongs to the TheaterItem component, not to its node, so the page's references
    // resolve to the card itself.
    return sb::Ui(name, {sb::Comp("TheaterItem").Id(id)})
        .Active(active)
        .Children({sb::Ui("img_IconDi", {sb::Comp("Image")}),
                   sb::Ui("img_Icon", {sb::Comp("Image")}),
                   sb::Ui("img_Shadow", {sb::Comp("Image")}),
                   sb::Ui("img_TitleDi", {sb::Comp("Image")})
                       .Children({text("txt_TheaterName"), text("txt_statName")}),
                   sb::Ui("btn_OnClick", {sb::Comp("Image"), sb::Comp("Button")}),
                   text("txt_TitleInfo"), text("txt_TitleValue")});
}

class TheaterPageTest : public platformtest::PlatformTest {
protected:
    // The base set-up has to run first, because root_ is used here to carry the config component.
    // The time service is released before it is given kNow, so no time advanced by an earlier test
    // remains.
    void SetUp() override {
        PlatformTest::SetUp();
        engine::RegisterEngineComponents();
        HallTimeService::ReleaseInstance();
        HallTimeService::Instance()->SetStartTime(kNow);
        cfg_ = root_->AddComponent<CFGMananger>();
        cfg_->SetWLocalizationDataAsset(std::make_shared<WLocalLizationAsset>());
        cfg_->SetWCFGDataAsset(std::make_shared<WCFGDataAsset>());
    }
    // The sprite source is set on the class, not on one card, so a source left behind would reach
    // the cards of later tests.
    void TearDown() override {
        HallTimeService::ReleaseInstance();
        TheaterItem::SetSpriteSource({});
        PlatformTest::TearDown();
    }

    void SetRows(std::vector<TheaterCFG> rows) {
        cfg_->CFG()->theaterDataAssset.theaterCFGs = std::move(rows);
    }
    // Writes all 15 flags, not just the first n, so a smaller n takes back souvenirs that an
    // earlier case had given.
    void SetSouvenirs(int n) {
        auto city = Save().LevelDataAsset.GetLevelDataForID(0);
        for (int i = 0; i < 15; ++i) city->souvenirIsGet[static_cast<size_t>(i)] = i < n;
    }
    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    TheaterDataAsset& Theater() { return Save().theaterDataAsset; }

    // The page: the placed card and the template beside it.
    TheaterLevelsService* LoadPage() {
        // Reference 1 is the placed card, the one entry theaterItems starts with, and reference 2
        // the inactive template used for further rows.
        sb::Scene scene{sb::Ui("Page", {sb::Comp("TheaterLevelsService")
                                            .Field("theaterItems", sb::Refs({1}))
                                            .Field("item", sb::Ref(2))})
                            .Child(sb::Ui("Cards").Children({Card("TheaterItem", 1, true),
                                                             Card("TheaterItem_Tpl", 2, false)}))};
        const engine::JsonValue doc = scene.Doc();
        // The lambda holds its own copy of the document, because the registration outlives this
        // function's locals.
        E().Scenes().Register("HallRoom", [doc](engine::Scene& s) {
            return engine::SceneFile::BuildScene(doc, s, "HallRoom");
        });
        E().Scenes().LoadScene("HallRoom");
        StepFrames(2);
        return engine::FindObjectOfType<TheaterLevelsService>();
    }
    static std::string Text(TheaterItem* card, const engine::Handle<engine::Text>& t) {
        return card && t ? t->GetText() : "<none>";
    }

    CFGMananger* cfg_ = nullptr;
};

// The refresh works by index and rewrites the state alone: an open row turns a saved Rest into
// UnLock while its entry time 42 stays. Whether the theater is really open or resting is settled
// later, by the card.
TEST(TheaterData, FlashTheaterStatesFollowsTheTable) {
    TheaterDataAsset d;
    d.theaterStates = {TheaterState(TheaterCityState::Rest),
                       TheaterState(TheaterCityState::Business),
                       TheaterState(TheaterCityState::Rest)};
    d.theaterStates[0].lastEnterTime = 42;
    d.theaterStates[2].lastEnterTime = 7;
    // Two rows for three saved states: the third keeps its value.
    auto& out = d.FlashTheaterStates({Row(100, 0, 0, true), Row(101, 0, 0, false)});
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].state, TheaterCityState::UnLock);
    EXPECT_EQ(out[0].lastEnterTime, 42);
    EXPECT_EQ(out[1].state, TheaterCityState::CommingSoon);
    EXPECT_EQ(out[2].state, TheaterCityState::Rest);
    EXPECT_EQ(out[2].lastEnterTime, 7);
    // Rows beyond the list append fresh states.
    TheaterDataAsset empty;
    auto& grown = empty.FlashTheaterStates({Row(100, 0, 0, false), Row(101, 0, 0, true)});
    ASSERT_EQ(grown.size(), 2u);
    EXPECT_EQ(grown[0].state, TheaterCityState::CommingSoon);
    EXPECT_EQ(grown[1].state, TheaterCityState::UnLock);
    EXPECT_EQ(grown[1].lastEnterTime, 0);
}

// Ids 99 and 102 lie just below and just above the two rows. Each gives 0 and logs one error,
// hence the count of 2, while the found id 101 logs none.
TEST(TheaterData, PassRewardOfAMissingRowIsZeroWithAnError) {
    qvtest::LogCapture log;
    TheaterCFGDataAsset t;
    t.theaterCFGs = {Row(100, 0, 0), Row(101, 0, 0)};
    EXPECT_EQ(t.GetPassRewardCoin(101), 200);
    EXPECT_EQ(t.GetPassRewardCoin(102), 0);
    EXPECT_EQ(t.GetPassRewardCoin(99), 0);
    EXPECT_EQ(log.Count("小剧场奖励未配置"), 2u);
}

TEST(TheaterData, PlateColours) {
    TheaterState s(TheaterCityState::Business);
    EXPECT_EQ(s.GetTheaterColor(), (engine::Color{128 / 255.f, 192 / 255.f, 59 / 255.f, 1}));
    // 9 is none of the states used here and stands for a damaged save. The colour then falls back
    // to opaque black.
    s.state = static_cast<TheaterCityState>(9);
    EXPECT_EQ(s.GetTheaterColor(), (engine::Color{0, 0, 0, 1}));
}

// The refresh rules of one card: a row, the souvenirs held and the last entry.
TEST_F(TheaterPageTest, CardStateRules) {
    struct Case {
        const char* what;
        TheaterCFG row;
        int souvenirs;
        // Kept apart from lastEnter because an offset of 0 is a real entry made at this very
        // moment, while a saved time of 0 means no entry at all.
        bool entered;
        int64_t lastEnter;  // relative to now
        TheaterCityState want;
        const char* info;
        const char* value;
    };
    // The cases sit on the edges of each comparison: 3 souvenirs of 3 are enough, 59 seconds of 60
    // still rest, and 60 of 60 open. A row that is not open wins over any number of souvenirs,
    // even with a threshold of 0.
    const std::vector<Case> cases = {
        {"below the threshold", Row(100, 10, 60), 3, false, 0, TheaterCityState::UnLock,
         "累计获得纪念品", "3/10"},
        {"threshold equal opens", Row(100, 3, 60), 3, false, 0, TheaterCityState::Business, "", ""},
        {"not open whatever the souvenirs", Row(100, 0, 60, false), 15, false, 0,
         TheaterCityState::CommingSoon, "暂未开放", ""},
        {"resting", Row(100, 0, 60), 0, true, -59, TheaterCityState::Rest, "离下次开放还有", ""},
        {"elapsed equal to the cooldown opens", Row(100, 0, 60), 0, true, -60,
         TheaterCityState::Business, "", ""},
        {"cooldown 0 stays open", Row(100, 0, 0), 0, true, 0, TheaterCityState::Business, "", ""},
        {"clock behind the entry rests the full cooldown", Row(100, 0, 60), 0, true, +500,
         TheaterCityState::Rest, "离下次开放还有", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture lives through the whole loop, so the save is put back to one fresh state
        // before each case.
        Theater() = TheaterDataAsset();
        Theater().theaterStates = {TheaterState()};
        Theater().theaterStates[0].lastEnterTime = c.entered ? kNow + c.lastEnter : 0;
        SetRows({c.row});
        SetSouvenirs(c.souvenirs);
        TheaterLevelsService* page = LoadPage();
        ASSERT_NE(page, nullptr);
        // Init has to follow the rows, the souvenirs and the entry time, since it works the card's
        // state out from them.
        page->Init();
        TheaterItem* card = page->theaterItems[0].Get();
        EXPECT_EQ(Theater().theaterStates[0].state, c.want);
        EXPECT_EQ(Text(card, card->txt_TitleInfoName), c.info);
        EXPECT_EQ(Text(card, card->txt_TitleValue), c.value);
        // The time left is the cooldown minus the time elapsed: for an offset of -59 that is 60 -
        // 59 = 1. An entry 500 seconds in the future would give 560, so the expected value is held
        // at the full 60.
        if (c.want == TheaterCityState::Rest)
            EXPECT_FLOAT_EQ(card->coldingTime, c.lastEnter > 0 ? 60.f : 60.f + c.lastEnter);
        // Locked picture only for the two closed states; the dimming layer for
        // a rest and a theater not yet open.
        const bool locked =
            c.want == TheaterCityState::UnLock || c.want == TheaterCityState::CommingSoon;
        EXPECT_EQ(card->img_TheaterIconDi->GetNode()->ActiveSelf(), locked);
        EXPECT_EQ(card->img_TheaterIcon->GetNode()->ActiveSelf(), !locked);
        EXPECT_EQ(card->obj_Shadow->ActiveSelf(),
                  c.want == TheaterCityState::Rest || c.want == TheaterCityState::CommingSoon);
    }
}

TEST_F(TheaterPageTest, OneCardPerRowAndTheLockCount) {
    // With 5 souvenirs the first two rows are open, the second exactly at its threshold, and the
    // third is not open, so the count is 2. That is above the stored 1, and Init reports true.
    SetRows({Row(100, 0, 60), Row(101, 5, 60), Row(102, 0, 60, false)});
    SetSouvenirs(5);
    Theater().theaterStates.resize(5);  // two saved states beyond the table
    Theater().theaterStates[4].lastEnterTime = 99;
    Theater().theaterLockCount = 1;
    // A source that returns no sprite shows that the cards still set their texts and states
    // without a picture.
    TheaterItem::SetSpriteSource([](std::string_view) { return nullptr; });
    TheaterLevelsService* page = LoadPage();
    auto [more, count] = page->Init();
    EXPECT_TRUE(more);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Theater().theaterLockCount, 2);
    ASSERT_EQ(page->theaterItems.size(), 3u);
    for (auto& card : page->theaterItems) EXPECT_TRUE(card->GetNode()->ActiveSelf());
    EXPECT_EQ(Text(page->theaterItems[1].Get(), page->theaterItems[1]->txt_TheaterName), "剧场101");
    // The placed card serves row 0 and the others are made from the template, named by their row
    // index.
    EXPECT_EQ(page->theaterItems[2]->GetNode()->Name(), "TheaterItem_2");
    EXPECT_EQ(Text(page->theaterItems[2].Get(), page->theaterItems[2]->txt_StateName), "敬请期待");
    // The table has three rows, but the two saved states beyond it survive with their entry times,
    // so a shorter table loses no progress.
    EXPECT_EQ(Theater().theaterStates.size(), 5u);
    EXPECT_EQ(Theater().theaterStates[4].lastEnterTime, 99);

    // Fewer than before (a rest counts as open): false, the lower count kept.
    Theater().theaterLockCount = 3;
    auto [more2, count2] = LoadPage()->Init();
    EXPECT_FALSE(more2);
    EXPECT_EQ(count2, 2);
    EXPECT_EQ(Theater().theaterLockCount, 2);
}

// With no row to show, the placed card stays in the list and is switched off instead of being
// removed.
TEST_F(TheaterPageTest, EmptyTableShowsNoCard) {
    SetRows({});
    TheaterLevelsService* page = LoadPage();
    auto [more, count] = page->Init();
    EXPECT_FALSE(more);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(page->theaterItems[0]->GetNode()->ActiveSelf());
}

TEST_F(TheaterPageTest, TapOnAnOpenCardEntersItsScene) {
    SetRows({Row(103, 0, 7200)});
    TheaterLevelsService* page = LoadPage();
    page->Init();
    TheaterItem* card = page->theaterItems[0].Get();
    ASSERT_EQ(Theater().theaterStates[0].state, TheaterCityState::Business);
    // Entering a theater passes through the scene called loading, so a stub that builds nothing is
    // registered before the tap. The scene to go to is left in the LoadName preference.
    E().Scenes().Register("loading", [](engine::Scene&) { return true; });
    card->OnBtnClick();
    // The cooldown starts at the tap, not when the theater is finished: entry time and Rest are
    // both saved by the time OnBtnClick returns.
    EXPECT_EQ(Theater().theaterStates[0].lastEnterTime, kNow);
    EXPECT_EQ(Theater().theaterStates[0].state, TheaterCityState::Rest);
    EXPECT_EQ(engine::Preferences::Instance().GetString("LoadName"), "Theater_LS");
}

TEST_F(TheaterPageTest, TapsOnClosedCardsOnlyTip) {
    const std::vector<std::pair<TheaterCityState, const char*>> cases = {
        {TheaterCityState::Rest, "稍晚一点再来游玩吧"},
        {TheaterCityState::CommingSoon, "小剧场正在建设中耐心等等吧"},
        {TheaterCityState::UnLock, "完成更多的订单再来游玩吧"},
    };
    // By its row this theater would be open, so the answers below come from the state forced into
    // the save.
    SetRows({Row(100, 0, 60)});
    TheaterLevelsService* page = LoadPage();
    page->Init();
    TheaterItem* card = page->theaterItems[0].Get();
    for (auto [state, tip] : cases) {
        // The state is changed after Init and without a refresh, which shows that a tap reads the
        // saved state at that moment.
        Theater().theaterStates[0].state = state;
        card->OnBtnClick();
        EXPECT_TRUE(log_.Contains(tip)) << tip;
    }
    // No refused tap may start a cooldown, so the entry time is still 0 after all three.
    EXPECT_EQ(Theater().theaterStates[0].lastEnterTime, 0);
}

TEST_F(TheaterPageTest, RestCountsDownToOpen) {
    SetRows({Row(100, 0, 7200)});
    Theater().theaterStates = {TheaterState()};
    Theater().theaterStates[0].lastEnterTime = kNow;
    TheaterLevelsService* page = LoadPage();
    page->Init();
    TheaterItem* card = page->theaterItems[0].Get();
    ASSERT_EQ(Theater().theaterStates[0].state, TheaterCityState::Rest);
    // The shown time drops fractions: 7200 - 0.5 is 7199.5 and reads 1:59:59. After 3600 more,
    // 3599.5 reads 0:59:59, and after another 3598, 1.5 reads 0:00:01.
    StepFrame(0.5);
    EXPECT_EQ(card->txt_TitleValue->GetText(), "1:59:59");
    StepFrame(3600);
    EXPECT_EQ(card->txt_TitleValue->GetText(), "0:59:59");
    StepFrame(3598);
    EXPECT_EQ(card->txt_TitleValue->GetText(), "0:00:01");
    // This step uses up exactly the 1.5 seconds left, so the card opens by itself and clears its
    // countdown, with no call to Init.
    StepFrame(1.5);
    EXPECT_EQ(Theater().theaterStates[0].state, TheaterCityState::Business);
    EXPECT_EQ(card->txt_TitleValue->GetText(), "");
}

TEST_F(TheaterPageTest, ForegroundRefreshTakesTheTrueRest) {
    SetRows({Row(100, 0, 600)});
    Theater().theaterStates = {TheaterState()};
    Theater().theaterStates[0].lastEnterTime = kNow;
    TheaterLevelsService* page = LoadPage();
    page->Init();
    TheaterItem* card = page->theaterItems[0].Get();
    HallTimeService::Instance()->Advance(200);  // the frames stood still meanwhile
    // The countdown runs on frames, so it misses time spent in the background. FlashTime works it
    // out again from the saved entry: 600 - 200 leaves 400.
    page->FlashTime();
    EXPECT_NEAR(card->coldingTime, 400.f, 1.f);
    HallTimeService::Instance()->Advance(1000);
    page->FlashTime();
    // By now 1200 seconds have passed on a cooldown of 600, and the rest is held at 0 instead of
    // going to -600.
    EXPECT_EQ(card->coldingTime, 0.f);
    // The new state is checked after a frame, since the card's own countdown is what turns a
    // finished rest into Business.
    StepFrames(1);
    EXPECT_EQ(Theater().theaterStates[0].state, TheaterCityState::Business);
}

// Hours have no leading zero and no fixed width, while minutes and seconds have two digits: 3907
// is 3600 + 5 * 60 + 7, which gives 1:05:07.
TEST(TheaterCard, RestFormat) {
    EXPECT_EQ(TheaterItem::FormatRest(3907), "1:05:07");
    EXPECT_EQ(TheaterItem::FormatRest(9), "0:00:09");
    EXPECT_EQ(TheaterItem::FormatRest(36000), "10:00:00");
}

}  // namespace

namespace {

// The tip window: its back button closes it and runs the action once; the
// close button only closes.
TEST_F(TheaterPageTest, TipWindowRunsItsBackActionOnce) {
    auto text = [](std::string_view n) { return sb::Ui(n, {sb::Comp("Text")}); };
    auto btn = [&](std::string_view n) {
        return sb::Ui(n, {sb::Comp("Image"), sb::Comp("Button")}).Child(text("txt"));
    };
    // The mask and the main panel start inactive, so that the checks below prove OpenWindow
    // switched the panel on.
    sb::Scene scene{sb::Ui("TheaterTipsWindow", {sb::Comp("TheaterTipsWindow")})
                        .Children({sb::Ui("zhezhao").Active(false),
                                   sb::Ui("main").Active(false).Children(
                                       {text("txt_Content"), btn("btn_Back"), btn("btn_Close")})})};
    const engine::JsonValue doc = scene.Doc();
    E().Scenes().Register(
        "Tips", [doc](engine::Scene& s) { return engine::SceneFile::BuildScene(doc, s, "Tips"); });
    E().Scenes().LoadScene("Tips");
    StepFrames(2);
    auto* w = engine::FindObjectOfType<TheaterTipsWindow>();
    ASSERT_NE(w, nullptr);
    int backs = 0;
    // The third argument decides whether the close button is shown. The action takes backs by
    // reference, so the counter must live as long as the window may call it.
    w->OpenWindow("内容", "确定", false, [&] { ++backs; });
    EXPECT_TRUE(w->_mainObj->ActiveSelf());
    EXPECT_FALSE(w->_closeButton->GetNode()->ActiveSelf());
    EXPECT_EQ(w->contentText->GetText(), "内容");
    EXPECT_EQ(w->buttonText->GetText(), "确定");
    w->_btnBack->Clicked().Invoke();
    // The second press comes after the window has closed and must not run the action again, as
    // with a quick double tap.
    w->_btnBack->Clicked().Invoke();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(w->_mainObj->ActiveSelf());
    EXPECT_FALSE(w->_maskObj->ActiveSelf());

    // The window can be opened again after closing. This time it is closed without the back
    // button, so the new action is not run and backs stays at 1.
    w->OpenWindow("再来", "好", true, [&] { ++backs; });
    w->_closeButton->Clicked().Invoke();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(w->_mainObj->ActiveSelf());
}

}  // namespace
