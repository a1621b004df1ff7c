#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/ContentHandles.h"
#include "engine/core/Behaviour.h"
#include "foundation/startup/SceneLoadCallBacks.h"

// Loads the target scene of the loading scene without activating it and
// reports a smoothed progress: the shown value climbs by 0.022 per frame
// while it trails the real one, so the bar never jumps.
class SceneProcesser : public engine::Behaviour {
public:
    static constexpr float kProgressStep = 0.022f;
    static constexpr int kScenePriority = 100;

    // Starts loading sceneName; while the new-player guide runs and its first
    // visit of the first city is not done, the first city is loaded instead.
    void ProcessSceneLoad(std::string sceneName, SceneLoadCallBacks callbacks);
    // Follows a load already started (ProcessSceneLoad's second half).
    void FollowSceneLoad(std::shared_ptr<engine::SceneLoadHandle> handle,
                         SceneLoadCallBacks callbacks);

    void OnUpdate() override;

    // The scene a load of sceneName really goes to.
    static std::string RedirectedScene(std::string_view sceneName);
    // Whether the new-player guide is running; the guide installs its test
    // when it is built. Without one the guide counts as absent.
    static void SetGuidePresenceSource(std::function<bool()> source);
    static bool IsGuidePresent();
    // Whether the guide's first visit of the first city is still to come; the
    // save model installs its test. Without one (no save) nothing redirects.
    static void SetFirstCityPendingSource(std::function<bool()> source);

    std::shared_ptr<engine::SceneLoadHandle> _sceneLoadHandle;
    std::optional<SceneLoadCallBacks> _sceneLoadCallBacks;
    float _showProcess = 0;
    bool _startProcess = false;

private:
    static inline std::function<bool()> guidePresence_;
    static inline std::function<bool()> firstCityPending_;
};
