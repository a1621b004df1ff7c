/*
 * Declares the link between a row's progress event and its slider, which keeps the bar out of the
 * row's own code. The subscription lasts as long as the component.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "hall/tasks/TaskWindowDoubleItemView.h"

// A daily-task row's progress bar: it grows to the row's progress.
class TaskWindowItemRefresh : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TaskWindowItemRefresh>& f);

    static constexpr float kGrowTime = 0.3f;

    void OnCreate() override;
    void OnDestroy() override;
    void OnRefreshSlider(float fraction);

    engine::Handle<engine::Slider> _slider;
    engine::Handle<TaskWindowDoubleItemView> _view;

private:
    // Kept from Add so that OnDestroy can remove this one listener.
    engine::Callback<float>::Id id_ = 0;
};
