/*
 * Turns clicks on the scene into clicks on level elements. OnCreate gathers the camera and touch
 * components and OnStart subscribes to the input controller; each click then goes through a
 * collider pick to RequestClickHideElement, which decides whether the element hit receives it.
 * OnDestroy ends the subscription.
 */
#include "level/TouchElementContentController.h"

#include "engine/content/ComponentTypes.h"
#include "engine/physics2d/Picking2D.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "foundation/touch/TouchInputController.h"
#include "level/ElementContent.h"

void TouchElementContentController::Describe(engine::Fields<TouchElementContentController>& f) {
    f.Field("newGuideStartLimited", &TouchElementContentController::newGuideStartLimited);
}

// Gives null when there is no main camera node or it carries no such controller, so callers must
// test the result.
TouchElementContentController* TouchElementContentController::OnMainCamera() {
    engine::Node* n = TouchInputController::MainCameraNode();
    return n ? n->GetComponent<TouchElementContentController>() : nullptr;
}

void TouchElementContentController::OnCreate() {
    engine::Node* n = TouchInputController::MainCameraNode();
    // Without a main camera node, the components are looked up on this object's own node.
    if (!n) n = GetNode();
    cam = n->GetComponent<engine::Camera>();
    mobileTouchCamera = n->GetComponent<MobileTouchCamera>();
    touchInputController = n->GetComponent<TouchInputController>();
}

void TouchElementContentController::OnStart() {
    if (TouchInputController* in = touchInputController.Get()) {
        clickSub_ = in->OnInputClick.Add(
            [this](engine::Vec3 p, bool d, bool l) { InputControllerOnInputClick(p, d, l); });
        // Marks clickSub_ as a real subscription, so OnDestroy does not remove one that was never
        // added.
        subscribed_ = true;
    }
}

void TouchElementContentController::OnDestroy() {
    if (!subscribed_) return;
    // The input controller may be gone before this object, so the handle is resolved again here.
    if (TouchInputController* in = touchInputController.Get()) in->OnInputClick.Remove(clickSub_);
    subscribed_ = false;
}

void TouchElementContentController::InputControllerOnInputClick(engine::Vec3 clickPosition,
                                                                bool isDoubleClick,
                                                                bool isLongTap) {
    (void)isLongTap;
    RequestClickHideElement(GetClosest2DColliderAtScreenPoint(clickPosition), isDoubleClick,
                            isTCopen);
}

engine::Collider2D* TouchElementContentController::GetClosest2DColliderAtScreenPoint(
    engine::Vec3 screenPoint) const {
    engine::Camera* c = cam.Get();
    if (!c) return nullptr;
    // For the orthographic scene camera the 2D cast along the view is a
    // point pick at the ray's origin.
    engine::Ray ray = c->ScreenPointToRay(screenPoint.XY());
    return engine::Picking2D::TopAt(ray.origin.XY());
}

void TouchElementContentController::RequestClickHideElement(engine::Collider2D* collider,
                                                            bool isDoubleClick,
                                                            bool isUIGameTCOpen) {
    // Clicks pass only while newGuideStartLimited is true; a click that hit no collider also ends
    // here.
    if (!newGuideStartLimited || !collider) return;
    ElementContent* content = collider->GetComponent<ElementContent>();
    if (!content) return;
    // The element hit is remembered even when the test below withholds the click from it.
    clickCollider_ = collider;
    clickContent = content;
    // The two flags must match: with a window open only elements marked isTcElementContent react,
    // and with none open only unmarked ones do.
    if (content->isTcElementContent == isUIGameTCOpen) content->Click(isDoubleClick);
}

QV_COMPONENT(TouchElementContentController);
