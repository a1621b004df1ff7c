/*
 * Shows a long data list through a small pool of cells that are moved and rebound as the view
 * scrolls. ReloadData numbers the items, sizes the content and lays cells out from position 0;
 * FillItems adds cells at the tail, and ReuseItems carries cells from one end to the other. Layout
 * works with distances from the content's start, which ScrollAxis turns into coordinates for the
 * four directions. The animated edits run as routines with dragging locked; they shift the first
 * child of a cell, not the cell itself, and rely on pool cell k showing position k.
 */
#include "foundation/scroll/ScrollViewResue.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/audio/AudioSourceManager.h"

void ScrollViewResue::Describe(engine::Fields<ScrollViewResue>& f) {
    f.Field("ScrollDirection", &ScrollViewResue::ScrollDirection);
    f.Field("_initialOffset", &ScrollViewResue::_initialOffset);
}

// The sort puts completed orders first: the one place where this widget
// reads an order of the economy.

using engine::Log;
using engine::Node;
using engine::UiRect;
using engine::Vec2;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

bool IsCompletedOrder(const ScrollViewResue::DataPtr& d) {
    return d && d->IsCompleted();
}

// The row inside a cell. The edits move this child, so the cell's own edges stay valid for the
// layout and a local position of 0 brings the row home.
Node* FirstChildOf(Node* n) {
    return n && n->ChildCount() > 0 ? n->GetChild(0) : nullptr;
}

Node* FirstChildOf(ScrollViewItemBase* cell) {
    return cell ? FirstChildOf(cell->GetNode()) : nullptr;
}

void SetLocal(Node* n, Vec3 p) {
    if (n) n->SetLocalPosition(p);
}

// Down to 0.9 and back, 0.175 s each way.
void Pulse(Node* n) {
    if (!n) return;
    tween::NewSequence()
        .Append(tween::ScaleTo(n, ScrollViewResue::kPulseScale, ScrollViewResue::kPulseHalf))
        .Append(tween::ScaleTo(n, 1.0f, ScrollViewResue::kPulseHalf))
        .SetTarget(n);
}

float ScreenWidth() {
    return static_cast<float>(engine::Screen::Width());
}

void PlayOrderFlash() {
    AudioSourceManager::Instance()->PlayAudioOrderFlash();
}

}  // namespace

// What a direction means on the rects, so each operation is written once for
// all four: the coordinate the list runs along, and whether distances from the
// content's start grow with it (+1: bottom-up or left to right) or against it.
struct ScrollAxis {
    bool vertical;
    float sign;
    Vec2 anchorMin, anchorMax, pivot;  // the content hangs from the start edge

    float Along(Vec2 v) const { return vertical ? v.y : v.x; }
    UiRect::Axis RectAxis() const {
        return vertical ? UiRect::Axis::Vertical : UiRect::Axis::Horizontal;
    }
    // A cell's edges as coordinates: the one facing the content's start and
    // the one facing away from it.
    float Near(ScrollViewItemBase& c) const {
        // For Vertical_Start_Up (sign -1) the near edge is the top and the far edge the bottom;
        // for Vertical_Start_Bottom (sign +1) it is the other way round.
        return vertical ? (sign > 0 ? c.Bottom() : c.Top()) : (sign > 0 ? c.Left() : c.Right());
    }
    float Far(ScrollViewItemBase& c) const {
        return vertical ? (sign > 0 ? c.Top() : c.Bottom()) : (sign > 0 ? c.Right() : c.Left());
    }
    void SetNear(ScrollViewItemBase& c, float v) const {
        if (vertical)
            sign > 0 ? c.SetBottom(v) : c.SetTop(v);
        else
            sign > 0 ? c.SetLeft(v) : c.SetRight(v);
    }
    void SetFar(ScrollViewItemBase& c, float v) const {
        if (vertical)
            sign > 0 ? c.SetTop(v) : c.SetBottom(v);
        else
            sign > 0 ? c.SetRight(v) : c.SetLeft(v);
    }
};

namespace {

// Indexed by SvrollViewDirection.
constexpr ScrollAxis kAxes[4] = {
    {true, -1, {0, 1}, {1, 1}, {0, 1}},   // Vertical_Start_Up
    {true, +1, {0, 0}, {1, 0}, {0, 0}},   // Vertical_Start_Bottom
    {false, +1, {0, 0}, {0, 1}, {0, 0}},  // Horizontal_Starty_Left
    {false, -1, {1, 0}, {1, 1}, {1, 1}},  // Horizontal_Start_Right
};

}  // namespace

