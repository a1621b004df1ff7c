/*
 * Plays a game of chance in which one tween or timer hands over to the next: a giver tap launches
 * the lantern, its arrival makes the draw, and the draw picks the landing that completes the task
 * or the drift that opens the lose pop-up. The task can end while a timer runs, so the arrival and
 * both timers test IsTaskOver() again before they act. The retry moves nothing by itself beyond
 * the reset; it sets isGameAgain, which lets the next giver tap launch once more.
 */
#include "cities/FHGZ/AT_IssueTask_NFCCMX_FHGZ.h"

#include "cities/FHGZ/TownSteps_FHGZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_NFCCMX_FHGZ::Describe(engine::Fields<AT_IssueTask_NFCCMX_FHGZ>& f) {
    using T = AT_IssueTask_NFCCMX_FHGZ;
    f.Base<AT_IssueTask>();
    f.Field("zhedang", &T::zhedang);
}

engine::Node* AT_IssueTask_NFCCMX_FHGZ::Lantern() const {
    AT_TaskItem* item = ItemAt(0);
    return item ? item->GetNode() : nullptr;
}

// The start is kept as a world position, and GameAgain() writes it back as one, although the
// floating itself runs on local Y.
void AT_IssueTask_NFCCMX_FHGZ::OnStart() {
    AT_IssueTask::OnStart();
    if (engine::Node* lantern = Lantern())
        startPos = lantern->Position();
    else
        engine::Log::Error("AT_IssueTask_NFCCMX_FHGZ: 没有河灯");
}

void AT_IssueTask_NFCCMX_FHGZ::ClickTriggerEle() {
    switch (fhgztown::BeginTap(*this)) {
        case fhgztown::Tap::Busy:
        case fhgztown::Tap::Refused:
            return;
        case fhgztown::Tap::Given:
            fhgztown::ReplayAtGiver(*this);
            // Once the task is given, a tap here normally just replays the giver's line. Without
            // the flag, a tap in mid-float would restart the move.
            if (isGameAgain) MoveHuaDeng();
            return;
        case fhgztown::Tap::Granted:
            fhgztown::StartAtGiver(*this);
            MoveHuaDeng();
            return;
    }
}

void AT_IssueTask_NFCCMX_FHGZ::MoveHuaDeng() {
    isGameAgain = false;
    engine::Node* lantern = Lantern();
    if (!lantern) return;
    move_.Kill();
    move_ = engine::tween::LocalMoveY(lantern, kFloatY, kFloatSeconds)
                .SetDelay(kLaunchDelay)
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::Guard(this, [this] { Arrived(); }));
}

void AT_IssueTask_NFCCMX_FHGZ::Arrived() {
    engine::Node* lantern = Lantern();
    if (!lantern || IsTaskOver()) return;
    // The upper bound is excluded, so the draw is 0 or 1: 1 drifts off, 0 lands.
    if (engine::Random::Int(0, 2) == 1) {
        move_ = engine::tween::LocalMoveY(lantern, kDriftY, kDriftSeconds)
                    .SetDelay(kAfterDrawDelay)
                    .SetEase(engine::Ease::Linear);
        // Counted from the draw, not from the end of the drift. The drift runs from 0.3 s to 1.8
        // s, so the pop-up opens at 1.5 s with the lantern still moving.
        PXUtils::TimeTween(kFailDelay, {},
                           engine::Guard(this,
                                         [this] {
                                             if (IsTaskOver()) return;
                                             ShowPanelLoseFlow(
                                                 kFailTextID, kAgainTextID, achievementID,
                                                 engine::Guard(this, [this] { GameAgain(); }),
                                                 engine::Guard(this, [this] { TaskManualFail(); }));
                                         }))
            .SetTarget(this);
        return;
    }
    if (engine::Node* cover = zhedang.Get()) cover->SetActive(false);
    move_ = engine::tween::LocalMoveTo(lantern, LandingPlace(), kLandSeconds)
                .SetDelay(kAfterDrawDelay)
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::Guard(this, [this] { Landed(); }));
}

void AT_IssueTask_NFCCMX_FHGZ::Landed() {
    engine::Node* lantern = Lantern();
    if (!lantern) return;
    // This bobbing loops without end and so has no completion to wait for; a separate timer
    // completes the task.
    move_ = engine::tween::LocalMoveAdd(lantern, {0, kBobRise, 0}, kBobSeconds)
                .SetLoops(-1, engine::LoopMode::Yoyo)
                .SetEase(engine::Ease::Linear);
    PXUtils::TimeTween(kCompleteDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         if (!IsTaskOver()) CompleteTask({0, 0, 0});
                                     }))
        .SetTarget(this);
}

void AT_IssueTask_NFCCMX_FHGZ::GameAgain() {
    if (IsTaskOver()) return;
    isGameAgain = true;
    // Kill the move before resetting the position, or a drift still running would pull the lantern
    // away from its start.
    move_.Kill();
    if (engine::Node* lantern = Lantern()) lantern->SetPosition(startPos);
    if (engine::Node* cover = zhedang.Get()) cover->SetActive(true);
}

QV_COMPONENT(AT_IssueTask_NFCCMX_FHGZ);
