/*
 * Exercises a scroll list that serves long data from a small pool of cells: layout, recycling in
 * four directions, animated edits and the sound of rows sliding in. ListFixture builds a list on a
 * canvas plus a cell template, and the tests hand both to BuildContent together with the data.
 * They then compare three views of the list that can disagree while an edit runs: the data, the
 * pool cells with the text they show, and the Row child that is animated inside a cell. Time moves
 * only through the frame and second stepping helpers, so checks placed between steps pin the order
 * in which an edit changes each view.
 */
#include "foundation/scroll/ScrollViewResue.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "economy/orders/OrderWindowItemData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Screen.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/scroll/LevelsItemData.h"
#include "foundation/scroll/LevleItem.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using Dir = SvrollViewDirection;
using DataList = ScrollViewResue::DataList;

// Picks the axis for sizes: a vertical list puts the view and item lengths in y, a horizontal one
// in x.
bool Vertical(Dir d) {
    return d == Dir::Vertical_Start_Up || d == Dir::Vertical_Start_Bottom;
}

// The edge a cell leads with, as a distance from the start of the content.
float Lead(ScrollViewItemBase* c, Dir d) {
    // The result grows from 0 in every direction, so one formula can check all four. Going down
    // from the top, positions are negative: a cell whose Top is -120 leads at 120. From the right
    // edge x runs negative in the same way.
    switch (d) {
        case Dir::Vertical_Start_Up:
            return -c->Top();
        case Dir::Vertical_Start_Bottom:
            return c->Bottom();
        case Dir::Horizontal_Starty_Left:
            return c->Left();
        case Dir::Horizontal_Start_Right:
            return -c->Right();
    }
    return 0;
}

// Tests fill this with designated initializers, which must follow the declaration order; view has
// to come before pool, for example. The default pool of 0 gives a list that makes no cells by
// itself.
struct Options {
    Dir dir = Dir::Vertical_Start_Up;
    float view = 200;   // along the list's axis
    float cross = 300;  // across it
    float item = 100;
    int pool = 0;
    float offset = 0;
    float spacing = 20;
};

// Helpers shared by the fixtures: a list on a screen canvas, a cell template
// (a LevleItem whose first child "Row" holds the text) and data.
template <class Base>
class ListFixture : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        Screen::SetSize(720, 1280);
        RegisterEngineComponents();
        // Released both here and in TearDown, so that no manager is carried from one test into the
        // next.
        AudioSourceManager::ReleaseInstance();
        canvas_ = Node::Create("Canvas")->AddComponent<Canvas>();
    }
    void TearDown() override {
        AudioSourceManager::ReleaseInstance();
        Base::TearDown();
    }

    ScrollViewResue* MakeList(const Options& o) {
        o_ = o;
        Node* n = Node::Create("List", canvas_->GetNode());
        n->SetActive(false);  // fields first, as a scene file sets them
        UiRect* r = n->AddComponent<UiRect>();
        r->SetSizeDelta(Vertical(o.dir) ? Vec2{o.cross, o.view} : Vec2{o.view, o.cross});
        auto* sv = n->AddComponent<ScrollView>();
        sv->SetMovement(ScrollView::Movement::Clamped);
        // The content is a child of the list node, and the pool's cells later become children of
        // the content.
        sv->SetContent(Node::Create("Content", n)->AddComponent<UiRect>());
        auto* list = n->AddComponent<ScrollViewResue>();
        list->ScrollDirection = o.dir;
        list->_poolCount = o.pool;
        list->_initialOffset = o.offset;
        list->Spacing = o.spacing;
        // Activation has to leave the content hung from its starting edge, since the direction
        // test reads its anchors straight after MakeList, without any BuildContent.
        n->SetActive(true);
        // Each call replaces template_, so it matches the direction and sizes of the list made
        // last.
        template_ = MakeTemplate(o);
        return list;
    }

    Node* MakeTemplate(const Options& o) {
        Node* cell = Node::Create("Cell");
        UiRect* r = cell->AddComponent<UiRect>();
        // Anchored at the content's starting edge, centred across it.
        Vec2 a = o.dir == Dir::Vertical_Start_Up        ? Vec2{0.5f, 1}
                 : o.dir == Dir::Vertical_Start_Bottom  ? Vec2{0.5f, 0}
                 : o.dir == Dir::Horizontal_Starty_Left ? Vec2{0, 0.5f}
                                                        : Vec2{1, 0.5f};
        r->SetAnchors(a, a);
        // The cell is 20 narrower than the list across the axis, 280 with the defaults; only the
        // item length along the axis enters the layout sums.
        r->SetSizeDelta(Vertical(o.dir) ? Vec2{o.cross - 20, o.item} : Vec2{o.item, o.cross - 20});
        cell->AddComponent<LevleItem>();
        // Row has to be the first child, because the Row helper finds it with GetChild(0).
        Node::Create("Row", cell)->AddComponent<Text>();
        return cell;
    }

    // Items with ids first, first + 1, ...
    static DataList Items(int n, int first = 100) {
        DataList out;
        for (int i = 0; i < n; ++i) out.push_back(std::make_shared<LevelsItemData>(first + i));
        return out;
    }
    static std::shared_ptr<OrderWindowItemData> Order(int id, bool completed) {
        auto o = std::make_shared<OrderWindowItemData>();
        o->ConstructOneself(id);
        o->SetCompleted(completed);
        return o;
    }
    static std::vector<int> Ids(ScrollViewResue* l) {
        // Reads the data, not the cells. An edit may reorder the data well before the cells are
        // bound again, so tests compare this with Shown to see which of the two has happened.
        std::vector<int> out;
        for (auto& d : l->itemDataList) out.push_back(d->GetItemID());
        return out;
    }
    // What each pool cell shows.
    static std::vector<std::string> Shown(ScrollViewResue* l) {
        // Walks the pool in pool order, spare cells included, so the result can be longer than the
        // data and need not follow row order once cells have been recycled. The cast relies on
        // cells made from MakeTemplate, which carry a LevleItem.
        std::vector<std::string> out;
        for (auto& h : l->_scrollViewItems)
            out.push_back(static_cast<LevleItem*>(h.Get())->text->GetText());
        return out;
    }
    // k is a place in the pool, not a row number; the two agree until scrolling recycles cells. An
    // index outside the pool throws instead of reading past the end.
    static ScrollViewItemBase* Cell(ScrollViewResue* l, int k) {
        return l->_scrollViewItems.at(k).Get();
    }
    // Edits slide this child while its cell keeps its slot, so a local position of zero means the
    // row is at home in its cell.
    static Node* Row(ScrollViewResue* l, int k) { return Cell(l, k)->GetNode()->GetChild(0); }
    static bool DragOff(ScrollViewResue* l) {
        return !l->scrollRect->Vertical() && !l->scrollRect->Horizontal();
    }
    // Demands that the cross axis is off too, so a list that could be dragged both ways fails.
    static bool DragOnAlongAxis(ScrollViewResue* l) {
        bool v = l->IsVertical();
        return l->scrollRect->Vertical() == v && l->scrollRect->Horizontal() == !v;
    }

    Canvas* canvas_ = nullptr;
    Node* template_ = nullptr;
    Options o_;
};

