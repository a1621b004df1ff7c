/*
 * Flips two door nodes on a timer and cycles through a list of objects, with count choosing
 * between hiding and showing and index choosing the object.
 */
#include "foundation/AutoDoor.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"

void AutoDoor::Describe(engine::Fields<AutoDoor>& f) {
    f.Field("objs", &AutoDoor::objs);
    f.Field("OpenDoor", &AutoDoor::OpenDoor);
    f.Field("CloseDoor", &AutoDoor::CloseDoor);
    f.Method("ChangeDoor", &AutoDoor::ChangeDoor);
}

namespace {

void Toggle(engine::Node* n) {
    if (n) n->SetActive(!n->ActiveSelf());
}

}  // namespace

void AutoDoor::OnStart() {
    ChangeDoor();
    InvokeRepeating(
        "ChangeDoor", [this] { ChangeDoor(); }, kPeriod, kPeriod);
}

void AutoDoor::ChangeDoor() {
    // Each node flips its own state, so the two alternate only if they start out opposite.
    Toggle(OpenDoor.Get());
    Toggle(CloseDoor.Get());
    if (objs.empty()) {
        if (!reportedNoObjs_) {
            reportedNoObjs_ = true;
            engine::Log::Warning("AutoDoor: \"" + Name() + "\" has no objects to change");
        }
    } else {
        // With two objects the calls hide 0, show 1, hide 1, show 0; the wrap happens here, before
        // the index is used.
        if (index >= static_cast<int>(objs.size())) index = 0;
        engine::Node* obj = objs[static_cast<size_t>(index)].Get();
        if (count % 2 != 0) {
            if (obj) obj->SetActive(true);
        } else {
            if (obj) obj->SetActive(false);
            ++index;
        }
    }
    ++count;
}

QV_COMPONENT(AutoDoor);
