/*
 * Opens and closes the evidence view over the courtroom's front view and turns its pages.
 * ClickEvidenceTri hides the front and pops the view up; CloseEvidence shrinks it and brings the
 * front back. The list containsNum is shared with the clue areas, which erase numbers from it and
 * then call IsFinishFinding; once it is empty, the task is told the right choice.
 */
#include "cities/JL/Game5_RZS_JL.h"

#include <utility>

#include "cities/JL/AT_IssueTask_RZS_JL.h"
#include "cities/JL/AT_TaskItem_RZS_JL.h"
#include "cities/JL/JLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void Game5_RZS_JL::Describe(engine::Fields<Game5_RZS_JL>& f) {
    using T = Game5_RZS_JL;
    f.Base<BaseGamePanel>();
    f.Field("t", &T::t);
    f.Field("evidence", &T::evidence);
    f.Field("zhezhao1", &T::zhezhao1);
    f.Field("allEvi", &T::allEvi);
    f.Field("close_evi", &T::close_evi);
    f.Field("skipButton", &T::skipButton);
    f.Field("containsNum", &T::containsNum);
    f.Field("aT_IssueTask_RZS_JL", &T::aT_IssueTask_RZS_JL);
    f.Field("aT_TaskItem_RZS_JLs", &T::aT_TaskItem_RZS_JLs);
    f.Field("eviTabs", &T::eviTabs);
    f.Method("ClickEvidenceTri", &T::ClickEvidenceTri);
    f.Method("CloseEvidence", &T::CloseEvidence);
}

AT_TaskBase* Game5_RZS_JL::PanelTask() const {
    return aT_IssueTask_RZS_JL.Get();
}

// One test for both the evidence view and the skip: the task exists, has been triggered and is not
// over.
bool Game5_RZS_JL::CaseOpen() const {
    const AT_IssueTask_RZS_JL* task = aT_IssueTask_RZS_JL.Get();
    return task && task->isTriggerTask && !task->IsTaskOver();
}

void Game5_RZS_JL::OnCreate() {
    BaseGamePanel::OnCreate();
    nodesteps::BindPresses(eviTabs, this, [this](int index) { ChangeEvi(index); });
}

void Game5_RZS_JL::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CaseOpen());
}

void Game5_RZS_JL::CloseWindow() {
    BaseGamePanel::CloseWindow();
    HideSkip();
}

void Game5_RZS_JL::OnTaskArmed(AT_TaskBase& /*task*/) {
    containsNum = Clues();
}

void Game5_RZS_JL::ClickEvidenceTri() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Nothing on screen has changed yet at this point, so a refused tap leaves the front view as
    // it was.
    if (!level || level->BaseIDGetAchieveIsComplete(kSlot) || !CaseOpen()) return;
    nodesteps::SetShown(t, false);
    nodesteps::SetShown(zhezhao1, true);
    HideSkip();
    if (engine::Node* view = evidence.Get()) {
        // A shrink may still be running from CloseEvidence; two scale tweens on one node would
        // work against each other.
        tw::KillTweens(view);
        // Starting from zero makes the view grow from nothing; the close button waits for the end
        // of the growth, so it can't be tapped halfway.
        view->SetLocalScale({0, 0, 0});
        tw::ScaleTo(view, 1, kPopSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(engine::Guard(this, [this] { nodesteps::SetShown(close_evi, true); }));
    }
    if (AT_IssueTask_RZS_JL* task = aT_IssueTask_RZS_JL.Get()) task->CloseChat();
    for (auto& h : aT_TaskItem_RZS_JLs)
        if (AT_TaskItem_RZS_JL* suspect = h.Get()) suspect->CloseChat();
}

void Game5_RZS_JL::CloseEvidence() {
    // Hidden before the shrink starts, so a second tap can't begin another close.
    nodesteps::SetShown(close_evi, false);
    // Shared by both ways out: run when the shrink ends, or at once when there is no view to
    // shrink.
    auto shut = engine::Guard(this, [this] {
        nodesteps::SetShown(zhezhao1, false);
        nodesteps::SetShown(t, true);
        // The skip comes back only for a case it can still skip.
        if (CaseOpen()) ShowSkip();
    });
    engine::Node* view = evidence.Get();
    if (!view) {
        shut();
        return;
    }
    tw::KillTweens(view);
    tw::ScaleTo(view, 0, kPopSeconds).SetEase(engine::Ease::InBack).OnComplete(shut);
}

// Each page is set on every call, so no record of the last page is needed; an index that matches
// no page hides them all.
void Game5_RZS_JL::ChangeEvi(int index) {
    for (size_t i = 0; i < allEvi.size(); ++i)
        nodesteps::SetShown(allEvi[i], static_cast<int>(i) == index);
}

void Game5_RZS_JL::IsFinishFinding() {
    // Only an empty list counts, so the order in which clues are ticked doesn't matter.
    if (!containsNum.empty()) return;
    engine::Log::Info("Count == 0");
    if (AT_IssueTask_RZS_JL* task = aT_IssueTask_RZS_JL.Get()) task->rightChoose = kRightChoice;
}

QV_COMPONENT(Game5_RZS_JL);
