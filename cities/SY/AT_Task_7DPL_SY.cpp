/*
 * Flies a creature along start, stay and end points in an endless chain of tween sequences.
 * StartFly builds one flight, whose callbacks choose the load, switch the perched state on and
 * off, and finally call StartFly again. The souvenir's box follows the perched state, so it is on
 * during the stay and off in the air.
 */
#include "cities/SY/AT_Task_7DPL_SY.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_Task_7DPL_SY::Describe(engine::Fields<AT_Task_7DPL_SY>& f) {
    using T = AT_Task_7DPL_SY;
    f.Base<AT_TaskBase>();
    f.Field("startPos", &T::startPos);
    f.Field("stayPos", &T::stayPos);
    f.Field("endPos", &T::endPos);
    f.Field("amature", &T::amature);
    f.Field("niao", &T::niao);
    f.Field("dragon", &T::dragon);
    f.Field("obj_item", &T::obj_item);
}

using engine::Node;

void AT_Task_7DPL_SY::OnCreate() {
    AT_TaskBase::OnCreate();
    // Hidden at once, because the first ChooseLoad runs only after the lead-in.
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->GetNode()->SetActive(false);
    StartFly();
}

void AT_Task_7DPL_SY::InitTask() {
    AT_TaskBase::InitTask();
    if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
}

// Two sources count: this task's own flag and the level's record of the achievement.
bool AT_Task_7DPL_SY::SouvenirTaken() const {
    if (isTaskGet) return true;
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level && level->BaseIDGetAchieveIsComplete(achievementID);
}

void AT_Task_7DPL_SY::SetSouvenirBox(bool on) {
    AT_CollectElement* souvenir = finishElement.Get();
    if (::ElementContent* content = souvenir ? souvenir->ElementContent() : nullptr)
        content->SetBoxState(on);
}

void AT_Task_7DPL_SY::SetPerched(bool perched) {
    perched_ = perched;
    SetSouvenirBox(perched);
    nodesteps::SetShown(niao, perched);
    nodesteps::SetShown(dragon, !perched);
}

bool AT_Task_7DPL_SY::ChooseLoad() {
    AT_CollectElement* souvenir = finishElement.Get();
    // A taken souvenir is not offered again: the creature carries decoys.
    const bool carries = engine::Random::Int(0, 2) == 0 && !SouvenirTaken();
    if (souvenir) souvenir->GetNode()->SetActive(carries);
    // Hides both decoys before one is picked, or the last flight's decoy could stay visible beside
    // the new load.
    nodesteps::SetShown(obj_item, false);
    if (!carries) {
        const int decoy = engine::Random::Int(0, 2);
        nodesteps::SetShown(obj_item, decoy, true);
    }
    return carries;
}

void AT_Task_7DPL_SY::StartFly() {
    // Ends a flight still running, so that two sequences never move the creature at once.
    flight.Kill();
    Node* creature = amature.Get();
    Node* start = startPos.Get();
    Node* stay = stayPos.Get();
    Node* end = endPos.Get();
    if (!creature || !start || !stay || !end) {
        engine::Log::Error("AT_Task_7DPL_SY: 飞行点或飞行物没有设置");
        return;
    }
    creature->SetPosition(start->Position());
    // A flight killed during its stay never reaches its SetPerched(false), so the flag and the box
    // are reset here.
    perched_ = false;
    SetSouvenirBox(false);
    // One cycle lasts 2 + 5 + 6 + 5 + 10 = 28 seconds. The load is chosen after the lead-in, with
    // the creature still at the start point, so it does not change in mid-air.
    flight = engine::tween::NewSequence()
                 .AppendInterval(kLeadIn)
                 .AppendCallback(engine::Guard(this, [this] { ChooseLoad(); }))
                 .Append(engine::tween::MoveTo(creature, stay->Position(), kFlySeconds))
                 .AppendCallback(engine::Guard(this, [this] { SetPerched(true); }))
                 .AppendInterval(kPerchSeconds)
                 .AppendCallback(engine::Guard(this, [this] { SetPerched(false); }))
                 .Append(engine::tween::MoveTo(creature, end->Position(), kFlySeconds))
                 .AppendInterval(kRestSeconds)
                 .SetTarget(this);
    // A new sequence is built rather than looped, so the three points are read afresh for each
    // flight.
    flight.OnComplete(engine::Guard(this, [this] { StartFly(); }));
}

QV_COMPONENT(AT_Task_7DPL_SY);
