#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

// The engine's end-of-drag input under another name, so that the drag's
// event can keep the name OnDragEnd.
class HallRoomPageDragEndInput : public engine::DragEndHandler {
public:
    void OnDragEnd(engine::PointerData& data) final { OnEndDrag(data); }
    virtual void OnEndDrag(engine::PointerData& data) = 0;
};

// The drag input of the hall's page strip. The strip follows the finger
// within its bounds; at the release a swipe of at least `_percentThreshold`
// of the width turns one page, and OnDragEnd always reports the page the
// strip should snap to (the dispatcher moves it there).
class HallRoomPageDrag : public engine::Behaviour,
                         public engine::DragHandler,
                         public HallRoomPageDragEndInput,
                         public engine::DragBeginHandler {
public:
    static void Describe(engine::Fields<HallRoomPageDrag>& f);

    void OnCreate() override;
    void OnStart() override;
    // A move cut short by hiding the strip must not leave drags ignored.
    void OnDisable() override { _isDragding = false; }

    void OnDrag(engine::PointerData& data) override;
    void OnEndDrag(engine::PointerData& data) override;
    void OnDragBegin(engine::PointerData& data) override;

    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int page);
    void SetTotalPage(int count) { _totalPages = count; }

    // Moves the strip from start to end with a smooth step over `seconds`;
    // drag input is ignored meanwhile. Start it with StartRoutine.
    engine::Routine SmoothMove(engine::Vec3 start, engine::Vec3 end, float seconds);

    float _percentThreshold = 0.2f;
    int _totalPages = 1;
    int _currentPage = 1;

    engine::Callback<int> OnDragEnd;
    engine::Callback<> OnDraging;

    engine::Vec3 _panelLocation;
    float _width = 0;
    engine::Handle<engine::UiRect> _rect;
    engine::Handle<engine::UiRect> _parentRect;
    float _minWidth = 0;
    float _maxWidth = 0;
    engine::Vec2 _startDragPostion;
    bool _isDragding = false;

private:
    void TakeBounds();
    // The pointer in the parent's local space; false when it cannot be placed.
    bool ParentPoint(const engine::PointerData& data, engine::Vec2& out) const;
    bool dragBegun_ = false;  // a drag began here and has not ended
};