// ---- set-up --------------------------------------------------------------------

void ScrollViewResue::OnCreate() {
    // The handles are bound first because ScrollInit reaches the content through them.
    rectTransform = GetNode()->GetComponent<UiRect>();
    scrollRect = GetNode()->GetComponent<engine::ScrollView>();
    if (engine::ScrollView* s = scrollRect.Get())
        contentRectTransform = s->Content();
    else
        Log::Error("ScrollViewResue: \"" + GetNode()->Name() + "\" 上没有滚动区域");
    ScrollInit();
    AddActionForOnValueChanged();
}

void ScrollViewResue::ScrollInit() {
    int d = static_cast<int>(ScrollDirection);
    // The direction is authored as an int, so other values can arrive here; unchecked, they would
    // index outside kAxes.
    if (d < 0 || d > 3) {
        Log::Warning("ScrollViewResue: 未知的滚动方向 " + std::to_string(d) +
                     "，按 Vertical_Start_Up 处理");
        ScrollDirection = SvrollViewDirection::Vertical_Start_Up;
        d = 0;
    }
    axis_ = &kAxes[d];
    UiRect* c = Content();
    if (!c) return;
    // The anchors stretch the content across the list's direction and pin it to the start edge.
    // With the pivot on that same edge, an anchored position of 0 means not scrolled, and a later
    // change of length grows away from the start.
    c->SetAnchors(axis_->anchorMin, axis_->anchorMax);
    c->SetPivot(axis_->pivot);
    c->SetAnchoredPosition({0, 0});
    c->SetSizeDelta({0, 0});
}

void ScrollViewResue::AddActionForOnValueChanged() {
    if (engine::ScrollView* s = scrollRect.Get()) s->ValueChanged().RemoveAll();
}

void ScrollViewResue::RestContent() {
    UiRect* c = Content();
    if (!c) return;
    // Takes back the horizontal offsets and keeps the vertical ones.
    c->SetOffsetMin({0, c->OffsetMin().y});
    c->SetOffsetMax({0, c->OffsetMax().y});
}

void ScrollViewResue::EnableScrollViewDrag(bool enable) {
    engine::ScrollView* s = scrollRect.Get();
    if (!s) return;
    // Only the list's own axis is switched on; disabling switches both off.
    s->SetHorizontal(enable && !IsVertical());
    s->SetVertical(enable && IsVertical());
}

void ScrollViewResue::BuildContent(Node* go, const DataList& dataList) {
    itemObject = go;
    // The list is copied but its items are shared with the caller, so FlashDataIndex writes
    // positions into the caller's objects.
    itemDataList = dataList;
    ReloadData();
}

void ScrollViewResue::BuildOneScrollViewItem() {
    // The cell enters the pool without a parent and unlinked; CreateItem puts it under the content
    // when it lays it out. This can supply cells to a list whose `_poolCount` is 0.
    BuildCell(nullptr);
}

void ScrollViewResue::ControlScrollToTop(Action _action) {
    engine::ScrollView* s = scrollRect.Get();
    if (!s) {
        // Nothing to animate, but the caller still gets its action, at once.
        if (_action) _action();
        return;
    }
    engine::Tween t = tween::To(
                          s, [](engine::ScrollView& v) { return v.NormalizedPosition(); },
                          [](engine::ScrollView& v, Vec2 p) { v.SetNormalizedPosition(p); },
                          Vec2{1, 1}, kToTopSeconds)
                          .SetEase(engine::Ease::InBack);
    if (_action) t.OnComplete(std::move(_action));
}

// ---- geometry ------------------------------------------------------------------

const ScrollAxis& ScrollViewResue::Axis() const {
    // Before the set-up: the default direction.
    return axis_ ? *axis_ : kAxes[0];
}

bool ScrollViewResue::IsVertical() const {
    return Axis().vertical;
}

UiRect* ScrollViewResue::Content() const {
    if (UiRect* c = contentRectTransform.Get()) return c;
    engine::ScrollView* s = scrollRect.Get();
    return s ? s->Content() : nullptr;
}

float ScrollViewResue::ViewSize() const {
    UiRect* r = rectTransform.Get();
    if (!r) r = GetNode()->GetComponent<UiRect>();
    if (!r) return 0;
    return Axis().Along(r->Size());
}

