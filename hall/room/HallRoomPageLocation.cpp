/*
 * Moves the strip to a page at once or by a tween; the single stored tween is killed before each
 * new placement.
 */
#include "hall/room/HallRoomPageLocation.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/ui/UiTweens.h"
#include "hall/room/HallCanvasSize.h"

void HallRoomPageLocation::OnCreate() {
    _rect = GetNode()->GetComponent<engine::UiRect>();
}

float HallRoomPageLocation::PageX(int page) {
    // On a canvas 1000 wide, page 1 gives 0 and page 3 gives -2000.
    return -HallCanvasSize::GetCavasSize().x * static_cast<float>(page - 1);
}

void HallRoomPageLocation::Location(int page) {
    move_.Kill();
    if (_rect) _rect->SetAnchoredPosition3D({PageX(page), 0, 0});
}

void HallRoomPageLocation::LocationAnimation(int page, std::function<void()> callback) {
    // Two snaps on one strip would fight over x; the later one wins.
    move_.Kill();
    move_ = engine::tween::AnchoredXTo(_rect.Get(), PageX(page), kSnapSeconds);
    // An inactive tween would never report completion, so the callback runs here instead.
    if (!move_.IsActive()) {
        if (callback) callback();
        return;
    }
    if (callback) move_.OnComplete(std::move(callback));
}

QV_COMPONENT(HallRoomPageLocation);
