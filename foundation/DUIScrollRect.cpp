/*
 * Extends the scroll view's drag so that the main camera's touch component, if there is one, is
 * told of each drag after the view has handled it.
 */
#include "foundation/DUIScrollRect.h"

#include "foundation/MobileTouchCamera.h"
#include "foundation/TouchInputController.h"

void DUIScrollRect::OnCreate() {
    engine::Node* n = TouchInputController::MainCameraNode();
    cam = n ? n->GetComponent<engine::Camera>() : nullptr;
    mobileTouchCamera = n ? n->GetComponent<MobileTouchCamera>() : nullptr;
}

void DUIScrollRect::OnDrag(engine::PointerData& data) {
    engine::ScrollView::OnDrag(data);
    if (MobileTouchCamera* m = mobileTouchCamera.Get()) m->OnDragSceneObject();
}
