// The hall's swipe pages as the hall scene lays them out: the strip under
// the canvas, its buttons, the dispatcher and a stand-in hall service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Screen.h"
#include "engine/ui/PointerData.h"
#include "hall/room/HallCanvasSize.h"
#include "hall/room/HallRoomPageChanger.h"
#include "hall/room/HallRoomPageDrag.h"
#include "hall/room/HallRoomPageEventDispather.h"
#include "hall/room/HallRoomPageHost.h"
#include "hall/room/HallRoomPageLocation.h"
#include "hall/room/HallRoomTheaterTurn.h"
#include "tests/level/SceneBehaviourFixture.h"
#include "tests/support/SceneBuilder.h"

// Records the page operations; raises the register event when it starts,
// as the hall service does.
class PageHostStandIn : public engine::Behaviour, public HallRoomPageHost {
public:
    static void Describe(engine::Fields<PageHostStandIn>&) {}
    // The event is raised once, so a handler added after this call misses it.
    void OnStart() override { OnHallRoomPageRegister.Invoke(); }
    // The strings stand for pages in the tests' tables: "economic" is page 1, "choose" page 2 and
    // "theater" page 3.
    void GoToChooseArea() override { calls.push_back("choose"); }
    void GoToEconomicArea() override { calls.push_back("economic"); }
    void GoToTheaterArea() override { calls.push_back("theater"); }
    // A reference is returned so that subscribers attach to the very members the tests invoke and
    // count.
    engine::Callback<>& PageRegisterEvent() override { return OnHallRoomPageRegister; }
    engine::Callback<int>& DirectLocationPageEvent() override { return OnDirectLocationPage; }
    engine::Callback<> OnHallRoomPageRegister;
    engine::Callback<int> OnDirectLocationPage;
    std::vector<std::string> calls;
};
// The scene below asks for this component by its name in text, so the type has to be registered
// under that name.
QV_COMPONENT(PageHostStandIn);

namespace {

namespace sb = qvtest::scene;
using sb::Comp;
using sb::List;
using sb::Obj;
using sb::Ref;

// Anchors at opposite corners with no size delta make a rect exactly as large as its parent. That
// gives the strip the width of the canvas.
sb::JsonValue Stretched() {
    return sb::Members(
        {{"anchorMin", List(0, 0)}, {"anchorMax", List(1, 1)}, {"sizeDelta", List(0, 0)}});
}

// The id goes on the Button component, which is what the page changer's fields refer to.
// BtnTheater gets a second id, 34, on its object, because HallRoomTheaterTurn refers to the object
// and not to the button.
Obj PageButton(const char* name, int id) {
    return sb::Ui(name, {Comp("Button").Id(id)});
}

// Loads the hall once per test and keeps pointers into it. Tests act through the host's events,
// the drag handlers and button clicks, then read the strip's x and the host's calls. Page n rests
// at -(n - 1) widths, so page 3 is at -2 * width_.
class HallRoomPagesTest : public scenebehaviourtest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The size is set before the scene loads, since the layout depends on it. Swipe starts at
        // (500, 300), the middle of this screen.
        engine::Screen::SetSize(1000, 600);
        Obj strip =
            sb::Ui("Strip", {Comp("HallRoomPageDrag").Id(11), Comp("HallRoomPageLocation").Id(12)},
                   Stretched());
        // The ids 20 to 22 are the ones HallRoomPageSizerRegulator lists. Its effect shows because
        // the pages start 100 wide and end up as wide as the canvas.
        for (int i = 0; i < 3; ++i)
            strip.Child(sb::Ui("Page" + std::to_string(i + 1), {Comp("Image")},
                               sb::Members({{"sizeDelta", List(100, 80)}}))
                            .Id(20 + i));
        Obj canvas = sb::Ui("HallCanvas", {Comp("Canvas"), Comp("HallCanvasSize")})
                         .Child(sb::Ui("Pages", {}, Stretched()).Child(strip))
                         .Child(PageButton("BtnEconomic", 30))
                         .Child(PageButton("BtnMap", 31))
                         .Child(PageButton("BtnMap2", 32))
                         .Child(PageButton("BtnTheater", 33).Id(34));
        Obj hall = Obj("Hall").With(
            {Comp("PageHostStandIn").Id(40),
             Comp("HallRoomPageChanger")
                 .Id(41)
                 .Field("_btn_EnterChooseArea", Ref(31))
                 .Field("_btn_EnterChooseArea2", Ref(32))
                 .Field("_btn_EnterEconomicArea", Ref(30))
                 .Field("_btn_EnterTheaterArea", Ref(33)),
             Comp("HallRoomPageEventDispather")
                 .Id(42)
                 .Field("_pageDrag", Ref(11))
                 .Field("_pageLocation", Ref(12))
                 .Field("_pageChanger", Ref(41))
                 .Field("_roomService", Ref(40)),
             Comp("HallRoomPageSizerRegulator").Field("_RectTransforms", sb::Refs({20, 21, 22})),
             Comp("HallRoomTheaterTurn")
                 .Id(43)
                 .Field("_pageDrag", Ref(11))
                 .Field("_obj_ButtonGoToTheater", Ref(34))});
        Load(sb::Scene{canvas, hall});
        drag_ = Get<HallRoomPageDrag>("HallCanvas/Pages/Strip");
        strip_ = drag_ ? drag_->GetNode()->GetComponent<engine::UiRect>() : nullptr;
        host_ = Get<PageHostStandIn>("Hall");
        changer_ = Get<HallRoomPageChanger>("Hall");
        turn_ = Get<HallRoomTheaterTurn>("Hall");
        ASSERT_TRUE(drag_ && strip_ && host_ && changer_ && turn_);
        // The width is read from the loaded canvas instead of being taken as 1000, so swipes and
        // positions are expressed as shares of it.
        width_ = HallCanvasSize::GetCavasSize().x;
        ASSERT_GT(width_, 0);
    }

    float StripX() const { return strip_->AnchoredPosition().x; }
    // Places page `page` as the hall does at its start.
    void Direct(int page) { host_->OnDirectLocationPage.Invoke(page); }

    // A finger that goes down at the middle of the screen and moves `dx`
    // pixels (positive: to the right), then lifts.
    void Swipe(float dx, bool lift = true) {
        // pd_ is a member, so after a swipe without a lift the test can end the same drag by
        // passing pd_ to OnEndDrag.
        pd_.position = {500, 300};
        drag_->OnDragBegin(pd_);
        pd_.position = {500 + dx, 300};
        drag_->OnDrag(pd_);
        if (lift) drag_->OnEndDrag(pd_);
    }
    void Tap(const char* button) {
        engine::PointerData pd;
        // The click goes straight to the Button, so whether it has an effect depends on the
        // button's own interactable state.
        Find(std::string("HallCanvas/") + button)->GetComponent<engine::Button>()->OnClick(pd);
    }
    // The economic button speaks for the group here; the tap on BtnTheater checks a second one.
    bool ButtonsUsable() { return changer_->_btn_EnterEconomicArea->Interactable(); }

    engine::PointerData pd_;
    HallRoomPageDrag* drag_ = nullptr;
    engine::UiRect* strip_ = nullptr;
    PageHostStandIn* host_ = nullptr;
    HallRoomPageChanger* changer_ = nullptr;
    HallRoomTheaterTurn* turn_ = nullptr;
    float width_ = 0;
};

