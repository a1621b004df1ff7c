/*
 * Hangs one arch ribbon for each counted find and fails the task on a wrong ribbon.
 * ClickAchieveItem watches the base's nowCount and walks currentIdx along tapes, while InitATItem
 * routes taps on othertapes to ClickWrongTape. A wrong tap and CompleteTask both raise isOver,
 * which silences the wrong ribbons from then on.
 */
#include "cities/TT/AT_IssueTask_ZZBX_TT.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_ZZBX_TT::Describe(engine::Fields<AT_IssueTask_ZZBX_TT>& f) {
    using T = AT_IssueTask_ZZBX_TT;
    f.Base<AT_IssueTask>();
    f.Field("othertapes", &T::othertapes);
    f.Field("tapes", &T::tapes);
}

using engine::Log;

void AT_IssueTask_ZZBX_TT::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are the saved ones only once the level's data is in.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* l = LevelSceneMananger::Instance();
        if (!l || !l->BaseIDGetAchieveIsComplete(kSlot)) return;
        for (auto& tape : tapes)
            if (engine::Node* n = tape.Get()) PXUtils::Show(n);
    }));
}

void AT_IssueTask_ZZBX_TT::InitATItem() {
    AT_IssueTask::InitATItem();
    // A missing ribbon, or one without content, is logged and skipped, so the rest still get their
    // tap handlers.
    for (int k = 0; k < static_cast<int>(othertapes.size()); ++k) {
        AT_TaskItem_TT* tape = othertapes[static_cast<size_t>(k)].Get();
        ::ElementContent* content = tape ? tape->ElementContent() : nullptr;
        if (!content) {
            Log::Error("ZZBX: 错误彩带" + std::to_string(k) + "没有设置");
            continue;
        }
        content->SetL_ClickAction(
            engine::Action::From(engine::Guard(this, [this, k] { ClickWrongTape(k); })));
    }
}

void AT_IssueTask_ZZBX_TT::ClickWrongTape(int k) {
    // A task that ran out of time has nothing left to fail either.
    if (isOver || IsTaskOver()) return;
    // Raised before the pop-up opens, so a second wrong tap while it is showing returns early
    // instead of opening another.
    isOver = true;
    ShowPanelFail(kWrongReasonText, achievementID,
                  engine::Guard(this, [this] { TaskManualFail(); }));
    if (k >= 0 && k < static_cast<int>(othertapes.size()))
        if (AT_TaskItem_TT* tape = othertapes[static_cast<size_t>(k)].Get()) tape->ShowChat();
}

void AT_IssueTask_ZZBX_TT::ClickAchieveItem(int k) {
    // The base decides whether a tap counts, so its counter is compared across the call: with
    // currentIdx at 2, a rise of nowCount hangs tapes[2], and an unchanged count hangs nothing.
    const int before = nowCount;
    AT_IssueTask::ClickAchieveItem(k);
    // Only a find hangs a ribbon; finds beyond the ribbons leave them be.
    if (nowCount == before || currentIdx >= static_cast<int>(tapes.size())) return;
    if (engine::Node* n = tapes[static_cast<size_t>(currentIdx)].Get())
        PXUtils::Show(n);
    else
        Log::Error("ZZBX: 彩带" + std::to_string(currentIdx) + "没有设置");
    // Moves on even when the entry was empty, so a missing ribbon costs one find and does not
    // block the ribbons after it.
    ++currentIdx;
}

void AT_IssueTask_ZZBX_TT::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    isOver = true;
}

QV_COMPONENT(AT_IssueTask_ZZBX_TT);