using ScrollViewResueTest = ListFixture<qvtest::EngineTest>;

// The default tolerance of half a unit suits rows checked in the middle of an animation; tests
// pass a much smaller one once rows should have come to rest.
void ExpectNear(Vec3 a, Vec3 b, const std::string& what, float tol = 0.5f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// ---- layout --------------------------------------------------------------------------

TEST_F(ScrollViewResueTest, ThreeItemsInAPoolOfThreeStackDownFromTheTop) {
    ScrollViewResue* list = MakeList({.view = 200, .pool = 3});
    list->BuildContent(template_, Items(3));

    // 3 * 100 + 2 * 20 = 340: spacing lies between rows, with none after the last.
    EXPECT_FLOAT_EQ(list->contentRectTransform->Size().y, 340);
    ASSERT_EQ(list->_scrollViewItems.size(), 3u);
    ASSERT_EQ(list->itemsLinkedList.size(), 3u);
    std::vector<float> tops;
    for (auto& h : list->itemsLinkedList) tops.push_back(h->Top());
    // Each row starts 120 below the one before, item plus spacing. The third begins at 240, beyond
    // the 200 view, and is laid out all the same.
    EXPECT_EQ(tops, (std::vector<float>{0, -120, -240}));
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"100", "101", "102"}));
    // The fill step ran once; its third call found no fourth cell.
    EXPECT_EQ(log_.Count("进入刷新步骤"), 1u);
    EXPECT_EQ(list->contentRectTransform->GetNode()->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cell(list, i)->DataIndex, i);
}

TEST_F(ScrollViewResueTest, ContentIsNeverShorterThanTheView) {
    ScrollViewResue* list = MakeList({.view = 300, .pool = 2});
    list->BuildContent(template_, Items(2));
    // Two rows need only 2 * 100 + 20 = 220, so the view's 300 wins.
    EXPECT_FLOAT_EQ(list->contentRectTransform->Size().y, 300);

    // No data: the view's size, and pool cell 0 laid out bound to nothing.
    list->BuildContent(template_, {});
    EXPECT_FLOAT_EQ(list->contentRectTransform->Size().y, 300);
    ASSERT_FALSE(list->itemsLinkedList.empty());
    // DataIndex is 0 although there are no rows, so a cell's index alone does not prove that a row
    // exists behind it.
    EXPECT_EQ(list->itemsLinkedList.front()->DataIndex, 0);
    EXPECT_EQ(Shown(list)[0], "100");  // keeps what it showed
}