TEST_F(HallRoomPagesTest, ASwipeTurnsAPageOnlyPastAFifthOfTheWidthAndWithinThePages) {
    struct Case {
        bool theater;
        int from;
        float share;  // finger movement in widths; negative: to the left
        int to;
        const char* call;
    };
    const std::vector<Case> cases = {
        {true, 1, -0.21f, 2, "choose"},   // left past 20 %: the next page
        {true, 2, -0.19f, 2, "choose"},   // under 20 %: back to the page shown
        {true, 2, 0.25f, 1, "economic"},  // right: the previous page
        {true, 3, -0.5f, 3, "theater"},   // left on the last page stays
        {true, 1, 0.5f, 1, "economic"},   // right on the first page stays
        {false, 2, -0.5f, 2, "choose"},   // theater off: the city map is last
        {false, 1, -0.2f, 2, "choose"},   // exactly a fifth turns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " by " << c.share);
        // The switch comes before the placement because it sets the last page: 3 with the theater
        // on, 2 with it off.
        c.theater ? turn_->TurnOn() : turn_->TurnOff();
        Direct(c.from);
        host_->calls.clear();
        Swipe(c.share * width_);
        // Exactly one operation is expected even when the page does not change. A swipe that
        // springs back to page 2 still reports "choose".
        EXPECT_EQ(host_->calls, std::vector<std::string>{c.call});
        // By 0.35 s after the release the strip rests on its page. From page 1 with a share of
        // -0.21 it ends at -width_, which is page 2.
        StepSeconds(0.35);
        EXPECT_FLOAT_EQ(StripX(), -width_ * static_cast<float>(c.to - 1));
        EXPECT_EQ(drag_->CurrentPage(), c.to);
    }
}