float ScrollViewResue::GetItemSize() const {
    UiRect* r = nullptr;
    if (Node* t = itemObject.Get()) r = t->GetComponent<UiRect>();
    // A template destroyed after the cells were built: they share its size.
    if (!r && !_scrollViewItems.empty())
        if (ScrollViewItemBase* c = _scrollViewItems.front().Get()) r = c->rectTransform.Get();
    if (!r) return 0;
    return Axis().Along(r->Size());
}

ScrollViewItemBase* ScrollViewResue::FirstCell() const {
    return itemsLinkedList.empty() ? nullptr : itemsLinkedList.front().Get();
}

ScrollViewItemBase* ScrollViewResue::LastCell() const {
    return itemsLinkedList.empty() ? nullptr : itemsLinkedList.back().Get();
}

ScrollViewItemBase* ScrollViewResue::PoolCell(int index) const {
    if (index < 0 || index >= static_cast<int>(_scrollViewItems.size())) return nullptr;
    return _scrollViewItems[index].Get();
}

// A cell's leading and trailing edges as distances from the content's start.
float ScrollViewResue::StartEdge(ScrollViewItemBase& c) const {
    // The sign makes distances grow along the list in all four directions. In a Vertical_Start_Up
    // list, a cell with its top at y = -130 starts 130 from the content's start.
    return Axis().sign * Axis().Near(c);
}

float ScrollViewResue::EndEdge(ScrollViewItemBase& c) const {
    return Axis().sign * Axis().Far(c);
}

float ScrollViewResue::CellsHeadEdge() const {
    ScrollViewItemBase* c = FirstCell();
    // 0 can mean no cells or a first cell right at the start, so FillItems and ReuseItems test the
    // list for emptiness separately.
    return c ? StartEdge(*c) : 0;
}

float ScrollViewResue::CellsTailEdge() const {
    ScrollViewItemBase* c = LastCell();
    return c ? EndEdge(*c) : 0;
}

// The content moves against the list: scrolled on by d, its start sits d
// before the view's.
float ScrollViewResue::ActiveHeadEdge() const {
    UiRect* content = Content();
    Vec2 p = content ? content->AnchoredPosition() : Vec2{};
    // A Vertical_Start_Up list scrolled on by 150 has its content at y = 150, and -(-1) * 150
    // gives a head edge of 150.
    return -Axis().sign * Axis().Along(p);
}

float ScrollViewResue::ActiveTailEdge() const {
    return ActiveHeadEdge() + ViewSize();
}

void ScrollViewResue::PlaceFirst(ScrollViewItemBase& cell) const {
    Axis().SetNear(cell, Axis().sign * _initialOffset);
}

void ScrollViewResue::PlaceAfter(ScrollViewItemBase& cell, ScrollViewItemBase& last) const {
    // With size 100, Spacing 10 and `_initialOffset` 20 in a Vertical_Start_Up list, the first
    // cell spans -20 to -120, so the next top goes to -130.
    Axis().SetNear(cell, Axis().Far(last) + Axis().sign * Spacing);
}

void ScrollViewResue::PlaceBefore(ScrollViewItemBase& cell, ScrollViewItemBase& first) const {
    Axis().SetFar(cell, Axis().Near(first) - Axis().sign * Spacing);
}

// ---- the linked cells and the pool ---------------------------------------------

void ScrollViewResue::Link(ScrollViewItemBase* cell) {
    if (spareLinks_.empty()) {
        itemsLinkedList.push_back(cell);
        return;
    }
    // List nodes are recycled: UnlinkAll parks them in `spareLinks_` with outdated handles, and
    // the handle is overwritten here before the node is spliced back. Relinking after a reload
    // thus allocates nothing while spares last.
    spareLinks_.front() = cell;
    itemsLinkedList.splice(itemsLinkedList.end(), spareLinks_, spareLinks_.begin());
}

void ScrollViewResue::UnlinkAll() {
    spareLinks_.splice(spareLinks_.end(), itemsLinkedList);
}

bool ScrollViewResue::IsLinked(const ScrollViewItemBase* cell) const {
    for (const auto& h : itemsLinkedList)
        if (h.Get() == cell) return true;
    return false;
}