TEST_F(ScrollViewResueTest, EdgesDragAxisAndReuseGuards) {
    ScrollViewResue* list = MakeList({.view = 500, .pool = 3});
    list->EnableScrollViewDrag(true);
    EXPECT_TRUE(list->scrollRect->Vertical());
    EXPECT_FALSE(list->scrollRect->Horizontal());
    list->EnableScrollViewDrag(false);
    EXPECT_TRUE(DragOff(list));

    // Nothing laid out: reuse does nothing, and the cell edges read 0.
    list->ReuseItems({0, -1});
    EXPECT_TRUE(list->_scrollViewItems.empty());
    // The edges must be answered without a front or back cell to ask, because itemsLinkedList is
    // still empty here.
    EXPECT_FLOAT_EQ(list->CellsHeadEdge(), 0);
    EXPECT_FLOAT_EQ(list->CellsTailEdge(), 0);

    list->BuildContent(template_, Items(3));
    ScrollViewItemBase* c = Cell(list, 1);
    // SetTop has to clear the sideways shift of 35 as well as set the height, which keeps cells
    // centred across the list.
    c->rectTransform->SetAnchoredPosition({35, 7});
    c->SetTop(-50);
    EXPECT_FLOAT_EQ(c->rectTransform->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(c->Top(), -50);
    // Puts row 1 back in its slot, so the reuse check below starts from a proper layout.
    c->SetTop(-120);

    list->contentRectTransform->SetAnchoredPosition({0, 300});
    // With the content moved by 300, row 0 has left the view, yet it stays the front cell: a zero
    // delta gives no direction to recycle in. Callers must therefore pass the real change in
    // position.
    list->ReuseItems({0, 0});
    EXPECT_EQ(list->itemsLinkedList.front()->DataIndex, 0);

    // RestContent squares the sides and keeps the ends.
    UiRect* content = list->contentRectTransform.Get();
    content->SetOffsetMin({12, content->OffsetMin().y});
    content->SetOffsetMax({-30, content->OffsetMax().y});
    // Captured after the sides were spoiled, so only RestContent stands between these values and
    // the comparison.
    const Vec2 ends{content->OffsetMin().y, content->OffsetMax().y};
    list->RestContent();
    EXPECT_FLOAT_EQ(content->OffsetMin().x, 0);
    EXPECT_FLOAT_EQ(content->OffsetMax().x, 0);
    EXPECT_EQ((Vec2{content->OffsetMin().y, content->OffsetMax().y}), ends);
}

TEST_F(ScrollViewResueTest, TheContentHangsFromTheEdgeEachDirectionStartsAt) {
    struct Case {
        Dir dir;
        Vec2 min, max, pivot;
    };
    // The anchors stretch the content across the list and pin it to the starting edge. The pivot
    // lies on that same edge, y = 1 for the top and x = 1 for the right, so when the content gains
    // length it grows away from its start and the first row does not shift.
    const std::vector<Case> cases = {
        {Dir::Vertical_Start_Up, {0, 1}, {1, 1}, {0, 1}},
        {Dir::Vertical_Start_Bottom, {0, 0}, {1, 0}, {0, 0}},
        {Dir::Horizontal_Starty_Left, {0, 0}, {0, 1}, {0, 0}},
        {Dir::Horizontal_Start_Right, {1, 0}, {1, 1}, {1, 1}},
    };
    for (const Case& k : cases) {
        ScrollViewResue* list = MakeList({.dir = k.dir});
        UiRect* c = list->contentRectTransform.Get();
        std::string what = "direction " + std::to_string(static_cast<int>(k.dir));
        EXPECT_EQ(c->AnchorMin(), k.min) << what;
        EXPECT_EQ(c->AnchorMax(), k.max) << what;
        EXPECT_EQ(c->Pivot(), k.pivot) << what;
        EXPECT_EQ(c->AnchoredPosition(), (Vec2{0, 0})) << what;
        // With stretched anchors, zero means as wide as the view across the axis, and no length
        // along it until data arrives.
        EXPECT_EQ(c->SizeDelta(), (Vec2{0, 0})) << what;
    }
}

// A 1,000-row list in each direction, scrolled through its handlers as the
// window binds them: every visible row has a cell, each cell sits at its
// row's place and shows its row, and the pool is all there is.
TEST_F(ScrollViewResueTest, AThousandRowsRecycleAFewCellsInEveryDirection) {
    const int rows = 1000;
    const Options base{.view = 400, .cross = 300, .item = 100, .pool = 6, .offset = 10};
    const float step = base.item + base.spacing;
    // 100000 for the rows, 10 for the offset and 999 * 20 = 19980 for the gaps: 119990. The offset
    // counts once, at the start.
    const float length = rows * base.item + base.offset + (rows - 1) * base.spacing;
    for (Dir dir : {Dir::Vertical_Start_Up, Dir::Vertical_Start_Bottom, Dir::Horizontal_Starty_Left,
                    Dir::Horizontal_Start_Right}) {
        Options o = base;
        o.dir = dir;
        ScrollViewResue* list = MakeList(o);
        list->BuildContent(template_, Items(rows));
        const std::string what = "direction " + std::to_string(static_cast<int>(dir));
        Vec2 size = list->contentRectTransform->Size();
        EXPECT_FLOAT_EQ(Vertical(dir) ? size.y : size.x, length) << what;

        ScrollView* sv = list->scrollRect.Get();
        // The previous position sits behind a shared pointer because the handler must change it
        // and keep it alive after this loop body's locals are gone.
        auto prev = std::make_shared<Vec2>(sv->NormalizedPosition());
        sv->ValueChanged().Add([list, prev](Vec2 pos) {
            // The delta has to be taken before *prev is overwritten. Done the other way round it
            // would be zero on every scroll, and a zero delta recycles nothing.
            list->ReuseItems(pos - *prev);
            *prev = pos;
            list->OnScrolled(pos);
        });
        StepFrames(1);

        // A failed ASSERT in here leaves only the lambda, so the scrolling goes on; the message
        // therefore names the direction and the offset of each failure.
        auto check = [&](float scrolled) {
            const std::string at = what + " at " + std::to_string(scrolled);
            ASSERT_EQ(list->_scrollViewItems.size(), 6u) << at;
            ASSERT_EQ(list->contentRectTransform->GetNode()->ChildCount(), 6) << at;
            ASSERT_LE(list->itemsLinkedList.size(), 6u) << at;
            int prevIndex = INT_MIN;
            for (auto& h : list->itemsLinkedList) {
                ScrollViewItemBase* c = h.Get();
                ASSERT_TRUE(c) << at;
                // INT_MIN marks the first cell. A value such as -1 would not do, because spare
                // cells parked before row 0 carry negative indices of their own.
                if (prevIndex != INT_MIN) {
                    EXPECT_EQ(c->DataIndex, prevIndex + 1) << at;
                }
                prevIndex = c->DataIndex;
                // Row 3, for example, leads at 10 + 3 * 120 = 370. Near 119990 neighbouring floats
                // are about 0.008 apart, so the tolerance leaves room for roughly one rounding
                // step.
                EXPECT_NEAR(Lead(c, dir), o.offset + c->DataIndex * step, 0.01f) << at;
                // Cells past either end of the data lie outside the content
                // and keep what they showed.
                if (c->DataIndex >= 0 && c->DataIndex < rows) {
                    EXPECT_EQ(static_cast<LevleItem*>(c)->text->GetText(),
                              std::to_string(100 + c->DataIndex))
                        << at;
                }
            }
            // Rows overlapping [head, tail) all have a cell.
            const float head = list->ActiveHeadEdge(), tail = list->ActiveTailEdge();
            EXPECT_NEAR(head, scrolled, 0.01f) << at;
            const int first = list->itemsLinkedList.front()->DataIndex;
            const int last = list->itemsLinkedList.back()->DataIndex;
            // Goes through the rows themselves instead of deriving the visible range from the
            // edges, so the check does not share arithmetic with the code it tests.
            for (int i = 0; i < rows; ++i) {
                float a = o.offset + i * step, b = a + o.item;
                // Strict on both sides: a row that merely touches an edge needs no cell. At offset
                // 0 the view ends at 400, row 3 covers 370 to 470 and counts, and row 4 starts at
                // 490 and does not.
                if (b > head && a < tail) {
                    EXPECT_GE(i, first) << at;
                    EXPECT_LE(i, last) << at;
                }
            }
        };
        auto scrollTo = [&](float d) {
            UiRect* c = list->contentRectTransform.Get();
            // A growing d moves the content out past its starting edge, which is up, down, left or
            // right depending on the direction; hence the changing signs.
            switch (dir) {
                case Dir::Vertical_Start_Up:
                    c->SetAnchoredPosition({0, d});
                    break;
                case Dir::Vertical_Start_Bottom:
                    c->SetAnchoredPosition({0, -d});
                    break;
                case Dir::Horizontal_Starty_Left:
                    c->SetAnchoredPosition({-d, 0});
                    break;
                case Dir::Horizontal_Start_Right:
                    c->SetAnchoredPosition({d, 0});
                    break;
            }
            // The frame lets the scroll view notice the move and call the handler; checking before
            // it would see the old cells.
            StepFrames(1);
            check(d);
        };
        check(0);
        // Finger-speed steps, a fling far down the list, and back again.
        for (float d = 0; d <= 1500; d += 37) scrollTo(d);
        // The loop above stops at 1480, so this single step skips more than 480 rows. Moving one
        // cell per event would leave the view empty here.
        scrollTo(60000);
        // The furthest a clamped list can go: the end of the last row meets the end of the view.
        scrollTo(length - o.view);
        for (float d = length - o.view; d >= length - o.view - 900; d -= 53) scrollTo(d);
        scrollTo(2500);
        for (float d = 2500; d >= 0; d -= 41) scrollTo(d);
        // Steps of 41 down from 2500 stop at 40, so the exact start needs its own call.
        scrollTo(0);
        // Back at the top the spare cells wait above the content's start.
        EXPECT_EQ(list->itemsLinkedList.back()->DataIndex, 3) << what;
        EXPECT_EQ(list->scrollPosition, sv->NormalizedPosition()) << what;
        // The list stays on the canvas; switching it off leaves the next direction to run alone.
        list->GetNode()->SetActive(false);
    }
}

TEST_F(ScrollViewResueTest, AListWithoutPoolSizeLaysOutOnlyTheCellsItHasAndSaysSoOnce) {
    ScrollViewResue* list = MakeList({.view = 500, .pool = 0});
    list->BuildContent(template_, Items(10));
    EXPECT_TRUE(list->itemsLinkedList.empty());
    EXPECT_TRUE(list->_scrollViewItems.empty());
    // Repeated scroll events must not repeat the message, or an empty list would flood the log.
    for (int i = 0; i < 3; ++i) list->OnScrolled({});
    EXPECT_EQ(log_.Count("_poolCount 为 0"), 1u);

    // Cells built by hand are laid out while the view needs them.
    list->BuildOneScrollViewItem();
    list->BuildOneScrollViewItem();
    list->ReloadData();
    // A view of 500 has room for rows starting at 0, 120, 240, 360 and 480, but filling stops when
    // the two cells run out.
    ASSERT_EQ(list->itemsLinkedList.size(), 2u);
    EXPECT_FLOAT_EQ(list->itemsLinkedList.back()->Top(), -120);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"100", "101"}));
    EXPECT_EQ(log_.Count("_poolCount 为 0"), 1u);
}

