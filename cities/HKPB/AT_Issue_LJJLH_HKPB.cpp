/*
 * Judges each bead tap by the bead's kind against the kinds already picked. A new kind goes
 * through the base's ClickAchieveItem and is then stored; a repeated one opens the losing prompt,
 * whose callbacks either start a new round with InitGame or fail the task. isOver blocks taps
 * after a loss or a win, and InitGame clears it for the next round.
 */
#include "cities/HKPB/AT_Issue_LJJLH_HKPB.h"

#include <algorithm>

#include "cities/HKPB/HKPBSteps.h"
#include "cities/HKPB/TaskItem_LJJLH_HKPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/render/SpriteRenderer.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_Issue_LJJLH_HKPB::Describe(engine::Fields<AT_Issue_LJJLH_HKPB>& f) {
    f.Base<AT_IssueTask>();
    f.Field("bead_parent", &AT_Issue_LJJLH_HKPB::bead_parent);
}

void AT_Issue_LJJLH_HKPB::InitTask() {
    AT_IssueTask::InitTask();
    setCount = kKinds;  // nine kinds, however many beads lie about
    collect_items.clear();
}

void AT_Issue_LJJLH_HKPB::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->InitControlAndID(this);
        nodesteps::SetShown(item->MainObj(), true);
        ::ElementContent* content = item->ElementContent();
        if (!content) continue;
        // The retry comes through here too, so a bead already picked gets its scale, place, tap
        // states and colour back.
        content->GetNode()->SetLocalScale({1, 1, 1});
        content->GetNode()->SetLocalPosition({0, 0, 0});
        content->SetBoxState(true);
        content->SetClickState(true);
        if (engine::SpriteRenderer* sr = content->SprteR()) sr->color = {1, 1, 1, 1};
        BindItemClick(i);
    }
}

void AT_Issue_LJJLH_HKPB::ClickAchieveItem(int i) {
    if (isOver) return;
    // An item of another class carries no kind, so its tap is dropped.
    auto* bead = dynamic_cast<TaskItem_LJJLH_HKPB*>(ItemAt(i));
    if (!bead) return;
    const int kind = bead->type;
    if (std::find(collect_items.begin(), collect_items.end(), kind) != collect_items.end()) {
        // A kind picked twice fails at once; nothing counts for it.
        isOver = true;
        hkpbsteps::Lose(kReasonText, kAgainText, engine::Guard(this, [this] { InitGame(); }),
                        engine::Guard(this, [this] {
                            TaskManualFail();
                            SetTipsEffect(false);
                        }));
        return;
    }
    // Kinds count from 1 and children from 0, so kind 9 lights child 8; a kind without a child
    // lights nothing but still counts.
    if (engine::Node* beads = bead_parent.Get(); beads && kind >= 1 && kind <= beads->ChildCount())
        beads->GetChild(kind - 1)->SetActive(true);
    AT_IssueTask::ClickAchieveItem(i);
    collect_items.push_back(kind);
    // Asked after the base call, since that call may have ended the task with this very bead.
    if (IsTaskOver()) isOver = true;
}

void AT_Issue_LJJLH_HKPB::InitGame() {
    // The task may have ended while the prompt stood open; then no new round starts.
    if (IsTaskOver()) return;
    if (engine::Node* beads = bead_parent.Get())
        for (int k = 0; k < beads->ChildCount(); ++k) beads->GetChild(k)->SetActive(false);
    SetTipsEffect(true);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
    nowCount = 0;
    InitATItem();
    isOver = false;
    // The kinds must be emptied along with nowCount: a kind left here would turn its first tap of
    // the new round into a loss.
    collect_items.clear();
    if (PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox())
        bar->ClickATTask(this, GetTaskCountInfo(false));
    if (ATTriggerChatModel* bubble = chatModel.Get())
        bubble->FlashChatStr(triggerChatStr, GetChatStr(), true);
}

void AT_Issue_LJJLH_HKPB::SetTipsEffect(bool on) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = on;
}

void AT_Issue_LJJLH_HKPB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    SetTipsEffect(false);
}

void AT_Issue_LJJLH_HKPB::CloseTask() {
    AT_IssueTask::CloseTask();
    SetTipsEffect(false);
}

QV_COMPONENT(AT_Issue_LJJLH_HKPB);
