/*
 * Opens a find task's items through two side actions, talking to people and shaking a tree.
 * InitATItem arms both; the last talk unlocks items 0 and 1, and the leaves that fall after enough
 * shakes unlock items 3 to 5. Item 2 needs both actions, so each path checks the other's count.
 * Unlock is the common step that makes an item findable.
 */
#include "cities/LN/AT_IssueTask_SMGS_LN.h"

#include <array>

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/NodeSteps.h"

void AT_IssueTask_SMGS_LN::Describe(engine::Fields<AT_IssueTask_SMGS_LN>& f) {
    using T = AT_IssueTask_SMGS_LN;
    f.Base<AT_IssueTask>();
    f.Field("ren", &T::ren);
    f.Field("ren2", &T::ren2);
    f.Field("shui", &T::shui);
    f.Field("shu", &T::shu);
    f.Field("shuZhi", &T::shuZhi);
    f.Field("yezi", &T::yezi);
    f.Field("pos", &T::pos);
    // Registered by name so that scene data can call it; the people's taps are bound in code
    // instead.
    f.Method("Z_ClickShu", &T::Z_ClickShu);
}

using nodesteps::SetShown;

void AT_IssueTask_SMGS_LN::OnCreate() {
    AT_IssueTask::OnCreate();
    lnsteps::ExpectCount(*this, "ren", ren.size(), kPeople);
    lnsteps::ExpectCount(*this, "ren2", ren2.size(), ren.size());
    lnsteps::ExpectCount(*this, "shui", shui.size(), kPeople);
    lnsteps::ExpectCount(*this, "shuZhi", shuZhi.size(), 3);
    lnsteps::ExpectCount(*this, "pos", pos.size(), yezi.size());
    lnsteps::ExpectCount(*this, "ATelements", ATelements.size(), kFirstFree);
    // The tree takes shakes only once the task is accepted.
    if (engine::BoxCollider2D* box = shu.Get()) box->SetEnabled(false);
}

void AT_IssueTask_SMGS_LN::InitTask() {
    // Done before the slot check, so the people and shui also start right when the task is not
    // offered.
    for (size_t i = 0; i < ren.size(); ++i) {
        SetShown(ren[i], true);
        SetShown(ren2, static_cast<std::ptrdiff_t>(i), false);
        SetShown(shui, static_cast<std::ptrdiff_t>(i), false);
    }
    SetShown(shui, 0, true);
    if (!lnsteps::SlotFinished(kNeededSlot)) {
        engine::Log::Info("AT_IssueTask_SMGS_LN: 第" + std::to_string(kNeededSlot) +
                          "个任务未完成，不发布");
        return;
    }
    AT_IssueTask::InitTask();
}

void AT_IssueTask_SMGS_LN::InitATItem() {
    unlocked_.fill(false);
    dialogTxt = nodesteps::Text(kLineText);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
        // Items from kFirstFree on can be found at once. Items 0 and 1 only say their line until
        // the talks unlock them, and item 2 gets its line later, in UnLockObj.
        if (i >= kFirstFree)
            Unlock(i);
        else if (i < 2)
            item->Init_Chat(true, dialogTxt);
    }
    for (int i = 0; i < static_cast<int>(ren.size()); ++i) {
        ChatElement* person = ren[i].Get();
        if (!person) continue;
        person->SetEnabled(true);
        if (::ElementContent* content = person->ElementContent()) {
            // Old actions go first, so that a repeated setup does not make one tap count as two
            // talks.
            content->RmL_AllAction();
            lnsteps::BindTap(content, engine::Guard(this, [this, i] { Z_ClickRen(i); }));
        }
    }
    if (engine::BoxCollider2D* box = shu.Get()) box->SetEnabled(true);
}

void AT_IssueTask_SMGS_LN::Unlock(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) return;
    // unlocked_ covers only the items below kFirstFree, so the index must be checked before the
    // write.
    if (i < kFirstFree) unlocked_[static_cast<size_t>(i)] = true;
    item->InitControlAndID(this);
    BindItemClick(i);
    if (::ElementContent* content = item->ElementContent()) {
        content->SetClickState(true);
        content->SetBoxState(true);
    }
}