TEST_F(ScrollViewResueTest, CellsBuiltByHandJoinThePoolAtTheNextReload) {
    // Four rows take 4 * 100 + 3 * 20 = 460, so a view of 700 leaves room for the cell added by
    // hand.
    ScrollViewResue* list = MakeList({.view = 700, .pool = 3});
    list->BuildContent(template_, Items(3));
    list->BuildOneScrollViewItem();
    // Pushing onto itemDataList directly shows nothing by itself; ReloadData is what binds cells
    // to the changed data.
    list->itemDataList.push_back(std::make_shared<LevelsItemData>(500));
    ASSERT_EQ(list->_scrollViewItems.size(), 4u);
    EXPECT_EQ(Cell(list, 3)->DataIndex, -1);  // unbound until the reload
    list->ReloadData();
    EXPECT_EQ(Cell(list, 3)->DataIndex, 3);
    EXPECT_FLOAT_EQ(Cell(list, 3)->Top(), -360);
    EXPECT_EQ(Shown(list)[3], "500");
    // The new cell is also last among the content's children, so child order and pool order agree.
    EXPECT_EQ(list->contentRectTransform->GetNode()->GetChild(3), Cell(list, 3)->GetNode());
}

TEST_F(ScrollViewResueTest, ABrokenTemplateIsReportedOnceAndLaysOutNothing) {
    ScrollViewResue* list = MakeList({.view = 500, .pool = 3});
    Node* bare = Node::Create("NotACell");
    bare->AddComponent<UiRect>();
    list->BuildContent(bare, Items(3));
    // Each event may try to fill the list again, yet the template is reported once.
    for (int i = 0; i < 5; ++i) list->OnScrolled({});
    EXPECT_TRUE(list->_scrollViewItems.empty());
    EXPECT_EQ(log_.Count("上没有单元格组件"), 1u);
    // A rejected template must not leave a half-made copy under the content.
    EXPECT_EQ(list->contentRectTransform->GetNode()->ChildCount(), 0);
}

