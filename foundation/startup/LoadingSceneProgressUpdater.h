/*
 * Passes a progress value straight to a slider, neither smoothing nor clamping it. Without a
 * slider both calls do nothing, so callers need not check for one.
 */
#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"

// The loading scene's progress bar, 0 to 1.
class LoadingSceneProgressUpdater : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LoadingSceneProgressUpdater>& f);

    void ResetProcess() { OnUpdateProcess(0); }
    void OnUpdateProcess(float process) {
        if (engine::Slider* s = _slider_Process.Get()) s->SetValue(process);
    }

    engine::Handle<engine::Slider> _slider_Process;
};
