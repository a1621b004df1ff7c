/*
 * Animates a row's progress bar. It listens to the row's OnTaskProcessUpdate from creation until
 * destruction and, for each fraction raised, runs the slider up from empty.
 */
#include "hall/tasks/TaskWindowItemRefresh.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/ValueTween.h"

void TaskWindowItemRefresh::Describe(engine::Fields<TaskWindowItemRefresh>& f) {
    f.Field("_slider", &TaskWindowItemRefresh::_slider);
    f.Field("_view", &TaskWindowItemRefresh::_view).OrFindBelow();
}

void TaskWindowItemRefresh::OnCreate() {
    if (TaskWindowDoubleItemView* view = _view.Get())
        id_ = view->OnTaskProcessUpdate.Add(
            engine::Guard(this, [this](float fraction) { OnRefreshSlider(fraction); }));
}

void TaskWindowItemRefresh::OnDestroy() {
    if (TaskWindowDoubleItemView* view = _view.Get()) view->OnTaskProcessUpdate.Remove(id_);
}

void TaskWindowItemRefresh::OnRefreshSlider(float fraction) {
    engine::Slider* slider = _slider.Get();
    if (!slider) return;
    // Starting at 0 makes the bar grow from empty on each refresh, even when the fraction has not
    // changed.
    slider->SetValue(0);
    engine::tween::To(
        slider, [](engine::Slider& s) { return s.Value(); },
        [](engine::Slider& s, float v) { s.SetValue(v); }, fraction, kGrowTime);
}

QV_COMPONENT(TaskWindowItemRefresh);