TEST_F(ScrollViewResueTest, ControlScrollToTopEndsAtTheTopAndCallsBack) {
    ScrollViewResue* list = MakeList({.view = 300, .pool = 4});
    list->BuildContent(template_, Items(10));
    // Ten rows make 1180, so with a view of 300 the list can scroll 880; 800 is close to the
    // bottom and within the clamped range.
    list->contentRectTransform->SetAnchoredPosition({0, 800});
    StepFrames(1);
    int called = 0;
    list->ControlScrollToTop([&] { ++called; });
    StepSeconds(0.6);
    EXPECT_EQ(called, 1);
    // A normalized y of 1 is the top of the content, 0 the bottom.
    EXPECT_NEAR(list->scrollRect->NormalizedPosition().y, 1, 1e-3);
    EXPECT_NEAR(list->contentRectTransform->AnchoredPosition().y, 0, 0.01);
}

TEST_F(ScrollViewResueTest, SceneFilesSetTheAuthoredFields) {
    auto doc = JsonValue::Parse(R"({"root": {"name": "List", "components": [
        {"type": "UiRect"}, {"type": "ScrollView"},
        {"type": "ScrollViewResue", "fields": {"ScrollDirection": 3, "_initialOffset": 15}}]}})");
    ASSERT_TRUE(doc.ok) << doc.error;
    Node* n = SceneFile::Instantiate(doc.value, canvas_->GetNode(), "List");
    ASSERT_TRUE(n);
    auto* list = n->GetComponent<ScrollViewResue>();
    ASSERT_TRUE(list);
    // Scene files store the direction as a plain number, here 3, so reordering the enumerators
    // would silently turn existing lists around.
    EXPECT_EQ(list->ScrollDirection, Dir::Horizontal_Start_Right);
    EXPECT_FLOAT_EQ(list->_initialOffset, 15);
    // Fields the scene leaves out keep the component's own defaults.
    EXPECT_FLOAT_EQ(list->Spacing, 20);
    EXPECT_EQ(list->_poolCount, 0);
}

// ---- animated edits ----------------------------------------------------------------------

// Four rows in a pool of four, all in view, as the order board has them.
class ListEditTest : public ScrollViewResueTest {
protected:
    void SetUp() override {
        ScrollViewResueTest::SetUp();
        // Four rows end at 460, inside the view of 500, so nothing is recycled and cell k stands
        // at slot k through every edit.
        list_ = MakeList({.view = 500, .pool = 4});
        done_ = [this] { ++actions_; };
    }
    void Build(DataList data) {
        list_->BuildContent(template_, std::move(data));
        // Dragging is switched on explicitly so that a later DragOff can only come from the edit.
        // The ASSERT below returns from this helper alone; it does not stop the calling test.
        list_->EnableScrollViewDrag(true);
        ASSERT_EQ(list_->_scrollViewItems.size(), 4u);
    }
    Vec3 CellWorld(int k) { return Cell(list_, k)->GetNode()->Position(); }

