/*
 * Sends an item round a path of markers and lets it be caught once its giver has been tapped.
 * Opening the panel starts two short timers: one builds the looping path tween a single time, the
 * other shows the item and plays the tween. The giver's tap puts Catch on the item; Catch stops
 * the lap and swaps the item for feitou and the stairs, whose click closes the panel and climbs
 * on. The flags isCanStart, isTrigger and isCaught are never set back here, so a finished step
 * does not repeat on a later opening.
 */
#include "cities/HZ/TC_Game4_1_SCBGL_HZ.h"

#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"
#include "cities/HZ/AT_TriggerElement_SCBGL_HZ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

using nodesteps::SetShown;

void TC_Game4_1_SCBGL_HZ::Describe(engine::Fields<TC_Game4_1_SCBGL_HZ>& f) {
    using T = TC_Game4_1_SCBGL_HZ;
    f.Base<BaseGamePanel>();
    f.Field("aT_TaskBase_SCBGL_HZ", &T::aT_TaskBase_SCBGL_HZ);
    f.Field("triggerEle", &T::triggerEle);
    f.Field("taskItem", &T::taskItem);
    f.Field("feitou", &T::feitou);
    f.Field("stairs", &T::stairs);
    f.Field("posTran", &T::posTran);
    f.Method("ClickStairs", &T::ClickStairs);
}

void TC_Game4_1_SCBGL_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] {
            LevelSceneMananger* l = LevelSceneMananger::Instance();
            const std::vector<bool>& taken = l->GetATAchieveIsCompleteInfo();
            const size_t slot = AT_TaskBase_SCBGL_HZ::kSlot;
            // A list too short to hold the slot counts as not completed, and the stage stays
            // playable.
            if (slot < taken.size() && taken[slot]) ShowFinished();
        }));
}

// Clearing isCanStart makes OpenGameWindow return before its timers and the giver's offer, so the
// item stays hidden.
void TC_Game4_1_SCBGL_HZ::ShowFinished() {
    if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get()) {
        giver->HideAllMark();
        giver->Init_Chat(false, "");
    }
    SetShown(feitou, true);
    SetShown(taskItem, false);
    isCanStart = false;
}

void TC_Game4_1_SCBGL_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (!isCanStart) return;
    // Started on each opening while the stage can be played. On the first one the path is due at
    // 0.355 s, just before this timer at 0.36 s. The flags are tested when it fires, so an item
    // already caught is not shown again.
    PXUtils::TimeTween(0.36f, {},
                       engine::Guard(this,
                                     [this] {
                                         if (isCaught || !isCanStart) return;
                                         SetShown(taskItem, true);
                                         tween.Play();
                                     }))
        .SetTarget(this);
    // The path and the giver's offer are set up once; later openings replay the same tween.
    if (!isOnlyOne) return;
    isOnlyOne = false;
    PXUtils::TimeTween(0.355f, {},
                       engine::Guard(this,
                                     [this] {
                                         // Empty handles are skipped, so a missing marker shortens
                                         // the path instead of adding a false point.
                                         posV3.clear();
                                         for (size_t i = 0; i < posTran.size() && i < 8; ++i)
                                             if (engine::Node* p = posTran[i].Get())
                                                 posV3.push_back(p->LocalPosition());
                                         MoveFeitou();
                                     }))
        .SetTarget(this);
    AT_TriggerElement_SCBGL_HZ::OfferStage(*this, triggerEle, kGiverLine,
                                           engine::Guard(this, [this] { ClickGiver(); }));
}

// The points are local positions, hence options.local: markers under a different parent from the
// item would shift the path.
void TC_Game4_1_SCBGL_HZ::MoveFeitou() {
    AT_TaskItem* item = taskItem.Get();
    if (!item || posV3.empty()) return;
    engine::tween::PathOptions options;
    options.shape = engine::tween::PathShape::CatmullRom;
    options.local = true;
    options.resolution = 10;
    tween = engine::tween::PathMove(item->GetNode(), posV3, kLapSeconds, options)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopMode::Restart)
                .SetTarget(item);
    // If the panel was closed before the path was built, the lap waits here until the next opening
    // plays it.
    if (isCaught || !IsOpen()) tween.Pause();
}

// Until this runs, this class gives the item no click action. A second tap on the giver returns at
// once.
void TC_Game4_1_SCBGL_HZ::ClickGiver() {
    if (isTrigger) return;
    isTrigger = true;
    if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get()) giver->TriggerTask();
    if (AT_TaskItem* item = taskItem.Get())
        if (::ElementContent* c = item->ElementContent())
            c->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] { Catch(); })));
}

void TC_Game4_1_SCBGL_HZ::Catch() {
    AT_TaskItem* item = taskItem.Get();
    if (!item || isCaught) return;
    // Set before the delayed swap, so another tap during those 0.27 s does nothing.
    isCaught = true;
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    item->ShowEffect();
    tween.Pause();
    PXUtils::TimeTween(0.27f, {},
                       engine::Guard(this,
                                     [this] {
                                         SetShown(taskItem, false);
                                         SetShown(feitou, true);
                                         SetShown(stairs, true);
                                         if (AT_TriggerElement_SCBGL_HZ* giver = triggerEle.Get()) {
                                             giver->HideAllMark();
                                             giver->Init_Chat(1, true,
                                                              nodesteps::Text(kCaughtLine));
                                         }
                                     }))
        .SetTarget(this);
}

void TC_Game4_1_SCBGL_HZ::ClickStairs() {
    CloseWindow();
    if (AT_TaskBase_SCBGL_HZ* task = aT_TaskBase_SCBGL_HZ.Get()) task->ClimbTo(kNext);
}

// The lap is paused, not killed, so the next opening can play the same tween.
void TC_Game4_1_SCBGL_HZ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    SetShown(taskItem, false);
    tween.Pause();
}

QV_COMPONENT(TC_Game4_1_SCBGL_HZ);
