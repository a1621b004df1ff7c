/*
 * Moves a pigeon along its waypoints, one flight per accepted tap. The owner places it with
 * SetStartPos and calls Init to hand over the success action and arm the tap. Click picks the next
 * waypoint and starts Fly, whose completion frees the bird for another tap and runs the action at
 * the last waypoint. isFly blocks taps during a flight, and Stop blocks them for good.
 */
#include "cities/HRB/AT_Task14_BirdFly_HRB.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"

void AT_Task14_BirdFly_HRB::Describe(engine::Fields<AT_Task14_BirdFly_HRB>& f) {
    using T = AT_Task14_BirdFly_HRB;
    f.Field("element", &T::element);
    f.Field("pos", &T::pos);
    f.Field("time", &T::time);
    f.Field("dragon", &T::dragon);
    f.Field("obj_niao", &T::obj_niao);
}

using engine::Log;
using engine::Node;

void AT_Task14_BirdFly_HRB::Init(std::function<void()> action) {
    // A repeated call ends here, so the first action is kept and Click is not bound twice.
    if (isInit) return;
    isInit = true;
    sucAc = std::move(action);
    ::ElementContent* e = element.Get();
    if (!e) {
        Log::Error("AT_Task14_BirdFly_HRB: 鸽子没有点击区域");
        return;
    }
    e->AddL_ClickAction(engine::Action::Bind(this, &AT_Task14_BirdFly_HRB::Click));
    e->GetNode()->SetActive(true);
}

void AT_Task14_BirdFly_HRB::SetStartPos() {
    Node* start = pos.empty() ? nullptr : pos[0].Get();
    if (!start) {
        Log::Error("AT_Task14_BirdFly_HRB: 没有起点");
        return;
    }
    GetNode()->SetPosition(start->Position());
}

void AT_Task14_BirdFly_HRB::Click() {
    if (isFly || isStopped || nowIndex >= kLastIndex) return;
    const int next = nowIndex + 1;
    // A short list or an empty handle leaves nowIndex and isFly unchanged, so the bird stays where
    // it is and a later tap tries again.
    Node* to = next < static_cast<int>(pos.size()) ? pos[next].Get() : nullptr;
    if (!to) {
        Log::Error("AT_Task14_BirdFly_HRB: 没有第" + std::to_string(next) + "个落点");
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->PlayLevelAudio(kClip);
    isFly = true;
    // Raised at take-off, so it names the waypoint being flown to. From index 1 a tap flies to
    // pos[2] in time[2] seconds, or in 1 second when the time list is too short.
    nowIndex = next;
    const float seconds = next < static_cast<int>(time.size()) ? time[next] : 1.0f;
    Fly(to->Position(), seconds, nullptr);
}

void AT_Task14_BirdFly_HRB::Fly(engine::Vec3 position, float duration,
                                std::function<void()> callback) {
    SetState(true);
    // Ends an earlier flight first, so two tweens never pull the node at once.
    flight.Kill();
    flight = engine::tween::MoveTo(GetNode(), position, duration)
                 .SetTarget(this)
                 .OnComplete(engine::Guard(this, [this, callback] {
                     if (callback) callback();
                     SetState(false);
                     isFly = false;
                     // Runs last, when the bird is already perched and isFly is cleared, so the
                     // action finds it in its landed state.
                     if (nowIndex == kLastIndex && sucAc) sucAc();
                 }));
}

void AT_Task14_BirdFly_HRB::SetState(bool fly) {
    if (Node* d = dragon.Get()) d->SetActive(fly);
    if (Node* n = obj_niao.Get()) n->SetActive(!fly);
}

void AT_Task14_BirdFly_HRB::Stop() {
    isStopped = true;
    flight.Kill();
    // The killed flight never lands, so the perched state that its completion would have set is
    // restored here.
    isFly = false;
    SetState(false);
    if (::ElementContent* e = element.Get()) e->SetBoxState(false);
}

QV_COMPONENT(AT_Task14_BirdFly_HRB);