    ScrollViewResue* list_ = nullptr;
    // Counts the completions, so a callback that runs twice shows up as clearly as one that is
    // missed.
    int actions_ = 0;
    std::function<void()> done_;
};

TEST_F(ListEditTest, SortPutsCompletedOrdersFirstAndMovesTheirRows) {
    // [A, B✓, C, D✓] -> [B✓, D✓, A, C]
    Build({Order(1, false), Order(2, true), Order(3, false), Order(4, true)});
    // The slots are recorded before the sort because they are the targets that the moved rows must
    // reach.
    std::vector<Vec3> slots;
    for (int k = 0; k < 4; ++k) slots.push_back(CellWorld(k));

    list_->SortOrders(0, done_);
    EXPECT_TRUE(DragOff(list_));
    // The data is sorted at once, before anything moves. Orders keep their relative order within
    // the completed and the open group: 2 before 4, then 1 before 3.
    EXPECT_EQ(Ids(list_), (std::vector<int>{2, 4, 1, 3}));

    StepFrames(10);  // mid-pulse: B's and D's cells shrink, the others do not
    EXPECT_LT(Cell(list_, 1)->GetNode()->LocalScale().x, 0.95f);
    EXPECT_LT(Cell(list_, 3)->GetNode()->LocalScale().x, 0.95f);
    EXPECT_FLOAT_EQ(Cell(list_, 0)->GetNode()->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Cell(list_, 2)->GetNode()->LocalScale().x, 1);

    StepFrames(11);  // 0.35 s: the rows of B, D, A, C stand at slots 0, 1, 2, 3
    ExpectNear(Row(list_, 1)->Position(), slots[0], "B");
    ExpectNear(Row(list_, 3)->Position(), slots[1], "D");
    ExpectNear(Row(list_, 0)->Position(), slots[2], "A");
    ExpectNear(Row(list_, 2)->Position(), slots[3], "C");
    // The rows have travelled but every cell still holds its old text. The reload that follows
    // binds cell 0 to order 2 and sends its row home, which is just where row B already stands, so
    // the picture does not jump.
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(actions_, 0);
    EXPECT_TRUE(DragOff(list_));

    StepSeconds(0.2);
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"2", "4", "1", "3"}));
    for (int k = 0; k < 4; ++k) {
        ExpectNear(Row(list_, k)->LocalPosition(), {}, "row " + std::to_string(k), 1e-4f);
        EXPECT_FLOAT_EQ(Cell(list_, k)->GetNode()->LocalScale().x, 1);
        EXPECT_EQ(Cell(list_, k)->DataIndex, k);
    }
    // The action and the drag come back only after the reload, so a callback may rely on cells and
    // data agreeing.
    EXPECT_EQ(actions_, 1);
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, SortWithNothingCompletedOnlyReloadsAfterTheWait) {
    Build({Order(1, false), Order(2, false), Order(3, false)});
    // Serves as a marker: while the 7 survives no reload has run, and its turning to 0 shows that
    // one has.
    list_->itemDataList.front()->Set_itemIndex(7);  // a reload renumbers
    list_->SortOrders(0, done_);
    // 21 frames are 0.35 s: the wait is kept even though there is nothing to animate.
    StepFrames(21);
    for (int k = 0; k < 3; ++k) ExpectNear(Row(list_, k)->LocalPosition(), {}, "still", 1e-4f);
    EXPECT_EQ(list_->itemDataList.front()->_itemIndex(), 7);
    StepSeconds(0.1);
    EXPECT_EQ(list_->itemDataList.front()->_itemIndex(), 0);
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(actions_, 1);
}

