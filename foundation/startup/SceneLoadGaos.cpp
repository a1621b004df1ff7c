/*
 * Fades a canvas group in and out to cover a scene change, blocking touches while the cover is up.
 * The four show and hide methods share fade_ and kill it first, so two fades never drive the alpha
 * together. current_ holds the one live cover, claimed in OnCreate.
 */
#include "foundation/startup/SceneLoadGaos.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/tween/ValueTween.h"

void SceneLoadGaos::Describe(engine::Fields<SceneLoadGaos>& f) {
    f.Field("_canvasGroup", &SceneLoadGaos::_canvasGroup);
}

engine::UiGroup* SceneLoadGaos::Group() {
    if (!_canvasGroup) _canvasGroup = GetComponent<engine::UiGroup>();
    return _canvasGroup.Get();
}

void SceneLoadGaos::OnCreate() {
    if (SceneLoadGaos* live = current_.Get(); live && live != this) {
        // Hidden at once so that lookups by type find the live cover.
        GetNode()->SetActive(false);
        engine::Destroy(GetNode());
        return;
    }
    current_ = this;
    HideDirect();
    engine::MarkPersistent(GetNode());
}

void SceneLoadGaos::OnDestroy() {
    fade_.Kill();
    // A duplicate that removes itself also ends up here, and must not clear the live cover's
    // registration.
    if (current_.Get() == this) current_.Reset();
}

void SceneLoadGaos::Show(std::function<void()> action) {
    engine::UiGroup* g = Group();
    if (!g) {
        // With no group to fade, the action still runs at once, so a caller waiting on it to go on
        // is not left hanging.
        if (action) action();
        return;
    }
    fade_.Kill();
    g->SetBlocksRaycasts(true);
    fade_ = engine::tween::To(
                g, [](engine::UiGroup& u) { return u.Alpha(); },
                [](engine::UiGroup& u, float a) { u.SetAlpha(a); }, 1.0f, kShowSeconds)
                .OnComplete([action = std::move(action)] {
                    if (action) action();
                });
}

void SceneLoadGaos::Hide(std::function<void()> action) {
    engine::UiGroup* g = Group();
    if (!g) {
        if (action) action();
        return;
    }
    fade_.Kill();
    // The completion looks the group up through a handle, because the group may be gone by the
    // time the fade ends. Touches stay blocked until then.
    engine::Handle<engine::UiGroup> group(g);
    fade_ = engine::tween::To(
                g, [](engine::UiGroup& u) { return u.Alpha(); },
                [](engine::UiGroup& u, float a) { u.SetAlpha(a); }, 0.0f, kHideSeconds)
                .OnComplete([group, action = std::move(action)] {
                    if (engine::UiGroup* u = group.Get()) u->SetBlocksRaycasts(false);
                    if (action) action();
                });
}

void SceneLoadGaos::ShowDirect() {
    fade_.Kill();
    if (engine::UiGroup* g = Group()) {
        g->SetAlpha(1);
        g->SetBlocksRaycasts(true);
    }
}

void SceneLoadGaos::HideDirect() {
    fade_.Kill();
    if (engine::UiGroup* g = Group()) {
        g->SetAlpha(0);
        g->SetBlocksRaycasts(false);
    }
}

QV_COMPONENT(SceneLoadGaos);
