/*
 * Runs a pick-three puzzle over a row of bubbles and six speaking people. InitATItem sets up the
 * bubbles and swaps the people's lines for the rhyme, keeping the old ones in infoOrgin. Each tap
 * comes back through ClickIndex, which toggles the index in list; the third mark locks the game
 * and has it judged. Both endings pass through the overrides here, which put the old lines back.
 */
#include "cities/XA/AT_Task4_FSMYZ_XA.h"

#include "cities/XA/AT_Task4_FSMYZ_PaoPao_XA.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/tasks/GiverTaskSteps.h"

using nodesteps::At;

void AT_Task4_FSMYZ_XA::Describe(engine::Fields<AT_Task4_FSMYZ_XA>& f) {
    using T = AT_Task4_FSMYZ_XA;
    f.Base<AT_IssueTask>();
    f.Field("qiPao", &T::qiPao);
}

void AT_Task4_FSMYZ_XA::ChangePos(engine::Node* a, engine::Node* b) {
    if (!a || !b) return;
    const engine::Vec3 pa = a->LocalPosition();
    a->SetLocalPosition(b->LocalPosition());
    b->SetLocalPosition(pa);
}

// Places are shuffled by one pass of neighbour swaps. If the draws at i = 0 and i = 1 are both 1,
// bubble 0 takes place 1, bubble 1 goes to place 0 and then on to place 2, and bubble 2 ends in
// place 0.
void AT_Task4_FSMYZ_XA::InitAllqiPao() {
    for (int i = 0; i < static_cast<int>(qiPao.size()); ++i)
        if (AT_Task4_FSMYZ_PaoPao_XA* bubble = At(qiPao, i))
            bubble->InitShow(i, engine::Guard(this, [this](int b) { ClickIndex(b); }));
    // A bubble may move on several places; its index stays.
    for (int i = 0; i + 1 < static_cast<int>(qiPao.size()); ++i)
        if (engine::Random::Int(0, 2) == 1)
            ChangePos(nodesteps::NodeOf(At(qiPao, i)), nodesteps::NodeOf(At(qiPao, i + 1)));
}

void AT_Task4_FSMYZ_XA::InitATItem() {
    InitAllqiPao();
    givertask::LoadTexts(info, kFirstText);
    for (int i = 0; i < static_cast<int>(ATelements.size()) && i < kLines; ++i) {
        AT_TaskItem* person = ItemAt(i);
        if (!person) continue;
        PXUtils::SetLocalPositionZ(person->GetNode(), -4.0f);
        // The old line has to be saved before Init_Chat hands the person the rhyme line, as
        // RestoreLines gives it back later.
        infoOrgin[static_cast<size_t>(i)] = person->chatStr;
        person->Init_Chat(true, info[static_cast<size_t>(i)]);
    }
}

void AT_Task4_FSMYZ_XA::ClickIndex(int index) {
    if (isGameOver) return;
    AT_Task4_FSMYZ_PaoPao_XA* bubble = At(qiPao, index);
    // A second tap on a marked bubble takes the mark away. Taps 0, 4, 4, 1, 2 leave {0, 1, 2} and
    // win.
    if (list.erase(index) > 0) {
        if (bubble) bubble->HideChoose();
    } else {
        list.insert(index);
        if (bubble) bubble->ShowChoose();
    }
    if (list.size() > 2) {
        // Locked before judging, so that later taps return at the top while the bubbles shrink.
        isGameOver = true;
        JudgeIsCanOver();
    }
}

void AT_Task4_FSMYZ_XA::JudgeIsCanOver() {
    // The set is sorted, so the order of the taps plays no part: 2, 0, 1 wins, while 0, 1, 3
    // fails.
    if (list == std::set<int>{0, 1, 2})
        CompleteTask({0, 0, 0});
    else
        TaskManualFail();
    for (auto& h : qiPao)
        if (AT_Task4_FSMYZ_PaoPao_XA* bubble = h.Get()) bubble->CloseShow();
}

void AT_Task4_FSMYZ_XA::RestoreLines() {
    for (int i = 0; i < static_cast<int>(ATelements.size()) && i < kLines; ++i)
        if (AT_TaskItem* person = ItemAt(i))
            person->Init_Chat(true, infoOrgin[static_cast<size_t>(i)]);
}

void AT_Task4_FSMYZ_XA::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    RestoreLines();
}

void AT_Task4_FSMYZ_XA::TaskManualFail() {
    AT_TaskBase::TaskManualFail();
    RestoreLines();
}

QV_COMPONENT(AT_Task4_FSMYZ_XA);