TEST_F(ListEditTest, SortWithFewerItemsThanCellsLeavesTheSpareCellsAlone) {
    Build({Order(1, false), Order(2, false), Order(3, false), Order(4, false)});
    // The second build keeps the pool of four; cells 2 and 3 have no data any more and go on
    // showing 3 and 4.
    list_->BuildContent(template_, {Order(5, false), Order(6, true)});
    list_->SortOrders(0, nullptr);  // no action: fine too
    StepSeconds(0.5);
    EXPECT_EQ(Ids(list_), (std::vector<int>{6, 5}));
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"6", "5", "3", "4"}));
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, BulkRemovalFliesRowsOutAndPacksTheSurvivorsAtTheEnd) {
    // [A, B, C, D] without positions 0 and 2: A and C fly out, D stays, B
    // moves down one slot.
    Build(Items(4, 1));
    list_->BulkRemoveItem({0, 2}, done_);
    // The data shrinks at once, while the cells go on showing all four rows until an insert or
    // reload binds them again. Positions count from before the removal, so 0 and 2 take out ids 1
    // and 3.
    EXPECT_TRUE(DragOff(list_));
    EXPECT_EQ(Ids(list_), (std::vector<int>{2, 4}));
    EXPECT_EQ(list_->itemDataList[0]->_itemIndex(), 1);  // no reload
    EXPECT_EQ(list_->itemDataList[1]->_itemIndex(), 3);

    StepFrames(12);  // the survivors' move has begun: B's row pulses
    EXPECT_LT(Row(list_, 1)->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(Row(list_, 3)->LocalScale().x, 1);
    EXPECT_TRUE(DragOff(list_));
    EXPECT_EQ(actions_, 0);

    StepSeconds(1);
    // The number of surviving rows, which a following BulkInsertItem uses to decide how many rows
    // stay in place.
    EXPECT_EQ(list_->_moveCount, 2);
    // Rows that fly out stop 720 to the left, as far as the screen set in SetUp is wide.
    ExpectNear(Row(list_, 0)->LocalPosition(), {-720, 0, 0}, "A out");
    ExpectNear(Row(list_, 2)->LocalPosition(), {-720, 0, 0}, "C out");
    // Two survivors in four slots take the last two, so B's row leaves its own cell and stands
    // over cell 2, while D is already where it belongs.
    ExpectNear(Row(list_, 1)->Position(), CellWorld(2), "B to slot 2");
    ExpectNear(Row(list_, 3)->LocalPosition(), {}, "D stays");
    // No cell has been bound again: cell 1 still holds B although B is now row 0 of the data.
    // Until the next bind a pool index must not be used as a data index.
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(actions_, 1);
    EXPECT_TRUE(DragOnAlongAxis(list_));

    // The board then fills the freed slots at the top.
    list_->BulkInsertItem(0, Items(2, 20), done_);  // [X=20, Y=21]
    EXPECT_TRUE(DragOff(list_));
    // New items end up reversed: [20, 21] arrives as 21, 20, as if each were inserted at the same
    // position in turn.
    EXPECT_EQ(Ids(list_), (std::vector<int>{21, 20, 2, 4}));
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"21", "20", "2", "4"}));
    ExpectNear(Row(list_, 0)->LocalPosition(), {-720, 0, 0}, "Y waits at the left");
    // B is now bound to cell 2 with its row at home, the spot where the removal had left it, so
    // the change of cells cannot be seen.
    ExpectNear(Row(list_, 2)->LocalPosition(), {}, "B in place");
    ExpectNear(Row(list_, 3)->LocalPosition(), {}, "D in place");
    StepSeconds(1);
    for (int k = 0; k < 4; ++k)
        ExpectNear(Row(list_, k)->LocalPosition(), {}, "row " + std::to_string(k), 1e-3f);
    EXPECT_EQ(actions_, 2);
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, BulkInsertOutsideTheRemovalsSlotsLeavesTheOtherRowsOutOfSight) {
    Build(Items(4, 1));
    list_->BulkInsertItem(0, Items(1, 30), done_);  // _moveCount 0: no survivors kept
    StepSeconds(1);
    // The data holds five rows but the pool still has four cells, so id 4 has none.
    EXPECT_EQ(Ids(list_), (std::vector<int>{30, 1, 2, 3, 4}));
    ExpectNear(Row(list_, 0)->LocalPosition(), {}, "slid in", 1e-3f);
    // Unlike the insert after a removal, where two survivors were counted, nothing keeps these
    // rows at home here, and they remain a screen width to the left when the action runs.
    for (int k = 1; k < 4; ++k)
        ExpectNear(Row(list_, k)->LocalPosition(), {-720, 0, 0}, "row " + std::to_string(k));
    EXPECT_EQ(actions_, 1);
}

TEST_F(ListEditTest, BulkInsertByPushingDownMakesRoomThenSlidesTheNewRowsIn) {
    Build(Items(4, 1));
    list_->BulkInsertItemForDirect(1, Items(2, 20), done_);  // [X=20, Y=21] at 1
    EXPECT_TRUE(DragOff(list_));
    // Unlike BulkInsertItem, the data waits until the push is over, so code that reads
    // itemDataList right after the call sees the old rows.
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 3, 4}));  // not yet

    StepFrames(21);  // rows from position 1 on pushed down two slots
    ExpectNear(Row(list_, 0)->LocalPosition(), {}, "A stays");
    for (int k = 1; k < 4; ++k)
        ExpectNear(Row(list_, k)->LocalPosition(), {0, -240, 0}, "pushed " + std::to_string(k));

    StepFrames(1);
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 21, 20, 2, 3, 4}));
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"1", "21", "20", "2"}));
    // B was pushed 240 down from slot 1, which is slot 3. Bound to cell 3 with its row at home it
    // has not moved on screen; C and D have gone past the pool's four cells.
    ExpectNear(Row(list_, 3)->LocalPosition(), {}, "B back in its cell");
    EXPECT_LT(Row(list_, 1)->LocalPosition().x, -300);  // sliding in from the left
    EXPECT_EQ(actions_, 0);

    StepSeconds(1);
    for (int k = 0; k < 4; ++k)
        ExpectNear(Row(list_, k)->LocalPosition(), {}, "row " + std::to_string(k), 1e-3f);
    EXPECT_EQ(actions_, 1);
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, SingleInsertPushesTheRowsDownAndSlidesTheNewOneInFromTheRight) {
    Build(Items(4, 1));
    list_->InsertItem(1, std::make_shared<LevelsItemData>(9), done_);
    EXPECT_TRUE(DragOff(list_));

    StepFrames(20);  // 0.33 s: the push is done, the data not yet changed
    for (int k = 1; k < 4; ++k)
        ExpectNear(Row(list_, k)->LocalPosition(), {0, -120, 0}, "pushed " + std::to_string(k));
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 3, 4}));

    StepFrames(2);
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 9, 2, 3, 4}));
    EXPECT_EQ(Shown(list_), (std::vector<std::string>{"1", "9", "2", "3"}));
    // The same handover as in the bulk insert, over one slot: B, pushed 120 down from cell 1, now
    // belongs to cell 2 at zero.
    ExpectNear(Row(list_, 2)->LocalPosition(), {}, "B in place");
    ExpectNear(Row(list_, 3)->LocalPosition(), {}, "C in place");
    EXPECT_GT(Row(list_, 1)->LocalPosition().x, 300);  // sliding in from the right
    EXPECT_TRUE(DragOff(list_));
    EXPECT_EQ(actions_, 0);

    StepSeconds(0.4);
    ExpectNear(Row(list_, 1)->LocalPosition(), {}, "slid in", 1e-3f);
    EXPECT_EQ(actions_, 1);
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, BadPositionsAreClampedOrDroppedWithALogLine) {
    Build(Items(4, 1));
    // 9 and -1 are dropped, and the repeated 2 removes one row only; taken literally, the second 2
    // would also remove id 4.
    list_->BulkRemoveItem({9, 2, -1, 2}, done_);
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(log_.Contains("删除位置超出范围"));
    StepSeconds(1);
    // Three survivors of four: the dropped and repeated positions do not count as removals.
    EXPECT_EQ(list_->_moveCount, 3);

    list_->BulkInsertItem(99, Items(1, 50), done_);
    // 99 is clamped to the end of the three remaining rows, so the item is appended, not lost.
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 4, 50}));
    EXPECT_TRUE(log_.Contains("插入位置 99 超出范围"));
    StepSeconds(1);
    EXPECT_EQ(actions_, 2);
    EXPECT_TRUE(DragOnAlongAxis(list_));
}

