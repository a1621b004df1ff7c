/*
 * Runs the tile-picking rules over the tiles in leaves. InitGame records where each tile stands
 * and what covers it, then hands out kinds and tap callbacks; GameAgain restores from those
 * records. A tap reaches ClickLeave, which accepts the tile only if it is uncovered and of the
 * kind in nowIndex, then RemoveNode strikes it from the cover lists so that the tiles under it
 * open up. leaveList queues picked tiles until their triple is hidden, and rightTimes counts
 * towards the win.
 */
#include "cities/AH/TC_Game14_YKSPZ_AH.h"

#include <string>

#include "cities/AH/AT_IssueTask_YKSPZ_AH.h"
#include "cities/AH/TC_Game14_YKSPZ_Leave_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game14_YKSPZ_AH::Describe(engine::Fields<TC_Game14_YKSPZ_AH>& f) {
    using T = TC_Game14_YKSPZ_AH;
    f.Base<BaseGamePanel>();
    f.Field("leaves", &T::leaves);
    f.Field("task", &T::task);
    f.Field("skipButton", &T::skipButton);
}

TC_Game14_YKSPZ_AH::TC_Game14_YKSPZ_AH() {
    defaultSlot = 14;
}

AT_TaskBase* TC_Game14_YKSPZ_AH::PanelTask() const {
    return task.Get();
}

bool TC_Game14_YKSPZ_AH::CanSkip() const {
    const AT_IssueTask_YKSPZ_AH* t = task.Get();
    return t && t->IsGameLive();
}

void TC_Game14_YKSPZ_AH::OnCreate() {
    BaseGamePanel::OnCreate();
    ChangeBtnState(false);
}

void TC_Game14_YKSPZ_AH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip());
}

void TC_Game14_YKSPZ_AH::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

void TC_Game14_YKSPZ_AH::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    InitGame();
    // OpenGameWindow offers the skip only at the moment of opening, so a window already open when
    // the task is armed needs it shown here.
    if (IsOpen()) ShowSkip();
}

void TC_Game14_YKSPZ_AH::OnTaskTimeOut() {
    ChangeBtnState(false);
    HideSkip();
}

void TC_Game14_YKSPZ_AH::InitGame() {
    rightTimes = 0;
    nowIndex = 0;
    leaveList.clear();
    startPos.clear();
    startList.clear();
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i) {
        TC_Game14_YKSPZ_Leave_AH* tile = leaves[static_cast<size_t>(i)].Get();
        // An empty handle still gets an entry, so index i means the same tile in startPos,
        // startList and leaves.
        startPos.push_back(tile ? tile->GetNode()->LocalPosition() : engine::Vec3{});
        startList.push_back(tile ? tile->childNodes
                                 : std::vector<engine::Handle<TC_Game14_YKSPZ_Leave_AH>>{});
        if (!tile) continue;
        tile->InitLeave(i % 3, i, engine::Guard(this, [this, i] { ClickLeave(i); }));
        tile->SetTakesTaps(true);
    }
}

void TC_Game14_YKSPZ_AH::ClickLeave(int tileId) {
    TC_Game14_YKSPZ_Leave_AH* tile = nodesteps::At(leaves, tileId);
    if (!tile || !CanSkip()) return;
    engine::Log::Info("ID：" + std::to_string(tileId));
    engine::Log::Info("Index：" + std::to_string(tile->index));
    if (tile->IsBeCover()) {
        engine::Log::Info("已被遮挡");
        return;
    }
    // A wrong kind costs nothing: with nowIndex at 1, tiles 1, 4 and 7 count and tile 3 is
    // ignored.
    if (tile->index != nowIndex) return;
    rightTimes += 1;
    leaveList.push_back(tile);
    nowIndex += 1;
    tile->ClickSuccess();
    if (nowIndex == 3) {
        nowIndex = 0;
        PXUtils::TimeTween(0.5f, {},
                           engine::Guard(this,
                                         [this] {
                                             // Hides the three oldest picks. nowIndex has already
                                             // wrapped, so the next triple may have begun by now:
                                             // with tiles 0, 1, 2, 3 queued, 3 stays. The empty
                                             // check covers a list cleared by GameAgain meanwhile.
                                             for (int k = 0; k < 3 && !leaveList.empty(); ++k) {
                                                 leaveList.front()->HideLeave();
                                                 leaveList.erase(leaveList.begin());
                                             }
                                         }))
            .SetTarget(this);
    }
    RemoveNode(tileId);
    if (rightTimes != static_cast<int>(leaves.size())) return;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            HideSkip();
                            CompletePanelTask();
                        }));
}

void TC_Game14_YKSPZ_AH::RemoveNode(int tileId) {
    TC_Game14_YKSPZ_Leave_AH* picked = nodesteps::At(leaves, tileId);
    for (auto& h : leaves)
        if (TC_Game14_YKSPZ_Leave_AH* tile = h.Get()) tile->RemoveTargetNode(picked);
}

void TC_Game14_YKSPZ_AH::ChangeBtnState(bool on) {
    for (auto& h : leaves)
        if (TC_Game14_YKSPZ_Leave_AH* tile = h.Get()) tile->SetTakesTaps(on);
}

void TC_Game14_YKSPZ_AH::GameAgain() {
    rightTimes = 0;
    nowIndex = 0;
    leaveList.clear();
    for (int i = 0; i < static_cast<int>(leaves.size()); ++i) {
        TC_Game14_YKSPZ_Leave_AH* tile = leaves[static_cast<size_t>(i)].Get();
        // Without a prior InitGame there are no records, and the tile is left as it is.
        if (!tile || i >= static_cast<int>(startPos.size())) continue;
        tile->GetNode()->SetLocalPosition(startPos[static_cast<size_t>(i)]);
        tile->InitChildNodeList(startList[static_cast<size_t>(i)]);
        tile->ShowLeave();
    }
}

void TC_Game14_YKSPZ_AH::SkipGame() {
    HideSkip();
    for (auto& h : leaves)
        if (TC_Game14_YKSPZ_Leave_AH* tile = h.Get()) {
            tile->SetTakesTaps(false);
            tile->HideLeave();
        }
    // The task completes only in the win callback, not at the skip itself.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { CompletePanelTask(); }));
}

QV_COMPONENT(TC_Game14_YKSPZ_AH);