void ScrollViewResue::PruneDead() {
    // Erasing from the pool moves the later cells down, so pool indexes taken before this call may
    // no longer hold.
    auto dead = [](const engine::Handle<ScrollViewItemBase>& h) { return !h.IsAlive(); };
    if (std::any_of(itemsLinkedList.begin(), itemsLinkedList.end(), dead))
        itemsLinkedList.remove_if(dead);
    if (std::any_of(_scrollViewItems.begin(), _scrollViewItems.end(), dead))
        std::erase_if(_scrollViewItems, dead);
}

ScrollViewItemBase* ScrollViewResue::BuildCell(Node* parent) {
    Node* tpl = itemObject.Get();
    if (!tpl) {
        if (!noTemplateLogged_) {
            Log::Error("ScrollViewResue: \"" + GetNode()->Name() +
                       "\" 没有单元格模板，无法创建单元格");
            noTemplateLogged_ = true;
        }
        return nullptr;
    }
    // Compared by node, so assigning a different template makes the list try again.
    if (badTemplate_ == tpl) return nullptr;
    Node* n = engine::SceneFile::Clone(tpl, parent);
    ScrollViewItemBase* cell = n ? n->GetComponent<ScrollViewItemBase>() : nullptr;
    if (!cell) {
        // Remembered, so that scrolling does not clone and discard it every frame.
        Log::Error("ScrollViewResue: 单元格模板 \"" + tpl->Name() + "\" 上没有单元格组件");
        badTemplate_ = tpl;
        if (n) engine::DestroyImmediate(n);
        return nullptr;
    }
    // Init comes before the first UpdateItem, so a cell can look up its children here and use them
    // once data arrives, as LevleItem does.
    cell->Init();
    _scrollViewItems.push_back(cell);
    return cell;
}

// ---- layout --------------------------------------------------------------------

void ScrollViewResue::FlashDataIndex() {
    // Positions are refreshed only here. SortRoutine and BulkRemoveRoutine change the data first
    // and then read these numbers as the former positions.
    for (size_t i = 0; i < itemDataList.size(); ++i)
        if (itemDataList[i]) itemDataList[i]->Set_itemIndex(static_cast<int>(i));
}

void ScrollViewResue::ReloadData() {
    PruneDead();
    FlashDataIndex();
    UiRect* content = Content();
    if (!content) {
        Log::Error("ScrollViewResue: \"" + GetNode()->Name() +
                   "\" 的滚动区域没有内容节点，无法布局");
        return;
    }
    const int n = static_cast<int>(itemDataList.size());
    float length = 0;
    if (n > 0) {
        const float size = GetItemSize();
        // Three items of size 100 with Spacing 10 and an initial offset of 20 give 300 + 20 + 20 =
        // 340, which is where the third cell ends.
        length =
            static_cast<float>(n) * size + _initialOffset + static_cast<float>(n - 1) * Spacing;
    }
    const float view = ViewSize();
    if (length <= view) length = view;
    content->SetSize(Axis().RectAxis(), length);
    // Only the links go; the cells stay in the pool and under the content. FillItems then finds an
    // empty list and starts again from position 0.
    UnlinkAll();
    FillItems();
}

void ScrollViewResue::FillItems() {
    if (!Content()) return;
    PruneDead();
    if (_poolCount < 1) {
        // No pool size, so no source of new cells: lay out what the pool
        // already holds while the view needs it, and stop when it runs out.
        while (itemsLinkedList.empty() || ActiveTailEdge() >= CellsTailEdge() + Spacing) {
            // The position rises by one per pass, so the loop ends at the latest when it runs past
            // the pool, even if the cells have no size.
            ScrollViewItemBase* last = LastCell();
            if (CreateItem(last ? last->DataIndex + 1 : 0)) continue;
            if (!noCellLogged_) {
                Log::Warning("ScrollViewResue: \"" + GetNode()->Name() +
                             "\" 的 _poolCount 为 0，池中没有更多单元格可布置（已布置 " +
                             std::to_string(itemsLinkedList.size()) + " 个）");
                noCellLogged_ = true;
            }
            break;
        }
        return;
    }
    if (itemsLinkedList.empty()) CreateItem(0);
    if (itemsLinkedList.empty()) return;  // no cell to be had (logged)
    // Tested once, not per cell: if there is room after the last cell, the rest of the pool is
    // laid out, even beyond the view's end. In a fresh list with `_poolCount` 5, cell 0 is
    // followed by cells 1 to 4 and the fifth call finds nothing.
    if (ActiveTailEdge() >= CellsTailEdge() + Spacing) {
        Log::Info("进入刷新步骤");
        // Calls past the end of the pool lay out nothing: after a reload pool
        // cell k sits at position k.
        for (int k = 0; k < _poolCount; ++k) CreateItem(LastCell()->DataIndex + 1);
    }
}