TEST_F(ListEditTest, AnInactiveListRunsNoEditAndStaysDraggable) {
    Build(Items(4, 1));
    list_->GetNode()->SetActive(false);
    list_->SortOrders(0, done_);
    list_->InsertItem(0, std::make_shared<LevelsItemData>(9), done_);
    EXPECT_EQ(Ids(list_), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(log_.Count("未激活"), 2u);
    // The refusal comes before the drag is locked or the data touched; otherwise the list would
    // stay frozen, since no animation would run to unlock it. The caller's action is not called
    // either.
    EXPECT_TRUE(DragOnAlongAxis(list_));
    EXPECT_EQ(actions_, 0);
}

// ---- sound ---------------------------------------------------------------------------

// The same list with the game's sound: the root's three sources and a
// content folder holding the order flash.
class ListSoundTest : public ListFixture<qvtest::ContentTest> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        Put("audio/Audio_OrderFlash.wav", qvtest::Wav(0.2));
        // The catalog is built after the clip is written, so that it can list it.
        qvtest::BuildCatalog(root_);
        ASSERT_TRUE(Ready());
        Node* root = Node::Create("GameConfig");
        // The sources are added before the root is registered, so the manager is given a complete
        // root.
        for (int i = 0; i < 3; ++i) root->AddComponent<AudioSource>();
        AudioSourceManager::RegisterGameRoot(root);
        // Loaded before the edit, so that each play is heard when it is asked for.
        auto h = AudioSourceManager::Instance()->factory.GetSingleResources("Audio_OrderFlash");
        ASSERT_TRUE(h);
        // Stepping until the load is done keeps loading time out of the frame numbers measured
        // below.
        ASSERT_TRUE(StepUntilDone(*h));
    }
    void TearDown() override {
        // The root is unregistered while the scene still stands, so the manager is not left
        // pointing at a node from a finished test.
        AudioSourceManager::RegisterGameRoot(nullptr);
        ListFixture::TearDown();
    }
    size_t Flashes() {
        size_t n = 0;
        // Counts every play of the clip since recording began, each match adding 1; a test has to
        // subtract its own starting count.
        for (const auto& e : AudioSystem::Get().Recorder()->Entries())
            n += e.kind == SilentAudioBackend::Entry::Kind::Play && e.clip == "Audio_OrderFlash";
        return n;
    }
};

TEST_F(ListSoundTest, EachRowSlidInPlaysTheFlashOnceARowWaitApart) {
    ScrollViewResue* list = MakeList({.view = 500, .pool = 4});
    list->BuildContent(template_, Items(4, 1));
    const size_t before = Flashes();
    list->BulkInsertItem(0, Items(3, 20));
    // The frame of each new flash: rows are 0.0214 s apart, frames 1/60 s.
    std::vector<int64_t> frames;
    // Counting before stepping makes f the number of frames already run when a flash is first
    // seen. Two flashes in one frame get the same number and fail the strict comparisons below.
    for (int f = 0; f < 40; ++f) {
        size_t now = Flashes() - before;
        while (frames.size() < now) frames.push_back(f);
        StepFrames(1);
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_LT(frames[0], frames[1]);
    EXPECT_LT(frames[1], frames[2]);
    // A wait of 0.0214 s is about 1.3 frames, so it ends on the second frame at the latest; two
    // waits take some four frames, and the limit of six leaves a little slack.
    EXPECT_LE(frames[2] - frames[0], 6);
}

}  // namespace
