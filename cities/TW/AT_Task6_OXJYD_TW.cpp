/*
 * Runs a puzzle solved by swapping pieces, which other tasks' souvenirs bring into view. InitTask
 * shows the pieces already earned, and Reveal adds one earned during the visit. One tap picks a
 * piece, held in nowItem and nowIndex; a tap on another swaps the two and checks the order.
 */
#include "cities/TW/AT_Task6_OXJYD_TW.h"

#include <algorithm>
#include <utility>

#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"

void AT_Task6_OXJYD_TW::Describe(engine::Fields<AT_Task6_OXJYD_TW>& f) {
    f.Base<AT_IssueTask>();
}

void AT_Task6_OXJYD_TW::InitTask() {
    AT_IssueTask::InitTask();
    for (int p = 0; p < kPieces; ++p)
        if (AT_TaskItem* piece = ItemAt(p)) piece->GetNode()->SetActive(false);
    AT_TriggerElement* giver = triggerEle.Get();
    if (giver) giver->GetNode()->SetActive(false);
    // The giver returns only if every slot in kRevealSlot has its souvenir taken. ShowAT does not
    // touch the giver, so this is decided anew at each InitTask.
    const bool all = std::all_of(kRevealSlot.begin(), kRevealSlot.end(),
                                 [](int slot) { return twsteps::SouvenirTaken(slot); });
    if (all && giver) giver->GetNode()->SetActive(true);
    for (int p = 0; p < kPieces; ++p)
        if (twsteps::SouvenirTaken(kRevealSlot[static_cast<size_t>(p)])) ShowAT(p);
}

void AT_Task6_OXJYD_TW::ShowAT(int id) {
    if (AT_TaskItem* piece = ItemAt(id))
        piece->GetNode()->SetActive(true);
    else
        engine::Log::Error("AT_Task6_OXJYD_TW: 没有拼图块 " + std::to_string(id));
}

// Static, so that a task can pass its own paixu link unchecked; an unset link is logged and the
// caller carries on.
void AT_Task6_OXJYD_TW::Reveal(const engine::Handle<AT_Task6_OXJYD_TW>& puzzle, int id) {
    if (AT_Task6_OXJYD_TW* p = puzzle.Get())
        p->ShowAT(id);
    else
        engine::Log::Error("没有设置拼图任务paixu");
}

void AT_Task6_OXJYD_TW::ClickAchieveItem(int i) {
    AT_TaskItem* piece = ItemAt(i);
    // i also indexes nowAnswer below, so elements past the pieces are turned away here.
    if (!piece || i >= kPieces || IsTaskOver()) return;
    AT_TaskItem* picked = nowItem.Get();
    if (!picked) {
        engine::tween::ScaleTo(piece->GetNode(), kPickedScale, kPickSeconds);
        nowItem = piece;
        nowIndex = i;
        return;
    }
    // A second tap on the picked piece puts it down without a swap or a check.
    if (picked == piece) {
        engine::tween::ScaleTo(piece->GetNode(), kRestScale, kPickSeconds);
        nowItem = {};
        nowIndex = -1;
        return;
    }
    // nowAnswer must change together with the nodes' positions, or the check would judge another
    // order than the one on screen. With piece 0 picked and piece 2 tapped, entries 0 and 2 change
    // places just as the two nodes do.
    std::swap(nowAnswer[static_cast<size_t>(i)], nowAnswer[static_cast<size_t>(nowIndex)]);
    const engine::Vec3 a = piece->GetNode()->Position();
    piece->GetNode()->SetPosition(picked->GetNode()->Position());
    picked->GetNode()->SetPosition(a);
    // Only the picked piece was enlarged, so only it has to shrink back.
    picked->GetNode()->SetLocalScale({kRestScale, kRestScale, kRestScale});
    nowItem = {};
    nowIndex = -1;
    JudgeIsGameOver();
}

bool AT_Task6_OXJYD_TW::IsGameRightOver() const {
    return nowAnswer == rightAnswer;
}

void AT_Task6_OXJYD_TW::JudgeIsGameOver() {
    if (!IsGameRightOver()) return;
    CompleteTask({0, 0, 0});
    TaskEnd();
}

// Goes through all of ATelements, not just the pieces, and takes away both actions and boxes, so
// the solved picture cannot be rearranged.
void AT_Task6_OXJYD_TW::TaskEnd() {
    for (int p = 0; p < static_cast<int>(ATelements.size()); ++p) {
        AT_TaskItem* piece = ItemAt(p);
        if (!piece) continue;
        piece->GetNode()->SetLocalScale({kRestScale, kRestScale, kRestScale});
        if (::ElementContent* c = piece->ElementContent()) {
            c->RmL_AllAction();
            c->SetBoxState(false);
        }
    }
}

QV_COMPONENT(AT_Task6_OXJYD_TW);