TEST_F(HallRoomPagesTest, TheStripStopsAtEitherEndAndButtonsWaitForTheRelease) {
    turn_->TurnOn();  // after the drag started: its bounds still cover three pages
    Direct(1);
    // Page 1 already rests at 0, so a pull of 300 to the right has nowhere to go.
    Swipe(300, false);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_FALSE(ButtonsUsable());
    Tap("BtnTheater");  // not interactable while the finger drags
    EXPECT_TRUE(host_->calls.empty());
    drag_->OnEndDrag(pd_);
    EXPECT_TRUE(ButtonsUsable());

    Direct(2);
    // From page 2 at -width_ this would reach -3.5 widths; the strip is held at -2 widths, where
    // page 3 rests.
    Swipe(-2.5f * width_, false);
    EXPECT_FLOAT_EQ(StripX(), -2 * width_);
    // Starting at -2 widths, the move would give -2.1 and is held at -2. Measured from page 2 it
    // would give -1.1 widths, which the check would catch.
    Swipe(-0.1f * width_, false);  // a new drag starts from where the strip is
    EXPECT_FLOAT_EQ(StripX(), -2 * width_);
}

// The order of taps is 2, 3, 2, 1, so every tap leads to a different page and the strip is still
// on its way at the halfway check.
TEST_F(HallRoomPagesTest, PageButtonsSnapToTheirPage) {
    turn_->TurnOn();
    struct Case {
        const char* button;
        int page;
        const char* call;
    };
    // Each tap moves the strip from the page before.
    for (const Case& c : {Case{"BtnMap", 2, "choose"}, Case{"BtnTheater", 3, "theater"},
                          Case{"BtnMap2", 2, "choose"}, Case{"BtnEconomic", 1, "economic"}}) {
        host_->calls.clear();
        Tap(c.button);
        EXPECT_EQ(host_->calls, std::vector<std::string>{c.call}) << c.button;
        EXPECT_TRUE(log_.Contains("pageNumber---->" + std::to_string(c.page)));
        StepSeconds(0.15);
        EXPECT_NE(StripX(), HallRoomPageLocation::PageX(c.page)) << "the snap takes 0.3 s";
        // Together with the 0.15 s above this makes 0.35 s, just past the end of the snap.
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(StripX(), HallRoomPageLocation::PageX(c.page)) << c.button;
        EXPECT_EQ(drag_->CurrentPage(), c.page);
    }
}

TEST_F(HallRoomPagesTest, DirectPlacementMovesAtOnceWithoutTellingTheService) {
    turn_->TurnOn();
    // No time is stepped before the checks, so a placement that slid into position would fail
    // here. The empty call list shows that the event does not come back to the host as a page
    // operation.
    Direct(3);
    EXPECT_FLOAT_EQ(StripX(), -2 * width_);
    EXPECT_EQ(drag_->CurrentPage(), 3);
    EXPECT_TRUE(host_->calls.empty());
}

TEST_F(HallRoomPagesTest, LayoutTheaterSwitchAndRelease) {
    for (int i = 1; i <= 3; ++i) {
        auto* page =
            Find("HallCanvas/Pages/Strip/Page" + std::to_string(i))->GetComponent<engine::UiRect>();
        // The regulator changes the width alone; the height stays at the 80 given in the scene.
        EXPECT_FLOAT_EQ(page->Size().x, width_);
        EXPECT_FLOAT_EQ(page->Size().y, 80);
    }
    engine::Node* button = Find("HallCanvas/BtnTheater");
    turn_->TurnOn();
    EXPECT_EQ(drag_->_totalPages, 3);
    // The switch shows and hides the button through its scale: x is -1 when on, and a y of 0
    // leaves it no height when off.
    EXPECT_FLOAT_EQ(button->LocalScale().x, -1);
    turn_->TurnOff();
    EXPECT_EQ(drag_->_totalPages, 2);
    EXPECT_FLOAT_EQ(button->LocalScale().y, 0);

    EXPECT_EQ(host_->OnDirectLocationPage.Count(), 1u);
    // The dispatcher links three objects that outlive it here. Its handlers have to leave all four
    // events when it goes, or a later page event would call into a destroyed component.
    E().DestroyImmediate(Get<HallRoomPageEventDispather>("Hall"));
    EXPECT_EQ(host_->OnDirectLocationPage.Count(), 0u);
    EXPECT_EQ(host_->OnHallRoomPageRegister.Count(), 0u);
    EXPECT_EQ(drag_->OnDragEnd.Count(), 0u);
    EXPECT_EQ(changer_->OnChangePage.Count(), 0u);
}

TEST_F(HallRoomPagesTest, SmoothMoveIgnoresDragsUntilItArrives) {
    drag_->StartRoutine(drag_->SmoothMove({0, 0, 0}, {-width_, 0, 0}, 0.5f));
    // The flag is up as soon as the routine starts, before a frame passes, so a drag in that same
    // frame is ignored too.
    EXPECT_TRUE(drag_->_isDragding);
    host_->calls.clear();
    Swipe(-0.5f * width_);
    EXPECT_TRUE(host_->calls.empty());
    // 0.6 s outlasts the 0.5 s move. The strip ends exactly at the target, so the ignored swipe
    // left no offset behind.
    StepSeconds(0.6);
    EXPECT_FALSE(drag_->_isDragding);
    EXPECT_FLOAT_EQ(StripX(), -width_);
}

}  // namespace
