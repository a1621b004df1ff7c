#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "foundation/scroll/IScrollViewItemDataBase.h"
#include "foundation/scroll/ScrollViewItemBase.h"

struct ScrollAxis;

// A list of cells of one fixed size on top of the engine's scroll area, on
// the same node. Cells come from a pool built from one template; each shows
// the data item at its DataIndex. The scroll handlers (OnScrolled,
// ReuseItems) lay out missing cells and move cells that left the visible
// area to the other end of the list, rebinding them.
//
// The animated edits (SortOrders and the inserts and removal) assume the
// order board's use: direction Vertical_Start_Up and one pool cell per
// position, so that pool cell k shows data position k and is the content's
// k-th child. They move only each cell's first child (its visual content)
// and switch dragging off while they run.
//
// Edges are distances from the start of the content along the growth
// direction (see the edge properties below).
class ScrollViewResue : public engine::Behaviour {
public:
    using DataPtr = std::shared_ptr<IScrollViewItemDataBase>;
    using DataList = std::vector<DataPtr>;
    using Action = std::function<void()>;

    // Choreography timings, in seconds.
    static constexpr float kLongWait = 0.36f;
    static constexpr float kRowWait = 0.0214f;
    static constexpr float kMoveSeconds = 0.35f;
    static constexpr float kInsertSeconds = 0.3f;
    static constexpr float kPulseScale = 0.9f;
    static constexpr float kPulseHalf = 0.175f;
    static constexpr float kToTopSeconds = 0.5f;

    static void Describe(engine::Fields<ScrollViewResue>& f);

    // Caches the own rect and the scroll area, anchors the content for the
    // direction and clears the scroll area's run-time listeners.
    void OnCreate() override;

    // Content anchors and pivot for the direction, anchored position and
    // size delta (0, 0).
    void ScrollInit();
    // Removes every run-time listener of the scroll area's value-changed
    // event and adds none; the scroll handlers are bound by the window.
    void AddActionForOnValueChanged();
    void RemoveActionForOnValueChanged() {}
    // The content's left and right offsets become 0.
    void RestContent();
    // true: dragging along the list's own axis only; false: no dragging.
    void EnableScrollViewDrag(bool enable);

    // Takes `go` as the cell template and a copy of `dataList`, and reloads.
    void BuildContent(engine::Node* go, const DataList& dataList);
    // Renumbers the data, sizes the content and lays the cells out again
    // from the first position. The scroll position stays.
    void ReloadData();
    // One more pool cell, unparented and unbound until the next reload.
    void BuildOneScrollViewItem();

    // Scroll handlers for the scroll area's value-changed event.
    void OnScrolled(engine::Vec2 pos);
    // `scrollVector`'s sign along the list's axis tells the way the list
    // moved, in the scroll area's normalized sense (y up, x right).
    void ReuseItems(engine::Vec2 scrollVector);

    // Tweens the normalized position to (1, 1), then calls `_action`.
    void ControlScrollToTop(Action _action = {});

    // ---- animated edits -------------------------------------------------------
    // Completed orders to the front, each group keeping its order.
    // `_insertIndex` is not used.
    void SortOrders(int _insertIndex, Action _action = {});
    // After a bulk removal: the items go in at `_insertIndex` (so in reverse
    // list order) and slide in; the survivors stay in the last slots.
    void BulkInsertItem(int _insertIndex, DataList _insertItemDatas, Action _action = {});
    // Pushes the rows from `_insertIndex` down, then slides the new ones in.
    void BulkInsertItemForDirect(int _insertIndex, DataList _insertItemDatas, Action _action = {});
    // Removes the items at the given positions; the removed rows fly out and
    // the survivors close up at the end of the list (see _moveCount).
    void BulkRemoveItem(std::vector<int> _posindexs, Action _action = {});
    // One item in at `_insertIdex`, sliding in from the right.
    void InsertItem(int _insertIdex, DataPtr _istertData, Action _action = {});

    // ---- geometry ----------------------------------------------------------------
    // The template's height (vertical) or width (horizontal).
    float GetItemSize() const;
    float ActiveHeadEdge() const;
    float ActiveTailEdge() const;
    // 0 while no cell is laid out.
    float CellsHeadEdge() const;
    float CellsTailEdge() const;
    bool IsVertical() const;

    SvrollViewDirection ScrollDirection = SvrollViewDirection::Vertical_Start_Up;
    engine::Handle<engine::Node> itemObject;
    engine::Handle<engine::UiRect> rectTransform;
    engine::Handle<engine::ScrollView> scrollRect;
    engine::Vec2 scrollPosition;
    // The cells laid out since the last reload, head first.
    std::list<engine::Handle<ScrollViewItemBase>> itemsLinkedList;
    DataList itemDataList;
    // Every cell the view built, in build order.
    std::vector<engine::Handle<ScrollViewItemBase>> _scrollViewItems;
    float Spacing = 20;
    engine::Handle<engine::UiRect> contentRectTransform;
    int _poolCount = 0;
    float _initialOffset = 0;
    // Survivors of the last bulk removal, packed at the end of the list.
    int _moveCount = 0;
    engine::WaitSeconds _wait1{kLongWait};
    engine::WaitSeconds _wait2{kRowWait};
    engine::WaitEndOfFrame _endOfFrame;

private:
    void FillItems();
    // Lays a cell out after the last one, bound to `index`; false when no
    // cell could be had.
    bool CreateItem(int index);
    void UpdateItem(ScrollViewItemBase* cell, int index);
    void FlashDataIndex();
    void MoveCellFirstToLast();
    void MoveCellLastToFirst();

    // The direction's axis, chosen by ScrollInit.
    const ScrollAxis& Axis() const;
    engine::UiRect* Content() const;
    float ViewSize() const;
    ScrollViewItemBase* FirstCell() const;
    ScrollViewItemBase* LastCell() const;
    ScrollViewItemBase* PoolCell(int index) const;
    float StartEdge(ScrollViewItemBase& cell) const;
    float EndEdge(ScrollViewItemBase& cell) const;
    bool IsLinked(const ScrollViewItemBase* cell) const;
    // A cell cloned from the template under `parent`, its Init run and added
    // to the pool; null (logged) without a usable template.
    ScrollViewItemBase* BuildCell(engine::Node* parent);
    void PlaceFirst(ScrollViewItemBase& cell) const;
    void PlaceAfter(ScrollViewItemBase& cell, ScrollViewItemBase& last) const;
    void PlaceBefore(ScrollViewItemBase& cell, ScrollViewItemBase& first) const;
    void Link(ScrollViewItemBase* cell);
    void UnlinkAll();
    // Drops cells destroyed from outside from the list and the pool.
    void PruneDead();
    int ClampInsertIndex(int index) const;
    // The first child of every pool cell back at local (0, 0, 0).
    void ResetContents();
    void Run(engine::Routine routine, const char* what);

    engine::Routine SortRoutine(Action action);
    engine::Routine BulkInsertRoutine(int at, DataList items, Action action);
    engine::Routine BulkInsertForDirectRoutine(int at, DataList items, Action action);
    engine::Routine BulkRemoveRoutine(std::vector<int> positions, Action action);
    engine::Routine InsertRoutine(int at, DataPtr item, Action action);

    // Emptied list nodes, kept so that reloads and recycling allocate nothing.
    std::list<engine::Handle<ScrollViewItemBase>> spareLinks_;
    const ScrollAxis* axis_ = nullptr;
    engine::Handle<engine::Node> badTemplate_;
    bool noTemplateLogged_ = false;
    bool noCellLogged_ = false;
    bool noStepLogged_ = false;
};
