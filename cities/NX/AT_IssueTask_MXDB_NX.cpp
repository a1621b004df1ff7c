/*
 * Runs a search in which found items return to the scene and speak according to whether their
 * partner is back. A tap counts the item at once and sends it off; when the move ends, Returned
 * records it and picks its line. The original lines are saved at the grant and put back when the
 * task completes or times out.
 */
#include "cities/NX/AT_IssueTask_MXDB_NX.h"

#include <algorithm>

#include "cities/NX/NXSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "level/NodeSteps.h"

void AT_IssueTask_MXDB_NX::Describe(engine::Fields<AT_IssueTask_MXDB_NX>& f) {
    f.Base<AT_IssueTask>();
    f.Field("pos", &AT_IssueTask_MXDB_NX::pos);
}

void AT_IssueTask_MXDB_NX::InitATItem() {
    AT_IssueTask::InitATItem();
    // Saved before any tap, because Returned overwrites the lines that ResetLines later restores.
    startChat.assign(ATelements.size(), {});
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) startChat[i] = item->chatStr;
}

bool AT_IssueTask_MXDB_NX::IsBack(int i) const {
    return std::find(alredyClickIndex.begin(), alredyClickIndex.end(), i) != alredyClickIndex.end();
}

void AT_IssueTask_MXDB_NX::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    nxsteps::PlayFindSound();
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    AddTaskInfo();
    ShowFoundCount();
    engine::Node* home = nodesteps::At(pos, i);
    // Without a place node the item returns to where it stands now.
    const engine::Vec3 at = home ? home->Position() : item->GetNode()->Position();
    item->TaskMoveUp(at, true, engine::Guard(this, [this, i] { Returned(i); }));
    if (isEleShowEffect) item->ShowEffect();
    CompleteWhenAllFound(i);
}

void AT_IssueTask_MXDB_NX::Returned(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
    // Recorded on return, not on the tap, so a partner still on its way does not count as back.
    alredyClickIndex.push_back(i);
    // Looks both ways, as i may be either half. If item 5 returns first, neither 1 nor 9 is back
    // and it speaks; when item 1 follows, it finds 5 and stays silent.
    if (IsBack(i - kPairGap) || IsBack(i + kPairGap)) {
        // An empty line set: the partner falls silent and takes no tap.
        item->Init_Chat(true, "");
    } else {
        nxsteps::Speak(item, nxsteps::Text(kWaitTextID), 0);
    }
    if (i == kFadingItem)
        if (::ElementContent* content = item->ElementContent())
            if (engine::SpriteRenderer* sr = content->SprteR()) sr->color = {1, 1, 1, 1.0f / 255};
    item->isShowTipsEffect = false;
}

void AT_IssueTask_MXDB_NX::ResetLines() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            item->Init_Chat(0, true, i < static_cast<int>(startChat.size()) ? startChat[i] : "");
}

void AT_IssueTask_MXDB_NX::CompleteTask(engine::Vec3 position) {
    // A repeated call must not set the lines again.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    ResetLines();
}

void AT_IssueTask_MXDB_NX::TaskTimeOut() {
    // Read before the base call, which may itself end the task; the lines are restored only if
    // this time-out ended it.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::TaskTimeOut();
    if (!wasOver) ResetLines();
}

QV_COMPONENT(AT_IssueTask_MXDB_NX);
