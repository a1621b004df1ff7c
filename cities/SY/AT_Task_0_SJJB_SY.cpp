/*
 * Runs a bet from the giver's tap to the result. The granted tap shows the dragon and sets up the
 * racers, the first racer tapped is stored in chooseID, and a delayed StartRace draws the speeds
 * and raises racing_. From then on OnUpdate moves the racers frame by frame until FirstArrival
 * names a winner, and KillAll compares that index with chooseID to complete or fail the task.
 */
#include "cities/SY/AT_Task_0_SJJB_SY.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_0_SJJB_SY::Describe(engine::Fields<AT_Task_0_SJJB_SY>& f) {
    using T = AT_Task_0_SJJB_SY;
    f.Base<AT_IssueTask>();
    f.Field("trans_Target", &T::trans_Target);
    f.Field("obj_Xian", &T::obj_Xian);
    f.Field("obj_Dragon", &T::obj_Dragon);
    f.Field("obj_Shuihua", &T::obj_Shuihua);
    f.Field("chooseID", &T::chooseID);
    f.Field("speeds", &T::speeds);
}

using engine::Node;
using engine::Vec3;

namespace {

float Distance(Vec3 a, Vec3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

int AT_Task_0_SJJB_SY::FirstArrival(const std::vector<float>& distances,
                                    const std::vector<float>& speeds, float step) {
    // A racer is within reach when its distance is no more than speed times step. With distances
    // 5, 0.03, 0.02, speeds 2, 3, 4 and a step of 0.016, the reaches are 0.032, 0.048 and 0.064:
    // racers 1 and 2 both qualify and 1 is returned, although 2 is nearer and faster.
    for (size_t r = 0; r < distances.size() && r < speeds.size(); ++r)
        if (distances[r] <= speeds[r] * step) return static_cast<int>(r);
    return -1;
}

void AT_Task_0_SJJB_SY::OnCreate() {
    AT_IssueTask::OnCreate();
    SetShuiHuaState(false);
}

void AT_Task_0_SJJB_SY::InitTask() {
    AT_IssueTask::InitTask();
    if (Node* n = obj_Dragon.Get()) n->SetActive(false);
    givertask::SetGiverAlpha(*this, 1);
    givertask::LoadTexts(infos, kFirstTextID);
}

void AT_Task_0_SJJB_SY::SetShuiHuaState(bool shown) {
    for (const auto& h : obj_Shuihua)
        if (Node* n = h.Get()) n->SetActive(shown);
}

void AT_Task_0_SJJB_SY::ClickTriggerEle() {
    // Unless the tap is granted nothing changes: the dragon stays hidden and the giver visible.
    if (givertask::BeginGiverTap(*this) != givertask::GiverTap::Granted) return;
    if (Node* n = obj_Dragon.Get()) n->SetActive(true);
    givertask::SetGiverAlpha(*this, 0);
    isTaskTrigger = true;
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->TriggerGame();
    givertask::ShowTriggerBubble(*this, true, givertask::ChatAnchor(giver), GetChatStr());
    InitATItem();
    PXUtils::TimeTween(kPickMeDelay, {}, engine::Guard(this, [this] { ShowChatStr(); }))
        .SetTarget(this);
}

void AT_Task_0_SJJB_SY::ShowChatStr() {
    for (int r = 0; r < static_cast<int>(ATelements.size()); ++r)
        givertask::Say(ItemAt(r), infos[3]);
}

void AT_Task_0_SJJB_SY::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* racer = ItemAt(clickItemIndex);
    // chooseID doubles as the lock on the bet: -1 means no racer is chosen yet, and any other
    // value turns later taps away, also during the wait before the start.
    if (!racer || chooseID != -1) return;
    givertask::Say(racer, infos[0]);
    // One bet only.
    for (int r = 0; r < static_cast<int>(ATelements.size()); ++r)
        if (AT_TaskItem* item = ItemAt(r))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    chooseID = clickItemIndex;
    PXUtils::TimeTween(kStartDelay, {}, engine::Guard(this, [this] { StartRace(); }))
        .SetTarget(this);
}

void AT_Task_0_SJJB_SY::StartRace() {
    SetShuiHuaState(true);
    // Speeds are matched to racers by index, so old entries must go before new ones are added. A
    // draw of 1.4 gives 2.8 units per second; the range is 2 to 4.
    speeds.clear();
    for (int r = 0; r < kRacers; ++r) speeds.push_back(2 * engine::Random::Float(1, 2));
    // Raised last, since OnUpdate reads speeds[r] for every racer as soon as this is true.
    racing_ = true;
}

void AT_Task_0_SJJB_SY::OnUpdate() {
    if (!racing_) return;
    // Every racer moves at its own constant speed; the first in racer order
    // to reach its point this frame wins.
    const float step = engine::Time::DeltaTime();
    // All distances are measured before anyone moves, so the winner is known when the moves are
    // made.
    std::vector<float> left;
    for (int r = 0; r < kRacers; ++r) {
        AT_TaskItem* racer = ItemAt(r);
        Node* target =
            static_cast<size_t>(r) < trans_Target.size() ? trans_Target[r].Get() : nullptr;
        // A racer without an item or a finish point gets the largest float, which keeps it from
        // counting as arrived.
        left.push_back(racer && target ? Distance(racer->GetNode()->Position(), target->Position())
                                       : std::numeric_limits<float>::max());
    }
    const int first = FirstArrival(left, speeds, step);
    for (int r = 0; r < kRacers; ++r) {
        AT_TaskItem* racer = ItemAt(r);
        Node* target =
            static_cast<size_t>(r) < trans_Target.size() ? trans_Target[r].Get() : nullptr;
        // A racer already on its point is skipped, which also keeps the division by left[r] below
        // away from zero.
        if (!racer || !target || left[r] <= 0) continue;
        // Capped at the distance left, so nobody overshoots. With 0.5 left, speed 3 and a step of
        // 0.02, the move is 0.06 and k is 0.12 of the way.
        const float move = std::min(left[r], speeds[r] * step);
        if (first >= 0 && r != first && move >= left[r]) continue;  // stopped before arriving
        const Vec3 from = racer->GetNode()->Position(), to = target->Position();
        const float k = move / left[r];
        racer->GetNode()->SetPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k,
                                       from.z + (to.z - from.z) * k});
    }
    if (first >= 0) KillAll(first);
}

std::string AT_Task_0_SJJB_SY::GetStr(int sucID) const {
    // With chooseID 2, a win by racer 0 gives the lose line infos[2], and a win by racer 2 gives
    // infos[1].
    return sucID == chooseID ? infos[1] : infos[2];
}

void AT_Task_0_SJJB_SY::KillAll(int sucID) {
    // Cleared before the task is closed, so later frames neither move the racers nor decide the
    // race again.
    racing_ = false;
    SetShuiHuaState(false);
    givertask::Say(ItemAt(chooseID), GetStr(sucID));
    if (Node* n = obj_Dragon.Get()) n->SetActive(false);
    givertask::SetGiverAlpha(*this, 1);
    if (Node* n = obj_Xian.Get()) n->SetActive(false);
    engine::Log::Info("比赛结束，第一名:" + std::to_string(sucID));
    if (sucID == chooseID)
        CompleteTask({0, 0, 0});
    else
        TaskManualFail();
}

QV_COMPONENT(AT_Task_0_SJJB_SY);