bool ScrollViewResue::CreateItem(int index) {
    UiRect* content = Content();
    if (!content) return false;
    ScrollViewItemBase* cell = nullptr;
    // The pool is filled up to `_poolCount` first. From then on the position doubles as the pool
    // index, so a position past the pool yields no cell.
    if (static_cast<int>(_scrollViewItems.size()) < _poolCount) {
        cell = BuildCell(content->GetNode());
    } else {
        cell = PoolCell(index);
        // A cell already in the list shows another position.
        if (cell && IsLinked(cell)) cell = nullptr;
    }
    if (!cell) return false;
    UpdateItem(cell, index);
    // The parent is set first because the anchored position set below is relative to it. Link
    // comes last, since LastCell must still return the neighbour while this cell is placed.
    cell->GetNode()->SetParent(content->GetNode(), false);
    if (ScrollViewItemBase* last = LastCell())
        PlaceAfter(*cell, *last);
    else
        PlaceFirst(*cell);
    Link(cell);
    return true;
}

void ScrollViewResue::UpdateItem(ScrollViewItemBase* cell, int index) {
    // Recorded even outside the data, because the neighbours count on from it; the cell then keeps
    // its previous content.
    cell->DataIndex = index;
    if (index >= 0 && index < static_cast<int>(itemDataList.size()) && itemDataList[index])
        cell->UpdateSetDataToItem(itemDataList[index]);
}

// ---- scrolling -----------------------------------------------------------------

void ScrollViewResue::OnScrolled(Vec2 pos) {
    // Adds missing cells; moving the existing ones is left to ReuseItems.
    FillItems();
    scrollPosition = pos;
}

void ScrollViewResue::ReuseItems(Vec2 scrollVector) {
    PruneDead();
    if (itemsLinkedList.empty()) return;
    // Movement across the list is ignored. Vertical_Start_Up has sign -1, so a vector of (0, -5)
    // gives 5 below and counts as moving towards the end.
    const float c = Axis().Along(scrollVector);
    if (c == 0) return;
    // Moved towards the list's end: cells leave at the head.
    const bool headPass = Axis().sign * c > 0;
    const float size = GetItemSize();
    // Each move must shift the cell edges; with no room between positions
    // (item size plus spacing not above 0) the passes would never end.
    auto stuck = [this] {
        if (!noStepLogged_) {
            Log::Warning("ScrollViewResue: \"" + GetNode()->Name() +
                         "\" 的单元格尺寸加间距不大于 0，无法回收单元格");
            noStepLogged_ = true;
        }
    };
    if (headPass) {
        // The first cell moves once it lies wholly before the view. With size 100, Spacing 10 and
        // the view's head at 230, cells starting at 0 and 110 move (230 >= 100 and 230 >= 210),
        // and the one at 220 stays.
        while (ActiveHeadEdge() >= CellsHeadEdge() + size) {
            const float before = CellsHeadEdge();
            MoveCellFirstToLast();
            if (!(CellsHeadEdge() > before)) {
                stuck();
                break;
            }
        }
    } else {
        // The mirror case: the last cell moves once it starts at or beyond the view's end. With
        // the view ending at 300, the cells at 540, size 100 and Spacing 10, the tail drops to 430
        // and then 320, where 300 <= 220 fails and the loop stops.
        while (ActiveTailEdge() <= CellsTailEdge() - size) {
            const float before = CellsTailEdge();
            MoveCellLastToFirst();
            if (!(CellsTailEdge() < before)) {
                stuck();
                break;
            }
        }
    }
}

void ScrollViewResue::MoveCellFirstToLast() {
    ScrollViewItemBase* cell = FirstCell();
    ScrollViewItemBase* last = LastCell();
    if (!cell || !last) return;
    // There is no upper bound here; UpdateItem copes with positions past the data. With a single
    // cell, `cell` and `last` are the same and it steps past its own far edge.
    UpdateItem(cell, last->DataIndex + 1);
    PlaceAfter(*cell, *last);
    itemsLinkedList.splice(itemsLinkedList.end(), itemsLinkedList, itemsLinkedList.begin());
}

