/*
 * Turns the last find of a search into a camera flight that ends at a game panel. ClickAchieveItem
 * leads to Fly, a timer and a tween lead to Arrived, and GameContinue shows the figure, lets it
 * speak and opens the panel. The camera's own settings are stored in InitTask, zeroed for the
 * flight and put back on arrival, so InitTask has to run first.
 */
#include "cities/HK/AT02_AZDMJ_HK.h"

#include "cities/HK/HKFindSteps.h"
#include "cities/HK/LevelSceneManager_HK.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXTimes.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/NodeSteps.h"
#include "level/chat/TimedBubble.h"
#include "level/tasks/GiverTaskSteps.h"

void AT02_AZDMJ_HK::Describe(engine::Fields<AT02_AZDMJ_HK>& f) {
    using T = AT02_AZDMJ_HK;
    f.Base<AT_IssueTask>();
    f.Field("transTarget", &T::transTarget);
    f.Field("task_Azhu", &T::task_Azhu);
}

using DayNightTime = DayAndNightControl_HK::DayNightTime;

void AT02_AZDMJ_HK::OnStart() {
    AT_IssueTask::OnStart();
    // Subscribe returns the current state; passing it to the same handler sets item 3 at once
    // instead of at the next change.
    OnDayChange(
        LevelSceneManager_HK::Subscribe(*this, [this](DayNightTime state) { OnDayChange(state); }));
}

void AT02_AZDMJ_HK::OnDayChange(DayNightTime state) {
    if (AT_TaskItem* item = ItemAt(kNightItem))
        item->GetNode()->SetActive(state == DayNightTime::Night);
}

void AT02_AZDMJ_HK::InitTask() {
    AT_IssueTask::InitTask();
    camControl = hkfind::MainTouchCamera();
    RecordCamerInfo();
    nodesteps::SetShown(task_Azhu, false);
}

void AT02_AZDMJ_HK::RecordCamerInfo() {
    MobileTouchCamera* cam = camControl.Get();
    if (!cam) return;
    move = cam->CamFollowFactor();
    scale = cam->mouseScrollFactor;
    border = cam->CamOverdragMargin();
    recorded_ = true;
}

void AT02_AZDMJ_HK::ZeroCamerSpeed() {
    if (MobileTouchCamera* cam = camControl.Get()) {
        cam->SetCamFollowFactor(0);
        cam->mouseScrollFactor = 0;
    }
}

void AT02_AZDMJ_HK::InitCamerSpeed() {
    MobileTouchCamera* cam = camControl.Get();
    // Without a recording the three fields may still be 0, and writing them would leave the camera
    // unable to follow or scroll.
    if (!cam || !recorded_) return;
    cam->SetCamFollowFactor(move);
    cam->mouseScrollFactor = scale;
    cam->SetCamOverdragMargin(border);
}

void AT02_AZDMJ_HK::ClickAchieveItem(int clickItemIndex) {
    if (IsTaskOver() || !hkfind::Count(*this, clickItemIndex, true)) return;
    if (hkfind::AllFound(*this)) Fly();
}

void AT02_AZDMJ_HK::Fly() {
    MobileTouchCamera* cam = camControl.Get();
    // No camera means no flight, but the task still goes on to the figure and the panel.
    if (!cam) {
        GameContinue();
        return;
    }
    cam->ScaleCameTo(0, kZoomSeconds);
    ZeroCamerSpeed();
    // The flight waits for the zoom: 0.5 s of zoom and 1 s of flight bring Arrived about 1.5 s
    // after the last find, and the figure's 1.5 s line opens the panel at about 3 s.
    PXTimes::AddTime(kZoomSeconds, engine::Guard(this, [this] {
                         MobileTouchCamera* c = camControl.Get();
                         engine::Node* target = transTarget.Get();
                         // Arrived also ends a flight that can't start, so the zeroed camera
                         // speeds are restored.
                         if (!c || !target) {
                             Arrived();
                             return;
                         }
                         engine::Node* camNode = c->GetNode();
                         const engine::Vec3 to = target->LocalPosition();
                         // Only x and y come from the target; the camera keeps its own z and so
                         // its depth.
                         engine::tween::LocalMoveTo(
                             camNode, {to.x, to.y, camNode->LocalPosition().z}, kFlySeconds)
                             .OnComplete(engine::Guard(this, [this] { Arrived(); }));
                     }));
}

void AT02_AZDMJ_HK::Arrived() {
    InitCamerSpeed();
    // The camera rests where it flew to.
    if (MobileTouchCamera* cam = camControl.Get()) cam->MoveCamTo(cam->GetNode()->Position());
    // A task that ended during the flight opens nothing.
    if (!IsTaskOver()) GameContinue();
}

void AT02_AZDMJ_HK::GameContinue() {
    AT_TaskItem* figure = task_Azhu.Get();
    nodesteps::SetShown(figure, true);
    AT_TriggerElement* giver = triggerEle.Get();
    timedbubble::Look look;
    look.holdSeconds = kFigureLineSeconds;
    look.colorType = 1;
    look.offset = giver ? giver->chatOffset : ChatOffset::mid;
    timedbubble::Show(givertask::ChatAnchor(figure ? static_cast<IElmement*>(figure) : giver),
                      nodesteps::Text(kFigureText), look, engine::Guard(this, [this] {
                          // The task can end while the line is on screen, and then no panel may
                          // open.
                          if (IsTaskOver()) return;
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                              level->Click_OpenGamePanel(kGameID);
                      }));
}

void AT02_AZDMJ_HK::CompleteTask(engine::Vec3 position) {
    // Read before the base call, because afterwards a first win could not be told from a repeated
    // one.
    const bool over = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (over) return;
    if (AT_TaskItem* figure = task_Azhu.Get()) figure->Init_Chat(true, nodesteps::Text(kWonText));
}

void AT02_AZDMJ_HK::TaskManualFail() {
    const bool over = IsTaskOver();
    AT_TaskBase::TaskManualFail();
    if (over) return;
    if (AT_TaskItem* figure = task_Azhu.Get())
        figure->Init_Chat(true, nodesteps::Text(kFailedText));
}

QV_COMPONENT(AT02_AZDMJ_HK);
