#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"

// The full-screen cover of a scene change. It survives scene loads so that
// its fade-out runs over the newly activated scene; one cover serves the
// run, and a later copy (the loading scene holds one) removes itself.
class SceneLoadGaos : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.6f;

    static void Describe(engine::Fields<SceneLoadGaos>& f);

    void OnCreate() override;
    void OnDestroy() override;

    // Blocks touches at once, fades in, then runs `action`.
    void Show(std::function<void()> action = {});
    // Fades out, then lets touches through and runs `action`.
    void Hide(std::function<void()> action = {});
    void ShowDirect();
    void HideDirect();

    // The cover in use, if any.
    static SceneLoadGaos* Current() { return current_.Get(); }

    engine::Handle<engine::UiGroup> _canvasGroup;

private:
    engine::UiGroup* Group();
    engine::Tween fade_;
    static inline engine::Handle<SceneLoadGaos> current_;
};
