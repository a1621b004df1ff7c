/*
 * Runs the three-sword lock from set-up to the opened box. OnStart collects each sword's tap area,
 * sets the starting positions and binds one handler per sword. A handler steps its group of swords
 * and then asks JudgeResult, which opens the box once the lock is solved. The array index is the
 * shared state: Step changes it and Place turns it into a position on the track.
 */
#include "cities/FHGZ/AT_TaskBase_LFHP_FHGZ.h"

#include <string>

#include "cities/FHGZ/RiverSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_TaskBase_LFHP_FHGZ::Describe(engine::Fields<AT_TaskBase_LFHP_FHGZ>& f) {
    using T = AT_TaskBase_LFHP_FHGZ;
    // jian_ele and index are not listed, since OnStart and InitGame fill them at run time.
    f.Base<AT_TaskBase>();
    f.Field("jian", &T::jian);
    f.Field("jianPath_0", &T::jianPath_0);
    f.Field("jianPath_1", &T::jianPath_1);
    f.Field("jianPath_2", &T::jianPath_2);
    f.Field("box", &T::box);
    f.Field("spriteRendererMask", &T::spriteRendererMask);
}

using engine::Log;
using engine::Node;

void AT_TaskBase_LFHP_FHGZ::OnStart() {
    AT_TaskBase::OnStart();
    jian_ele.clear();
    for (const auto& sword : jian) {
        Node* n = sword.Get();
        // A missing sword still adds an empty entry, so jian_ele[s] stays the tap area of jian[s].
        jian_ele.emplace_back(n ? n->GetComponentInChildren<::ElementContent>(true) : nullptr);
    }
    if (jian.size() < static_cast<size_t>(kSwords))
        Log::Error("AT_TaskBase_LFHP_FHGZ: 只设置了" + std::to_string(jian.size()) + "把剑");
    // The start must be set before Restore is registered, so that on a finished slot Restore's
    // zeros replace kStart and not the reverse.
    InitGame();
    using T = AT_TaskBase_LFHP_FHGZ;
    void (T::*taps[kSwords])() = {&T::ClickJianZero, &T::ClickJianOne, &T::ClickJianTwo};
    for (int s = 0; s < kSwords && s < static_cast<int>(jian_ele.size()); ++s) {
        if (::ElementContent* content = jian_ele[s].Get())
            content->AddL_ClickAction(engine::Action::Bind(this, taps[s]));
        else
            Log::Error("AT_TaskBase_LFHP_FHGZ: 剑" + std::to_string(s) + "没有点击区域");
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] { Restore(); }));
}

void AT_TaskBase_LFHP_FHGZ::Restore() {
    if (!fhgzriver::SlotFinished(kSlot)) return;
    SetSwordBoxes(false);
    for (int s = 0; s < kSwords; ++s) {
        index[s] = 0;
        Place(s);
    }
}

void AT_TaskBase_LFHP_FHGZ::InitGame() {
    index = kStart;
    for (int s = 0; s < kSwords; ++s) Place(s);
    // The open box stays hidden until OpenBoxAndShowFinEle shows it.
    nodesteps::SetShown(Box(1), false);
}

const std::vector<engine::Handle<Node>>& AT_TaskBase_LFHP_FHGZ::Track(int s) const {
    return s == 0 ? jianPath_0 : s == 1 ? jianPath_1 : jianPath_2;
}

// Only the upper end is checked, so i must not be negative.
Node* AT_TaskBase_LFHP_FHGZ::Box(int i) const {
    return i < static_cast<int>(box.size()) ? box[i].Get() : nullptr;
}

void AT_TaskBase_LFHP_FHGZ::Place(int s) {
    Node* sword = s < static_cast<int>(jian.size()) ? jian[s].Get() : nullptr;
    const auto& track = Track(s);
    Node* at = index[s] < static_cast<int>(track.size()) ? track[index[s]].Get() : nullptr;
    if (!sword || !at) {
        // The sword keeps its place; the count still steps, so the lock
        // still opens by the same taps.
        Log::Error("AT_TaskBase_LFHP_FHGZ: 剑" + std::to_string(s) + "或其位置" +
                   std::to_string(index[s]) + "缺失");
        return;
    }
    sword->SetLocalPosition(at->LocalPosition());
}

void AT_TaskBase_LFHP_FHGZ::Step(int s) {
    // The wrap is written out because (0 - 1) % 6 is -1 in C++, which would index before the
    // track. Here 3 becomes 2 and 0 becomes 5.
    index[s] = index[s] == 0 ? kPositions - 1 : index[s] - 1;
    Place(s);
}

void AT_TaskBase_LFHP_FHGZ::ClickJianZero() {
    Step(0);
    Step(1);
    JudgeResult();
}

void AT_TaskBase_LFHP_FHGZ::ClickJianOne() {
    Step(0);
    Step(1);
    Step(2);
    JudgeResult();
}

void AT_TaskBase_LFHP_FHGZ::ClickJianTwo() {
    Step(1);
    Step(2);
    JudgeResult();
}

void AT_TaskBase_LFHP_FHGZ::JudgeResult() {
    // Positions are never negative, so the sum is 0 only when all three are. The handlers judge
    // after their last Step, so a state passed through halfway a tap does not count.
    if (index[0] + index[1] + index[2] != 0) return;
    OpenBoxAndShowFinEle();
    // With the tap areas off, no tap during the slide can move a sword off 0 or start a second
    // opening.
    SetSwordBoxes(false);
}

void AT_TaskBase_LFHP_FHGZ::SetSwordBoxes(bool on) {
    for (const auto& content : jian_ele) fhgzriver::SetBox(content.Get(), on);
}

void AT_TaskBase_LFHP_FHGZ::OpenBoxAndShowFinEle() {
    // Shared by both ways of opening: at the end of the slide, or at once when there is no closed
    // box to slide.
    auto opened = engine::Guard(this, [this] {
        nodesteps::SetShown(Box(1), true);
        if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
        nodesteps::SetShown(Box(0), false);
        if (engine::SpriteRenderer* mask = spriteRendererMask.Get())
            mask->sortingOrder = kMaskOrder;
    });
    Node* closed = Box(0);
    if (!closed) {
        Log::Error("AT_TaskBase_LFHP_FHGZ: 没有设置箱子，直接打开");
        opened();
        return;
    }
    engine::tween::LocalMoveY(closed, kBoxSlideTo, kBoxSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete(opened);
}

QV_COMPONENT(AT_TaskBase_LFHP_FHGZ);
