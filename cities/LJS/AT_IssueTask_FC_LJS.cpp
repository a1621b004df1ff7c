/*
 * Runs a swap puzzle on nodes of the scene. The level handler records the home positions, collects
 * the tap elements and shuffles an unfinished board; InitATItem then opens the taps, and Z_ClickZi
 * passes each one to ljsswap until a solve is reported. The selection lives in two members and is
 * handed over as a Selection on each call.
 */
#include "cities/LJS/AT_IssueTask_FC_LJS.h"

#include <string>

#include "cities/LJS/SwapSteps_LJS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_FC_LJS::Describe(engine::Fields<AT_IssueTask_FC_LJS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("nineTran", &AT_IssueTask_FC_LJS::nineTran);
}

void AT_IssueTask_FC_LJS::OnStart() {
    AT_IssueTask::OnStart();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] { OnLevelLoaded(); }));
}

void AT_IssueTask_FC_LJS::OnLevelLoaded() {
    // Homes are recorded before Shuffle moves anything; afterwards the shuffled places would be
    // taken for the solution.
    ninePos = ljsswap::RecordHome(nineTran);
    elementContent.clear();
    for (int i = 0; i < static_cast<int>(nineTran.size()); ++i) {
        engine::Node* piece = nineTran[i].Get();
        ::ElementContent* e =
            piece ? piece->GetComponentInChildren<::ElementContent>(true) : nullptr;
        // A missing element is stored too, so that the index in this list stays the index of the
        // piece.
        elementContent.emplace_back(e);
        if (!e) {
            engine::Log::Error("AT_IssueTask_FC_LJS: 第" + std::to_string(i) + "块没有点击区域");
            continue;
        }
        e->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this, i] { Z_ClickZi(i); })));
    }
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Also shuffles when no level instance is found, since the slot then cannot be known as
    // finished.
    if (!level || !level->BaseIDGetAchieveIsComplete(achievementID))
        ljsswap::Shuffle(nineTran, ninePos);
    // Taps open with the task, not before.
    SetBoxes(false);
}

void AT_IssueTask_FC_LJS::SetBoxes(bool on) {
    for (const auto& h : elementContent)
        if (::ElementContent* e = h.Get()) e->SetBoxState(on);
}

void AT_IssueTask_FC_LJS::InitATItem() {
    AT_IssueTask::InitATItem();
    SetBoxes(true);
}

void AT_IssueTask_FC_LJS::Z_ClickZi(int index) {
    ljsswap::Selection sel{alreadyOneOnChecked, alreadyOnCheckedIndex};
    // False means the tap did not solve the board and the task goes on. On a solve the selection
    // is cleared and the taps shut before CompleteTask, so no further tap can move a piece.
    if (!ljsswap::TapPiece(nineTran, ninePos, sel, index, kRestScale)) return;
    ljsswap::ClearSelection(nineTran, sel, kRestScale);
    SetBoxes(false);
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_FC_LJS::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    SetBoxes(false);
    // Time may run out between the two taps of a swap, so a selection still pending is cleared.
    ljsswap::ClearSelection(nineTran, {alreadyOneOnChecked, alreadyOnCheckedIndex}, kRestScale);
}

QV_COMPONENT(AT_IssueTask_FC_LJS);