void ScrollViewResue::MoveCellLastToFirst() {
    ScrollViewItemBase* cell = LastCell();
    ScrollViewItemBase* first = FirstCell();
    if (!cell || !first) return;
    // Counts down without a lower bound: in front of position 0 the cell gets -1, which binds no
    // data.
    UpdateItem(cell, first->DataIndex - 1);
    PlaceBefore(*cell, *first);
    itemsLinkedList.splice(itemsLinkedList.begin(), itemsLinkedList,
                           std::prev(itemsLinkedList.end()));
}

// ---- animated edits ------------------------------------------------------------

int ScrollViewResue::ClampInsertIndex(int index) const {
    const int n = static_cast<int>(itemDataList.size());
    // `n` itself is valid and appends. With five items, 7 becomes 5 and -2 becomes 0.
    if (index >= 0 && index <= n) return index;
    const int clamped = std::clamp(index, 0, n);
    Log::Warning("ScrollViewResue: 插入位置 " + std::to_string(index) + " 超出范围 0.." +
                 std::to_string(n) + "，改为 " + std::to_string(clamped));
    return clamped;
}

void ScrollViewResue::ResetContents() {
    for (const auto& h : _scrollViewItems) SetLocal(FirstChildOf(h.Get()), {});
}

void ScrollViewResue::Run(engine::Routine routine, const char* what) {
    // Locked before the start, so the unlock inside the routine comes after it. A routine that
    // leaves the list alive has to unlock it on each way out.
    EnableScrollViewDrag(false);
    if (StartRoutine(std::move(routine))) return;
    // An inactive list runs no routine: leave the data alone and let the
    // player drag again rather than lock the list.
    Log::Error(std::string("ScrollViewResue: \"") + GetNode()->Name() + "\" 未激活，" + what +
               " 没有执行");
    EnableScrollViewDrag(true);
}

void ScrollViewResue::SortOrders(int _insertIndex, Action _action) {
    (void)_insertIndex;
    Run(SortRoutine(std::move(_action)), "SortOrders");
}

void ScrollViewResue::BulkInsertItem(int _insertIndex, DataList _insertItemDatas, Action _action) {
    Run(BulkInsertRoutine(ClampInsertIndex(_insertIndex), std::move(_insertItemDatas),
                          std::move(_action)),
        "BulkInsertItem");
}

void ScrollViewResue::BulkInsertItemForDirect(int _insertIndex, DataList _insertItemDatas,
                                              Action _action) {
    Run(BulkInsertForDirectRoutine(ClampInsertIndex(_insertIndex), std::move(_insertItemDatas),
                                   std::move(_action)),
        "BulkInsertItemForDirect");
}

void ScrollViewResue::BulkRemoveItem(std::vector<int> _posindexs, Action _action) {
    Run(BulkRemoveRoutine(std::move(_posindexs), std::move(_action)), "BulkRemoveItem");
}

void ScrollViewResue::InsertItem(int _insertIdex, DataPtr _istertData, Action _action) {
    // The index goes in as given; InsertRoutine clamps it before the push and again after the
    // wait.
    Run(InsertRoutine(_insertIdex, std::move(_istertData), std::move(_action)), "InsertItem");
}

engine::Routine ScrollViewResue::SortRoutine(Action action) {
    // Completed first; each group keeps its order.
    std::stable_partition(itemDataList.begin(), itemDataList.end(), IsCompletedOrder);
    // Rows still carry their positions from before the sort. With fewer data
    // items than cells, the cells past the data have nothing to move.
    const int pool = static_cast<int>(_scrollViewItems.size());
    const int count = static_cast<int>(itemDataList.size());
    // For each new position p, the row still standing in former cell q flies to cell p. If A, B, C
    // becomes C, A, B, then p = 0 has q = 2, and the row of cell 2 moves to cell 0.
    for (int p = 0; p < pool && p < count; ++p) {
        const DataPtr& d = itemDataList[p];
        if (!d) continue;
        const int q = d->_itemIndex();
        if (q == p) continue;
        ScrollViewItemBase* from = PoolCell(q);
        ScrollViewItemBase* to = PoolCell(p);
        if (!from || !to) continue;
        if (IsCompletedOrder(d)) Pulse(from->GetNode());
        if (Node* row = FirstChildOf(from))
            tween::MoveTo(row, to->GetNode()->Position(), kMoveSeconds);
    }
    co_await _wait1;
    // Rebinding and resetting belong together: the cells now show the new order themselves, so
    // their rows must return to 0 or they would appear displaced.
    ReloadData();
    ResetContents();
    // The action may destroy this list; the handle shows that before any member is touched again.
    engine::Handle<ScrollViewResue> self(this);
    if (action) action();
    if (!self) co_return;
    EnableScrollViewDrag(true);
    co_await _endOfFrame;
}

