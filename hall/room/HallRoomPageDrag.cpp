/*
 * Turns a horizontal drag of the page strip into a page number. OnDragBegin stores the pointer and
 * strip positions, OnDrag moves the strip by the pointer's distance, and OnEndDrag picks the page
 * and reports it through OnDragEnd without moving the strip there. SmoothMove glides the strip
 * between two given positions, and drag events are ignored while it runs.
 */
#include "hall/room/HallRoomPageDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/UiGeometry.h"

void HallRoomPageDrag::Describe(engine::Fields<HallRoomPageDrag>& f) {
    f.Field("_percentThreshold", &HallRoomPageDrag::_percentThreshold);
    f.Field("_totalPages", &HallRoomPageDrag::_totalPages);
    f.Field("_currentPage", &HallRoomPageDrag::_currentPage);
}

void HallRoomPageDrag::OnCreate() {
    _rect = GetNode()->GetComponent<engine::UiRect>();
    _parentRect = _rect ? _rect->ParentRect() : nullptr;
}

void HallRoomPageDrag::OnStart() {
    _width = _parentRect ? _parentRect->Size().x : 0;
    if (_rect) _panelLocation = _rect->AnchoredPosition3D();
    TakeBounds();
}

// The strip moves left to reveal later pages: with a width of 1000 and 3 pages, x may run from
// -2000 to 0.
void HallRoomPageDrag::TakeBounds() {
    // The page count changes with the theater switch after start, so the
    // bounds are taken again at every drag.
    _minWidth = -(_width * static_cast<float>(_totalPages - 1));
    _maxWidth = 0;
}

void HallRoomPageDrag::SetCurrentPage(int page) {
    _currentPage = page;
    if (_rect) _panelLocation = _rect->AnchoredPosition3D();
}

// Measures in the parent's space, since the strip's own space moves along with the drag.
bool HallRoomPageDrag::ParentPoint(const engine::PointerData& data, engine::Vec2& out) const {
    if (!_parentRect) return false;
    const engine::Camera* camera = data.PressCamera();
    return engine::ScreenPointToLocalInRect(*_parentRect, data.position, camera, out);
}

void HallRoomPageDrag::OnDragBegin(engine::PointerData& data) {
    if (_isDragding) return;
    engine::Vec2 p;
    if (!ParentPoint(data, p)) return;
    dragBegun_ = true;
    _startDragPostion = p;
    if (_rect) _panelLocation = _rect->AnchoredPosition3D();
    TakeBounds();
}

void HallRoomPageDrag::OnDrag(engine::PointerData& data) {
    if (_isDragding || !dragBegun_) return;
    engine::Vec2 q;
    if (!_rect || !ParentPoint(data, q)) return;
    // Starts from the stored position and adds the whole distance each time, so clamped or skipped
    // moves do not add up to an error.
    engine::Vec3 pos = _panelLocation;
    pos.x += q.x - _startDragPostion.x;
    if (pos.x < _minWidth)
        pos = {_minWidth, 0, 0};
    else if (pos.x > _maxWidth)
        pos = {_maxWidth, 0, 0};
    _rect->SetAnchoredPosition3D(pos);
    OnDraging.Invoke();
}

void HallRoomPageDrag::OnEndDrag(engine::PointerData& data) {
    if (_isDragding || !dragBegun_) return;
    dragBegun_ = false;
    engine::Vec2 q;
    float a = 0;
    // The drag as a share of the page width, positive to the left: from x 600 to 300 at width 1000
    // gives 0.3. With no width or no valid point it stays 0.
    if (_width > 0 && ParentPoint(data, q)) a = (_startDragPostion.x - q.x) / _width;
    if (std::fabs(a) >= _percentThreshold) {
        if (a > 0 && _currentPage < _totalPages)
            ++_currentPage;
        else if (a < 0 && _currentPage > 1)
            --_currentPage;
    }
    // Fires even if the page is unchanged, because the strip may still stand away from its page.
    OnDragEnd.Invoke(_currentPage);
}

engine::Routine HallRoomPageDrag::SmoothMove(engine::Vec3 start, engine::Vec3 end, float seconds) {
    _isDragding = true;
    float t = 0;
    do {
        t += engine::Engine::Get().TimeData().deltaTime / std::max(seconds, 1e-6f);
        // Clamping makes the last step land exactly on `end` when t passes 1. The curve below is
        // slow at both ends: 0.25 becomes about 0.16, and 0.5 stays 0.5. The lower bound on
        // `seconds` above avoids a division by zero.
        const float s = engine::Clamp01(t);
        if (_rect)
            _rect->SetAnchoredPosition3D(engine::Vec3::Lerp(start, end, s * s * (3 - 2 * s)));
        co_await engine::WaitFrame{};
    } while (t <= 1);
    _isDragding = false;
}

QV_COMPONENT(HallRoomPageDrag);
