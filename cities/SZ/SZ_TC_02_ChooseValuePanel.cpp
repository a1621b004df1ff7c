/*
 * Runs the guessing window: InitPanel resets the try count and hands every module a reference to
 * this window, then the modules report back through CorrectParams or ManualCloseTaskSuccess. A win
 * goes through the shared win display before the task completes and the window closes. The skip
 * fills the modules and joins that same win path. A guide line is typed alongside, with one tween
 * handle owning whichever stage is running.
 */
#include "cities/SZ/SZ_TC_02_ChooseValuePanel.h"

#include "cities/SZ/SZ_AT02.h"
#include "cities/SZ/SZ_TC_02_ChooseValueModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Typewriter.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void SZ_TC_02_ChooseValuePanel::Describe(engine::Fields<SZ_TC_02_ChooseValuePanel>& f) {
    using T = SZ_TC_02_ChooseValuePanel;
    f.Base<SZ_OverlayWindow>();
    f.Field("task02", &T::task02);
    f.Field("ValueModules", &T::ValueModules);
    f.Field("itemVlaue", &T::itemVlaue);
    f.Field("guideContent", &T::guideContent);
    f.Field("guideContents", &T::guideContents);
}

const std::vector<int>& SZ_TC_02_ChooseValuePanel::SkipDigits() {
    static const std::vector<int> digits{2, 3, 4, 6, 8};
    return digits;
}

AT_TaskBase* SZ_TC_02_ChooseValuePanel::WindowTask() const {
    return _at02.Get();
}

std::string SZ_TC_02_ChooseValuePanel::FirstGuide() const {
    return guideContents.empty() ? std::string() : guideContents[0];
}

void SZ_TC_02_ChooseValuePanel::InitPanel(AT_IssueTask& task) {
    // A task of another type leaves _at02 null; the play then never counts as live, and a confirm
    // just closes the window.
    _at02 = dynamic_cast<SZ_AT02*>(&task);
    if (!_at02) Log::Error("SZ_TC_02_ChooseValuePanel: 任务不是SZ_AT02");
    _playCount = 0;
    for (const auto& h : ValueModules)
        if (SZ_TC_02_ChooseValueModule* m = h.Get()) m->InitMoudle(*this);
    CorrectGuideContent(FirstGuide());
    OpenPanel();
}

void SZ_TC_02_ChooseValuePanel::ClosePanel() {
    SZ_OverlayWindow::ClosePanel();
    // Done in the override, so the trigger comes back after a win, a time-out or a tap on the
    // close button alike.
    if (SZ_AT02* t = task02.Get()) t->SetTriggerState(true);
}

void SZ_TC_02_ChooseValuePanel::CorrectGuideContent(const std::string& content) {
    engine::Text* label = guideContent.Get();
    if (!label) return;
    label->SetRichText(true);
    engine::Handle<engine::Text> h(label);
    auto set = [h](const std::string& s) {
        if (engine::Text* t = h.Get()) t->SetText(s);
    };
    // guide_ holds the current stage, be it typing, the pause or the retyping, so one Kill stops
    // the whole chain and an old line cannot overwrite the new one.
    guide_.Kill();
    // Typed once, then the first guide line typed again a second later.
    guide_ = engine::tween::Typewriter(set, content, kGuideSeconds)
                 .SetTarget(this)
                 .OnComplete(engine::Guard(this, [this, set] {
                     guide_ = PXUtils::TimeTween(
                         kGuideAgainAfter, {}, engine::Guard(this, [this, set] {
                             guide_ = engine::tween::Typewriter(set, FirstGuide(), kGuideSeconds)
                                          .SetTarget(this);
                         }));
                     guide_.SetTarget(this);
                 }));
}

void SZ_TC_02_ChooseValuePanel::CorrectParams() {
    // The count before this try is compared: three wrong confirms see 0, 1 and 2, and 2 >= 3 - 1
    // loses on the third.
    const int before = _playCount++;
    if (before >= kLosingTry - 1) ManualCloseTaskFailure();
}

void SZ_TC_02_ChooseValuePanel::ManualCloseTaskFailure() {
    FlashJumpButton(false);
    // The window is not closed here; only the task is told of the loss.
    if (SZ_AT02* t = _at02.Get()) t->TaskFailureDotings();
}

void SZ_TC_02_ChooseValuePanel::ManualCloseTaskSuccess() {
    FlashJumpButton(false);
    // The task completes first and the window closes after it, both only once the win display
    // calls back.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (SZ_AT02* t = _at02.Get()) t->CompleteTask({0, 0, 0});
                            ClosePanel();
                        }));
}

void SZ_TC_02_ChooseValuePanel::OnViewAdCompleted(bool success) {
    if (!success) return;
    // The modules are locked on the solution before the win is shown, so no digit or confirm tap
    // can interfere. The digits are not compared with itemVlaue on this path.
    for (const auto& h : ValueModules)
        if (SZ_TC_02_ChooseValueModule* m = h.Get()) m->ResetModuelValue(SkipDigits());
    ManualCloseTaskSuccess();
}

QV_COMPONENT(SZ_TC_02_ChooseValuePanel);
