/*
 * Scrolls like a plain scroll view and also reports each drag event to the scene camera looked up
 * at creation.
 */
#include "foundation/touch/DUIScrollRect.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"

void DUIScrollRect::Describe(engine::Fields<DUIScrollRect>& f) {
    f.template Base<engine::ScrollView>();
}

void DUIScrollRect::OnCreate() {
    engine::Node* n = TouchInputController::MainCameraNode();
    cam = n ? n->GetComponent<engine::Camera>() : nullptr;
    mobileTouchCamera = n ? n->GetComponent<MobileTouchCamera>() : nullptr;
}

void DUIScrollRect::OnDrag(engine::PointerData& data) {
    engine::ScrollView::OnDrag(data);
    // The handle is empty where the main camera has no MobileTouchCamera; the list then simply
    // scrolls.
    if (MobileTouchCamera* m = mobileTouchCamera.Get()) m->OnDragSceneObject();
}

QV_COMPONENT(DUIScrollRect);
