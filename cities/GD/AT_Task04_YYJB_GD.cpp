/*
 * Links two separate chains: the doors, wired at creation, and the two window buttons, wired from
 * TriggerTask on. The dials' completion calls ShowBeiZi, which enables the cup button. Complete,
 * manual fail and close each run the base step first and then switch both buttons off.
 */
#include "cities/GD/AT_Task04_YYJB_GD.h"

#include "cities/GD/GDSteps.h"
#include "cities/GD/Game3_BeiZiTC_GD.h"
#include "cities/GD/Game3_YinYueTC_YYJB_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "level/IElmement.h"
#include "level/NodeSteps.h"

void AT_Task04_YYJB_GD::Describe(engine::Fields<AT_Task04_YYJB_GD>& f) {
    using T = AT_Task04_YYJB_GD;
    f.Base<AT_IssueTask>();
    f.Field("menDoor", &T::menDoor);
    f.Field("eleDoor", &T::eleDoor);
    f.Field("YYJBTC", &T::YYJBTC);
    f.Field("btn_OpenYYJB", &T::btn_OpenYYJB);
    f.Field("beiziTC", &T::beiziTC);
    f.Field("btn_OpenBeizi", &T::btn_OpenBeizi);
    f.Field("obj_Beizi", &T::obj_Beizi);
}

namespace {
// The whole object of a door, not only its tap part.
engine::Node* DoorObject(ElementContent* door) {
    if (!door) return nullptr;
    // Falls back to the door's own node when no IElmement sits above it.
    auto* element = door->GetNode()->GetComponentInParent<IElmement>();
    return element ? element->GetNode() : door->GetNode();
}
}  // namespace

void AT_Task04_YYJB_GD::OnCreate() {
    AT_IssueTask::OnCreate();
    if (ElementContent* open = eleDoor.Get())
        open->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [] { gdsteps::OpenPanel(kGameID); })));
    // The closed door only swaps the two door objects; a further tap, on the open door, opens the
    // panel.
    if (ElementContent* closed = menDoor.Get())
        closed->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            nodesteps::SetShown(DoorObject(menDoor.Get()), false);
            nodesteps::SetShown(DoorObject(eleDoor.Get()), true);
        })));
}

void AT_Task04_YYJB_GD::TriggerTask() {
    AT_IssueTask::TriggerTask();
    Game3_YinYueTC_YYJB_GD* dials = YYJBTC.Get();
    // Registered before the dial button is enabled, so the dials cannot be opened and solved
    // without the callback in place.
    if (dials) dials->SetCompleteAction(engine::Guard(this, [this] { ShowBeiZi(); }));
    if (engine::Button* b = btn_OpenYYJB.Get()) {
        b->SetInteractable(true);
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (Game3_YinYueTC_YYJB_GD* d = YYJBTC.Get()) d->OpenGame();
        }));
    }
}

void AT_Task04_YYJB_GD::ShowBeiZi() {
    if (engine::Button* b = btn_OpenBeizi.Get()) {
        b->SetInteractable(true);
        // The click handler is replaced rather than added, so running this again still opens the
        // window once per tap. The handle is looked up at the tap.
        b->ReplaceClickListeners(engine::Guard(this, [this] {
            if (Game3_BeiZiTC_GD* cups = beiziTC.Get()) cups->OpenGame();
        }));
    }
    // Shown even when the cup button is missing. ATBaseMananger_GD shows the same node again once
    // the slot is finished.
    nodesteps::SetShown(obj_Beizi, true);
}

// Leaves obj_Beizi as it is; only the buttons stop. Calling it twice is harmless, should one
// ending lead to another.
void AT_Task04_YYJB_GD::ButtonsOff() {
    for (engine::Button* b : {btn_OpenYYJB.Get(), btn_OpenBeizi.Get()})
        if (b) b->SetInteractable(false);
}

void AT_Task04_YYJB_GD::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    ButtonsOff();
}

void AT_Task04_YYJB_GD::TaskManualFail() {
    AT_IssueTask::TaskManualFail();
    ButtonsOff();
}

void AT_Task04_YYJB_GD::CloseTask() {
    AT_IssueTask::CloseTask();
    ButtonsOff();
}

QV_COMPONENT(AT_Task04_YYJB_GD);