engine::Routine ScrollViewResue::BulkInsertRoutine(int at, DataList items, Action action) {
    // Each item goes in at the same position, so they end up in reverse: X, Y inserted at 1 into
    // A, B give A, Y, X, B.
    for (const DataPtr& d : items) itemDataList.insert(itemDataList.begin() + at, d);
    ReloadData();
    const float width = ScreenWidth();
    const int pool = static_cast<int>(_scrollViewItems.size());
    // Builds on what BulkRemoveRoutine left behind: with a pool of 5 and `_moveCount` 3, slots 2
    // to 4 are put back to 0 below, while slots 0 and 1 wait one screen width to the left.
    for (int k = 0; k < pool; ++k) SetLocal(FirstChildOf(PoolCell(k)), {-width, 0, 0});
    // The survivors of the last removal already stand in the last slots.
    for (int k = std::max(0, pool - _moveCount); k < pool; ++k)
        SetLocal(FirstChildOf(PoolCell(k)), {});
    const int end = at + static_cast<int>(items.size());
    for (int i = at; i < end; ++i) {
        // Positions beyond the pool have no row to slide in, yet the flash sound and the pause
        // still take place.
        if (Node* row = FirstChildOf(PoolCell(i)))
            tween::LocalMoveX(row, 0, kMoveSeconds).SetEase(engine::Ease::OutBack);
        PlayOrderFlash();
        co_await _wait2;
    }
    co_await _wait1;
    engine::Handle<ScrollViewResue> self(this);
    if (action) action();
    if (!self) co_return;
    EnableScrollViewDrag(true);
    co_await _endOfFrame;
}

engine::Routine ScrollViewResue::BulkInsertForDirectRoutine(int at, DataList items, Action action) {
    const int n = static_cast<int>(items.size());
    const float step = GetItemSize() + Spacing;
    if (UiRect* content = Content()) {
        Node* c = content->GetNode();
        for (int k = at; k < c->ChildCount(); ++k) {
            Node* row = FirstChildOf(c->GetChild(k));
            if (!row) continue;
            Pulse(row);
            // Opens a gap for the new rows: two items of size 100 with Spacing 10 push each later
            // row by -220 from where it stands.
            tween::LocalMoveY(row, -step * static_cast<float>(n), kMoveSeconds)
                .SetRelative()
                .SetEase(engine::Ease::InOutBack);
        }
    }
    co_await _wait1;
    at = ClampInsertIndex(at);  // the data may have changed meanwhile
    for (const DataPtr& d : items) itemDataList.insert(itemDataList.begin() + at, d);
    ReloadData();
    if (UiRect* content = Content()) {
        Node* c = content->GetNode();
        // After the reload these cells show the pushed rows' data in their regular places, so the
        // push is taken back. The rows of the new items are placed in the loop below.
        for (int k = at + n; k < c->ChildCount(); ++k) SetLocal(FirstChildOf(c->GetChild(k)), {});
    }
    const float width = ScreenWidth();
    for (int i = at; i < at + n; ++i) {
        if (Node* row = FirstChildOf(PoolCell(i))) {
            row->SetLocalPosition({-width, 0, 0});
            tween::LocalMoveX(row, 0, kMoveSeconds).SetEase(engine::Ease::OutBack);
        }
        PlayOrderFlash();
        co_await _wait2;
    }
    co_await _wait1;
    engine::Handle<ScrollViewResue> self(this);
    if (action) action();
    if (!self) co_return;
    EnableScrollViewDrag(true);
}

