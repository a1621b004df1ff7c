/*
 * Handles presses and clicks on one guide mask. A press copies the mask's lock flags into the
 * scene's touch input; a click goes first to the UI underneath, if isOpenUiClickPass is set, and
 * then runs clickAction. The flags are read at the moment of the touch, so they can change between
 * steps without registering the trigger again.
 */
#include "guide/NewGuideUIModel.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/PointerTrigger.h"
#include "foundation/touch/InputLocks.h"
#include "foundation/touch/TouchInputController.h"
#include "guide/NewGuideUI.h"

void NewGuideUIModel::Describe(engine::Fields<NewGuideUIModel>& f) {
    using M = NewGuideUIModel;
    f.Field("isLockArea", &M::isLockArea);
    f.Field("isLockClick", &M::isLockClick);
    f.Field("isLockPinch", &M::isLockPinch);
    f.Field("isLockDrag", &M::isLockDrag);
    f.Field("isOpenUiClickPass", &M::isOpenUiClickPass);
}

namespace {

// Matches by node name, so an outer mask renamed in the layout would no longer be skipped and
// could take passed clicks itself. centerMask is not in the list: it is skipped only when it is
// the mask passing the click.
bool IsOuterMask(const engine::Node* n) {
    const std::string& name = n->Name();
    return name == "bottomMask" || name == "upMask" || name == "rightMask" || name == "leftMask";
}

}  // namespace

// Without a NewGuideUI above it, the mask adds no press entry and so applies no locks.
void NewGuideUIModel::OnCreate() {
    guideUI = GetNode()->GetComponentInParent<NewGuideUI>();
    if (!guideUI) return;
    engine::PointerTrigger* trigger = GetComponent<engine::PointerTrigger>();
    if (!trigger) trigger = GetNode()->AddComponent<engine::PointerTrigger>();
    trigger->AddEntry(engine::PointerEvent::Press,
                      engine::Guard(this, [this](engine::PointerData&) { OnPointerDown(); }));
}

void NewGuideUIModel::OnPointerDown() {
    // The scene's touch input of the moment (the guide outlives scenes).
    ApplyInputLocks(TouchInputController::OnMainCamera(),
                    {isLockArea, isLockClick, isLockDrag, isLockPinch});
}

void NewGuideUIModel::OnClick(engine::PointerData& data) {
    if (isOpenUiClickPass) PassEvent(data);
    // A copy: the action may end the step and change what this mask does.
    engine::Action action = clickAction;
    if (action) action();
}

void NewGuideUIModel::PassEvent(engine::PointerData& data) {
    engine::Log::Info("pass");
    // A click run below may lead back here; the flag ends such a nested call at once.
    if (hasPassedEvent) return;
    hasPassedEvent = true;
    engine::Handle<NewGuideUIModel> self(this);
    std::vector<engine::UiHit> hits = engine::PointerDispatcher::Get().RaycastAll(data.position);
    for (const engine::UiHit& hit : hits) {
        engine::Node* n = hit.node.Get();
        if (!n) continue;
        engine::Log::Info(n->Name());
        if (n == GetNode() || IsOuterMask(n)) continue;
        if (engine::PointerDispatcher::Execute(n, engine::PointerEvent::Click, data)) {
            passObj = n;
            break;
        }
        if (!self) return;  // the click destroyed the overlay
    }
    if (self) hasPassedEvent = false;
}

QV_COMPONENT(NewGuideUIModel);
