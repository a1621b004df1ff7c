/*
 * Slides a door between startPos, read on creation, and endPos, and reports to a manager found
 * among its parents. Open sets open_ and tells the manager before the door moves; CloseDoor clears
 * open_ only when the slide back has ended, so a call to Open in between does nothing.
 */
#include "cities/LS/OpenDoor_TS_LS.h"

#include <algorithm>

#include "cities/LS/ZhangPengMgr_TS_LS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void OpenDoor_TS_LS::Describe(engine::Fields<OpenDoor_TS_LS>& f) {
    using T = OpenDoor_TS_LS;
    f.Field("timer", &T::timer);
    f.Field("endPos", &T::endPos);
    f.Field("elementContent", &T::elementContent).OrFind("main/content");
}

void OpenDoor_TS_LS::OnCreate() {
    startPos = GetNode()->LocalPosition();
    // Climbs from the parent and stops at the first manager, so the nearest one wins. With none
    // the handle stays empty and the door still opens.
    for (engine::Node* p = GetNode()->Parent(); p; p = p->Parent())
        if (auto* mgr = p->GetComponent<ZhangPengMgr_TS_LS>()) {
            _zhangPengMgr = mgr;
            break;
        }
}

void OpenDoor_TS_LS::OnStart() {
    // Added beside the element's other taps.
    if (::ElementContent* content = elementContent.Get())
        content->AddL_ClickAction(engine::Action::Bind(this, &OpenDoor_TS_LS::Open));
    else
        engine::Log::Error("OpenDoor_TS_LS: 没有可点击的门");
}

void OpenDoor_TS_LS::Open() {
    if (open_) return;
    open_ = true;
    if (ZhangPengMgr_TS_LS* mgr = _zhangPengMgr.Get()) mgr->AddDoorAndCloseLastDoor(*this);
    if (::ElementContent* content = elementContent.Get()) content->SetBoxState(false);
    // The lower bound keeps the duration above zero: a timer of 0 becomes 0.01 s.
    engine::tween::LocalMoveTo(GetNode(), endPos, std::max(timer, 0.01f))
        .SetEase(engine::Ease::Linear)
        .SetTarget(this);
}

void OpenDoor_TS_LS::CloseDoor() {
    // Ends an opening slide that is still under way; otherwise both tweens would drive the same
    // position.
    engine::tween::KillTweens(this);
    engine::tween::LocalMoveTo(GetNode(), startPos, kCloseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete(engine::Guard(this, [this] {
            open_ = false;
            if (::ElementContent* content = elementContent.Get()) content->SetBoxState(true);
        }));
}

QV_COMPONENT(OpenDoor_TS_LS);
