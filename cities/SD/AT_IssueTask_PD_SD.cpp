/*
 * Lets the player swap people of one sex until the pairs have traded places. OnStart keeps the
 * starting numbers, ClickAchieveItem holds the first person tapped in lastItem and swaps on the
 * second tap, and IsGameOver compares the current numbers with the kept ones. The win test reads
 * only index, so index and position must change together.
 */
#include "cities/SD/AT_IssueTask_PD_SD.h"

#include <utility>

#include "cities/SD/AT_TaskItem_PD_SD.h"
#include "cities/SD/SDSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "level/NodeSteps.h"

void AT_IssueTask_PD_SD::Describe(engine::Fields<AT_IssueTask_PD_SD>& f) {
    using T = AT_IssueTask_PD_SD;
    f.Base<AT_IssueTask>();
    f.Field("man", &T::man);
    f.Field("woMan", &T::woMan);
}

void AT_IssueTask_PD_SD::OnStart() {
    AT_IssueTask::OnStart();
    for (int i = 0; i < kPairs; ++i) {
        if (const AT_TaskItem_PD_SD* m = nodesteps::At(man, i)) manIndex[i] = m->index;
        if (const AT_TaskItem_PD_SD* w = nodesteps::At(woMan, i)) womanIndex[i] = w->index;
    }
}

void AT_IssueTask_PD_SD::ScaleBy(AT_TaskItem_PD_SD& p, float factor) {
    engine::Node* n = p.GetNode();
    engine::tween::ScaleTo(n, n->LocalScale() * factor, kPickSeconds);
}

void AT_IssueTask_PD_SD::ClickAchieveItem(int index) {
    auto* p = dynamic_cast<AT_TaskItem_PD_SD*>(ItemAt(index));
    if (!p || IsTaskOver()) return;
    sdsteps::PlayClick();
    AT_TaskItem_PD_SD* held = lastItem.Get();
    if (!held) {
        lastItem = p;
        ScaleBy(*p, kPickScale);
        return;
    }
    // A tap on the other sex matches neither branch: nothing moves and the held person stays held.
    if (held == p) {
        ScaleBy(*p, 1 / kPickScale);
        lastItem = nullptr;
    } else if (held->isMan == p->isMan) {
        std::swap(held->index, p->index);
        const engine::Vec3 at = held->GetNode()->Position();
        held->GetNode()->SetPosition(p->GetNode()->Position());
        p->GetNode()->SetPosition(at);
        std::swap(held->chatOffset, p->chatOffset);
        // Only the held person was enlarged, so only that one is scaled back.
        ScaleBy(*held, 1 / kPickScale);
        lastItem = nullptr;
    }
    IsGameOver();
}

// Swaps stay within one sex, so a win needs the men and the women to start with the same set of
// numbers. If man 0 starts at 0 and woman 0 at 2, that pair is done when she holds 0 and he holds
// 2.
void AT_IssueTask_PD_SD::IsGameOver() {
    for (int i = 0; i < kPairs; ++i) {
        const AT_TaskItem_PD_SD* w = nodesteps::At(woMan, i);
        const AT_TaskItem_PD_SD* m = nodesteps::At(man, i);
        if (!w || !m || w->index != manIndex[i] || m->index != womanIndex[i]) return;
    }
    CompleteTask({0, 0, 0});
    for (const auto& h : ATelements)
        if (AT_TaskItem* item = h.Get())
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
}

QV_COMPONENT(AT_IssueTask_PD_SD);