engine::Routine ScrollViewResue::BulkRemoveRoutine(std::vector<int> positions, Action action) {
    _moveCount = 0;
    // Removing from the last position to the first needs them ascending and
    // once each; positions without an item are dropped.
    std::sort(positions.begin(), positions.end());
    // {4, 1, 4} becomes {1, 4}; erasing 4 before 1 means that no erase shifts a position still to
    // come.
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    const int count = static_cast<int>(itemDataList.size());
    const auto outside = [count](int p) { return p < 0 || p >= count; };
    if (std::any_of(positions.begin(), positions.end(), outside)) {
        Log::Warning("ScrollViewResue: 删除位置超出范围 0.." + std::to_string(count - 1) +
                     "，已忽略");
        std::erase_if(positions, outside);
    }
    for (auto it = positions.rbegin(); it != positions.rend(); ++it)
        itemDataList.erase(itemDataList.begin() + *it);
    // No reload: the survivors keep their former positions, taken now in case
    // the data changes during the waits.
    std::vector<int> formers;
    // Removing positions 1 and 4 from five items leaves the formers 0, 2, 3. An empty item gives
    // -1, for which PoolCell finds no cell.
    formers.reserve(itemDataList.size());
    for (const DataPtr& d : itemDataList) formers.push_back(d ? d->_itemIndex() : -1);

    const float width = ScreenWidth();
    for (int p : positions) {
        if (Node* row = FirstChildOf(PoolCell(p)))
            tween::LocalMoveX(row, -width, kMoveSeconds).SetEase(engine::Ease::InBack);
        co_await _wait2;
    }
    // The survivors close up at the end of the list, in their order.
    const int pool = static_cast<int>(_scrollViewItems.size());
    const float step = GetItemSize() + Spacing;
    for (int r = static_cast<int>(formers.size()) - 1; r >= 0; --r) {
        const int q = formers[r];
        // The number of slots to move: the target is the last slot not yet taken, pool - 1 -
        // `_moveCount`. With a pool of 5 and formers 0, 2, 3, row 3 moves 1 to slot 4, row 2 moves
        // 1 to slot 3 and row 0 moves 2 to slot 2.
        const int g = pool - q - _moveCount - 1;
        if (g != 0) {
            if (Node* row = FirstChildOf(PoolCell(q))) {
                Pulse(row);
                tween::LocalMoveY(row, -step * static_cast<float>(g), kMoveSeconds)
                    .SetRelative()
                    .SetEase(engine::Ease::InOutBack);
            }
        }
        // Counted even when no row moves, since the slot is taken either way; BulkInsertRoutine
        // reads the total.
        ++_moveCount;
    }
    co_await _wait1;
    // Unlocked before the action runs, so an edit started by the action keeps the lock that its
    // own Run sets.
    EnableScrollViewDrag(true);
    engine::Handle<ScrollViewResue> self(this);
    if (action) action();
    if (!self) co_return;
    co_await _endOfFrame;
}

engine::Routine ScrollViewResue::InsertRoutine(int at, DataPtr item, Action action) {
    const float step = GetItemSize() + Spacing;
    at = ClampInsertIndex(at);
    if (UiRect* content = Content()) {
        Node* c = content->GetNode();
        for (int k = at; k < c->ChildCount(); ++k)
            if (Node* row = FirstChildOf(c->GetChild(k)))
                tween::LocalMoveY(row, -step, kInsertSeconds).SetRelative();
    }
    co_await _wait1;
    at = ClampInsertIndex(at);
    itemDataList.insert(itemDataList.begin() + at, std::move(item));
    ReloadData();
    if (UiRect* content = Content()) {
        Node* c = content->GetNode();
        // Undoes the push: these cells now show the rows that were above.
        for (int k = at + 1; k < c->ChildCount(); ++k)
            if (Node* row = FirstChildOf(c->GetChild(k))) {
                // Adding one step cancels the earlier push of -step. Row `at` is left out because
                // it gets a new position below.
                Vec3 p = row->LocalPosition();
                row->SetLocalPosition({p.x, p.y + step, p.z});
            }
    }
    engine::Handle<ScrollViewResue> self(this);
    // The tween may finish after this routine has ended, so the callback owns the action and holds
    // a handle rather than `this`. The handle is read after the action, which may have destroyed
    // the list.
    auto finish = [self, action = std::move(action)] {
        if (action) action();
        if (ScrollViewResue* v = self.Get()) v->EnableScrollViewDrag(true);
    };
    Node* row = FirstChildOf(PoolCell(at));
    // A position beyond the pool has no row and so no tween to wait for; without this call the
    // list would stay locked and the action would not run.
    if (!row) {
        finish();
        co_return;
    }
    row->SetLocalPosition({ScreenWidth(), 0, 0});
    tween::LocalMoveX(row, 0, kInsertSeconds).SetEase(engine::Ease::OutBack).OnComplete(finish);
}

QV_COMPONENT(ScrollViewResue);
