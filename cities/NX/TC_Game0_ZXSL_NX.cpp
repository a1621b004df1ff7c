/*
 * Uses the raycast flag of the moon image as the gate to the clouds' pop-up. ClickJinGuZhou opens
 * the gate, OnClickMoonButton shuts it and opens the pop-up, and the pop-up's close callback opens
 * it again unless the task has failed. After a win OverSmallTC comes later than that close and
 * leaves the moon shut.
 */
#include "cities/NX/TC_Game0_ZXSL_NX.h"

#include "cities/NX/AT_IssueTask_ZXSL_NX.h"
#include "cities/NX/NXSteps.h"
#include "cities/NX/TC_Game0_ZXSL_Moon_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void TC_Game0_ZXSL_NX::Describe(engine::Fields<TC_Game0_ZXSL_NX>& f) {
    using T = TC_Game0_ZXSL_NX;
    f.Base<BaseGamePanel>();
    f.Field("moonLight_Image", &T::moonLight_Image);
    f.Field("zixia", &T::zixia);
    f.Field("moonLight", &T::moonLight);
    f.Field("tC_Game0_ZXSL_Moon_NX", &T::tC_Game0_ZXSL_Moon_NX);
    f.Field("aT_IssueTask_ZXSL_NX", &T::aT_IssueTask_ZXSL_NX);
    f.Method("OnClickMoonButton", &T::OnClickMoonButton);
}

TC_Game0_ZXSL_NX::TC_Game0_ZXSL_NX() {
    defaultSlot = 0;
}

AT_TaskBase* TC_Game0_ZXSL_NX::PanelTask() const {
    return aT_IssueTask_ZXSL_NX.Get();
}

// A missing task counts as failed, so the callers skip their rewards and lines without a null
// check of their own.
bool TC_Game0_ZXSL_NX::TaskFailed() const {
    const AT_IssueTask_ZXSL_NX* task = aT_IssueTask_ZXSL_NX.Get();
    return !task || task->taskFail;
}

bool TC_Game0_ZXSL_NX::MoonLive() const {
    const engine::Image* moon = moonLight_Image.Get();
    return moon && moon->RaycastTarget();
}

void TC_Game0_ZXSL_NX::SetMoonLive(bool live) {
    if (engine::Image* moon = moonLight_Image.Get()) moon->SetRaycastTarget(live);
}

void TC_Game0_ZXSL_NX::OnStart() {
    BaseGamePanel::OnStart();
    // Kept so that TaskOver can give zixia the starting line back.
    if (ChatElement* person = zixia.Get()) chatString = person->chatStr;
}

void TC_Game0_ZXSL_NX::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    if (!isClickJinGuZhou || TaskFailed()) return;
    // Used up before the delay, so each find gives one line at most. When the task has failed, the
    // return above leaves the flag as it was.
    isClickJinGuZhou = false;
    PXUtils::TimeTween(
        0.36f, {},
        engine::Guard(this,
                      [this] { nxsteps::Speak(zixia.Get(), nxsteps::Text(kHoopLineText), 1); }))
        .SetTarget(this);
}

void TC_Game0_ZXSL_NX::ClickJinGuZhou() {
    SetMoonLive(true);
    isClickJinGuZhou = true;
}

void TC_Game0_ZXSL_NX::OnClickMoonButton() {
    TC_Game0_ZXSL_Moon_NX* moon = tC_Game0_ZXSL_Moon_NX.Get();
    if (!MoonLive() || !moon) return;
    SetMoonLive(false);
    nodesteps::SetShown(obj_Close, false);
    if (AT_IssueTask_ZXSL_NX* task = aT_IssueTask_ZXSL_NX.Get()) task->CloseTrigger();
    // Runs however the pop-up was closed, by the player or after a win.
    moon->OpenWindow(engine::Guard(this, [this] {
        if (!TaskFailed()) {
            SetMoonLive(true);
            if (AT_IssueTask_ZXSL_NX* task = aT_IssueTask_ZXSL_NX.Get()) task->OpenTrigger();
        }
        // Outside the test: the panel's close was hidden for the pop-up and has to return even
        // when the task failed meanwhile.
        nodesteps::SetShown(obj_Close, true);
    }));
}

void TC_Game0_ZXSL_NX::OverSmallTC() {
    if (!TaskFailed()) {
        AT_IssueTask_ZXSL_NX* task = aT_IssueTask_ZXSL_NX.Get();
        if (AT_TaskItem* box = task ? task->ItemAt(1) : nullptr)
            nxsteps::SetScale(box->GetNode(), kBoxScale);
        PXUtils::Show(moonLight.Get());
    }
    // The moon stops taking taps on either path, failed task or not.
    SetMoonLive(false);
}

void TC_Game0_ZXSL_NX::TaskOver() {
    if (ChatElement* person = zixia.Get()) person->Init_Chat(0, true, chatString);
    SetMoonLive(false);
}

QV_COMPONENT(TC_Game0_ZXSL_NX);