void AT_IssueTask_SMGS_LN::Z_ClickRen(int i) {
    // Talks open items only while the task runs.
    if (!lnsteps::TaskRuns(this)) return;
    clickRenCount += 1;
    if (clickRenCount < kPeople) {
        // The shown shui follows the number of talks: the first talk swaps shui 0 for shui 1, and
        // the last one shows them all.
        SetShown(shui, clickRenCount - 1, false);
        SetShown(shui, clickRenCount, true);
    } else {
        SetShown(shui, true);
        Unlock(0);
        Unlock(1);
        // The shakes may have been finished before the talks; if not, UnLockObj unlocks item 2
        // later.
        if (clickShuCount >= kShakes) Unlock(2);
    }
    // The person gives way to the ren2 figure, so the same one cannot be tapped and counted again.
    SetShown(ren2, i, true);
    SetShown(nodesteps::At(ren, i), false);
}

void AT_IssueTask_SMGS_LN::Z_ClickShu() {
    if (!lnsteps::TaskRuns(this)) return;
    clickShuCount += 1;
    static constexpr std::array<float, 3> kFrom = {-35, -25, -25};
    static constexpr std::array<float, 3> kTo = {-45, -35, -35};
    for (int b = 0; b < 3; ++b) {
        engine::Node* branch = nodesteps::At(shuZhi, b);
        if (!branch) continue;
        const engine::Vec3 e = branch->LocalEulerAngles();
        // Each swing starts from a fixed angle, so a shake during an unfinished swing does not add
        // to the tilt. Branch 0 goes from -35 to -45 and back, as two yoyo loops end where they
        // began.
        branch->SetLocalEulerAngles({e.x, e.y, kFrom[b]});
        engine::Tween swing =
            engine::tween::LocalRotateTo(branch, {e.x, e.y, kTo[b]}, kSwingSeconds)
                .SetLoops(2, engine::LoopMode::Yoyo);
        // Only the last branch carries the completion, so one shake drops the leaves once, not
        // three times; this needs shuZhi[2] to be set.
        if (b != 2) continue;
        swing.OnComplete(engine::Guard(this, [this] {
            if (clickShuCount < kShakes) return;
            engine::Node* branch0 = nodesteps::At(shuZhi, 0);
            engine::Node* tree = branch0 ? branch0->Parent() : nullptr;
            engine::Node* ground = tree ? tree->Parent() : nullptr;
            for (size_t i = 0; i < yezi.size(); ++i) {
                engine::Node* leaf = yezi[i].Get();
                engine::Node* place = i < pos.size() ? pos[i].Get() : nullptr;
                if (!leaf) continue;
                // The leaf moves to a local position taken from its place, so both must have the
                // same parent for it to land there.
                if (ground) leaf->SetParent(ground, true);
                if (!place) {
                    UnLockObj();
                    continue;
                }
                engine::tween::LocalMoveTo(leaf, place->LocalPosition(), kLeafSeconds)
                    .OnComplete(engine::Guard(this, [this] { UnLockObj(); }));
            }
            // With no leaf to land, the unlock has to be called directly.
            if (yezi.empty()) UnLockObj();
        }));
    }
}

void AT_IssueTask_SMGS_LN::UnLockObj() {
    // Each landing leaf calls this, and the first one does the work while the task runs.
    if (isOneUnLock || !lnsteps::TaskRuns(this)) return;
    isOneUnLock = true;
    for (int i = 3; i <= 5; ++i) Unlock(i);
    // Item 2 may be findable already (talked to everyone while the leaves fell).
    if (AT_TaskItem* item = ItemAt(2); item && !unlocked_[2]) {
        // The line is set before the possible unlock, so that the find setup comes last.
        item->Init_Chat(true, dialogTxt);
        if (clickShuCount >= kShakes && clickRenCount >= kPeople) Unlock(2);
    }
    if (engine::BoxCollider2D* box = shu.Get()) box->GetNode()->SetActive(false);
}

QV_COMPONENT(AT_IssueTask_SMGS_LN);
