#include "cities/QH/Game2_FCMX.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelSkip.h"

void Game2_FCMX::Describe(engine::Fields<Game2_FCMX>& f) {
    f.Base<KeypadPanel_QH>();
    f.Field("aT_TaskBase_FCMX_QH", &Game2_FCMX::keypadTask);
    f.Method("SeeAd", &Game2_FCMX::SeeAd);
}

void Game2_FCMX::SeeAd() {
    auto resume = [this] {
        if (codeChanges_) codeChanges_(true);
    };
    // Held before the ad: a free-ad card reports back inside the call.
    if (!CanSkip()) return;
    if (codeChanges_) codeChanges_(false);
    const bool started = TapSkipButton(
        *this, skipRules, SkipAdvID(), SkipButton(), [this] { return CanSkip(); },
        [this, resume] {
            resume();
            SkipGame();
        },
        resume);
    if (!started) resume();
}

QV_COMPONENT(Game2_FCMX);
