/*
 * Closes a giver's stage and leads on to the next room. TaskEnd shows a failure line under the W
 * mark, or trades the E mark for the Q mark and arms ClickThanks once that is done. ClickThanks
 * speaks the thanks line, starts the linked task and, kLeadSeconds later, swaps the rooms. The
 * delayed steps look up their level, task and room again when they run, since these may have gone
 * meanwhile.
 */
#include "cities/TWG/AT_TriggerElement_RCZB_TWG.h"

#include "cities/TWG/AT_IssueTask_RCZB_TWG.h"
#include "cities/TWG/TC_Game2_Room_TWG.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/tasks/GiverTaskSteps.h"

namespace tw = engine::tween;

void AT_TriggerElement_RCZB_TWG::Describe(engine::Fields<AT_TriggerElement_RCZB_TWG>& f) {
    using T = AT_TriggerElement_RCZB_TWG;
    f.Base<AT_TriggerElement>();
    f.Field("nextSceneIndex", &T::nextSceneIndex);
    f.Field("lastTC", &T::lastTC);
    f.Field("aT_IssueTask_RCZB_TWG", &T::aT_IssueTask_RCZB_TWG);
    f.Field("endStr", &T::endStr);
}

void AT_TriggerElement_RCZB_TWG::TaskEnd(bool isSuc, std::string failStr) {
    ::ElementContent* own = ElementContent();
    // Taps are off while the marks change; on success they come back when the sequence ends.
    if (own) own->SetClickState(false);
    if (!isSuc) {
        if (own) own->RmL_AllAction();
        // The caller's reason wins; the configured text fills in for an empty one, and without a
        // configuration the line stays empty.
        std::string line = failStr;
        if (line.empty())
            if (CFGMananger* cfg = CFGMananger::Instance())
                line = cfg->GetDynamicText(kFailTextID).text;
        // The line and the W mark wait for the E mark to be put away, so the two marks don't show
        // together.
        SetMarkState(EMark(), false, engine::Guard(this, [this, line] {
                         Init_Chat(true, line);
                         if (engine::Node* w = WMark()) SetMarkState(w, true, nullptr);
                     }));
        return;
    }
    engine::Node* q = QMark();
    engine::Node* e = EMark();
    if (q) {
        // Scaled to zero before it is activated, or the mark would flash at its old size before
        // growing.
        q->SetLocalScale({0, 0, 0});
        q->SetActive(true);
    }
    // A sequence left from an earlier call would pull at the same scales and could arm the tap
    // early.
    if (seq.IsActive()) seq.Kill();
    seq = tw::NewSequence().SetTarget(this);
    if (e) seq.Append(tw::ScaleTo(e, 0.0f, 0.2f).SetEase(engine::Ease::InBack));
    if (q) seq.Append(tw::ScaleTo(q, 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
    // As long as the two 0.2 s tweens together, so the tap is armed after the same wait without
    // marks.
    if (!e && !q) seq.AppendInterval(0.4f);
    seq.OnComplete(engine::Guard(this, [this] {
        ::ElementContent* c = ElementContent();
        if (!c) return;
        c->SetClickState(true);
        c->SetBoxState(true);
        c->SetL_ClickAction(engine::Action::Bind(this, &AT_TriggerElement_RCZB_TWG::ClickThanks));
    }));
}

void AT_TriggerElement_RCZB_TWG::ClickThanks() {
    // Turned off at the first tap, so a second one can't start another lead-in.
    if (::ElementContent* c = ElementContent()) c->SetClickState(false);
    AT_IssueTask_RCZB_TWG* task = aT_IssueTask_RCZB_TWG.Get();
    // The thanks line is read before the next stage's lines replace it.
    const std::string thanks = task ? task->rewardTankWord : std::string();
    PXUtils::TimeTween(
        kLeadSeconds,
        engine::Guard(this,
                      [this, thanks] {
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance()) {
                              isShowingChat = true;
                              level->ShowNormalChat_AutoRecycle(
                                  thanks, givertask::ChatAnchor(this), isTopElement,
                                  engine::Guard(this, [this] { isShowingChat = false; }), GetNode(),
                                  strLimit, 0, ChatOffset::mid);
                          }
                          if (AT_IssueTask_RCZB_TWG* t = aT_IssueTask_RCZB_TWG.Get()) t->InitTask();
                      }),
        engine::Guard(this,
                      [this] {
                          LevelSceneMananger* level = LevelSceneMananger::Instance();
                          if (level) {
                              level->CloseGamePanel();
                              level->Click_OpenGamePanel(nextSceneIndex);
                          }
                          // Put away at once: the room that opens keeps the panel mask.
                          if (BaseGamePanel* room = lastTC.Get();
                              room && room->gameID != nextSceneIndex) {
                              // The id test keeps a lastTC that is itself the room just opened
                              // from being reset. HideSkip belongs to TC_Game2_Room_TWG, hence the
                              // cast; another kind of panel goes straight to SetStartState.
                              if (auto* r = dynamic_cast<TC_Game2_Room_TWG*>(room)) r->HideSkip();
                              room->SetStartState();
                          }
                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_TriggerElement_RCZB_TWG);
