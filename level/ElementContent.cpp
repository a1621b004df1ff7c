/*
 * Passes taps on to listeners and gives cached access to the node's sprite renderer and box
 * collider. Click picks the single or double tap side and runs its code actions, then its wired
 * events. Two independent switches hold taps back: isOpenClick, tested in Click, and the
 * collider's enabled state. The layer and size methods tolerate a missing component.
 */
#include "level/ElementContent.h"

#include "engine/content/ComponentTypes.h"

void ElementContent::Describe(engine::Fields<ElementContent>& f) {
    f.Field("clickEvent", &ElementContent::clickEvent);
    f.Field("doubleClickEvent", &ElementContent::doubleClickEvent);
    f.Field("isTcElementContent", &ElementContent::isTcElementContent);
    f.Field("isOpenClick", &ElementContent::isOpenClick);
    f.Field("boxSizeOffset", &ElementContent::boxSizeOffset);
}

using engine::BoxCollider2D;
using engine::SpriteRenderer;

void ElementContent::OnDestroy() {
    clickAction.Clear();
    doubleClickAction.Clear();
}

SpriteRenderer* ElementContent::SprteR() {
    // Looked up on first use and again while the handle is empty, so callers do not depend on any
    // start order.
    if (!spriteR) spriteR = GetComponent<SpriteRenderer>();
    return spriteR.Get();
}

BoxCollider2D* ElementContent::Box2D() {
    if (!box2D) box2D = GetComponent<BoxCollider2D>();
    return box2D.Get();
}

int ElementContent::LayerValue() {
    SpriteRenderer* sr = SprteR();
    // 0 can mean a missing renderer as well as a real order of 0.
    return sr ? sr->sortingOrder : 0;
}

void ElementContent::SetLayerValue(int order) {
    if (SpriteRenderer* sr = SprteR()) sr->sortingOrder = order;
}

void ElementContent::SetBoxState(bool state) {
    // isOpenClick is untouched, so a direct call of Click still runs the actions while the box is
    // off.
    if (BoxCollider2D* box = Box2D()) box->SetEnabled(state);
}

void ElementContent::Click(bool isDoubleClick) {
    if (!isOpenClick) return;
    // An action may destroy this element; the wired events then stay quiet.
    engine::Handle<ElementContent> self(this);
    if (isDoubleClick) {
        doubleClickAction.Invoke();
        if (self) doubleClickEvent.Invoke();
    } else {
        clickAction.Invoke();
        if (self) clickEvent.Invoke();
    }
}

void ElementContent::RmL_ClickAtion(const engine::Action& a) {
    // An unset action counts as none given: passing one removes the callbacks of all other users
    // too.
    if (a)
        clickAction.Remove(a);
    else
        clickAction.Clear();
}

void ElementContent::RmL_DoubleClickAction(const engine::Action& a) {
    if (a)
        doubleClickAction.Remove(a);
    else
        doubleClickAction.Clear();
}

void ElementContent::RmL_AllAction() {
    clickAction.Clear();
    doubleClickAction.Clear();
}

void ElementContent::RestImgeSize() {
    SpriteRenderer* sr = SprteR();
    if (!sr || !sr->sprite) return;
    sr->SetSize(sr->sprite->Size());
    // Any scale set on the node before is lost.
    GetNode()->SetLocalScale({1, 1, 1});
}

void ElementContent::RestBoxSize() {
    SpriteRenderer* sr = SprteR();
    BoxCollider2D* box = Box2D();
    if (!sr || !box) return;
    // Taken from the renderer's size at this moment; after a later size change, RestImgeSize
    // included, the box has to be computed again.
    box->size = sr->Size() + boxSizeOffset;
}

void ElementContent::RestAndEnlargeBoxSize() {
    RestBoxSize();
    // The factor covers the offset too: draw size 2 x 1 with offset 0.5 x 0 gives 2.5 x 1, then 3
    // x 1.2. With a renderer present the box is recomputed first, so repeated calls do not add up.
    if (BoxCollider2D* box = Box2D()) box->size = box->size * 1.2f;
}

QV_COMPONENT(ElementContent);
