#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class ContentOperation;
}
class LevleModuelService;

// A city tile's content check: whether the city's content group (keyed by
// its short code) still has to be downloaded, and the download with a
// progress overlay on the tile. The order and delegation boards ask it the
// plain downloaded-or-not question.
class LevleAssetDownLoader : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    // The content system's operations the downloader starts: the engine's
    // unless a test puts its own.
    struct ContentCalls {
        std::function<std::shared_ptr<engine::ContentOperation>(const std::string& key)>
            getDownloadSize;
        // The bytes a succeeded size query reported.
        std::function<int64_t(const engine::ContentOperation& query)> downloadSize;
        std::function<std::shared_ptr<engine::ContentOperation>(const std::string& key)>
            downloadDependencies;
    };
    static ContentCalls content;
    // The engine's content system's calls.
    static ContentCalls EngineContent();

    static void Describe(engine::Fields<LevleAssetDownLoader>& f);

    void OnCreate() override;

    // Before the tile opens its city: opens at once (completed) when nothing
    // is to be downloaded, else downloads with the overlay; the player taps
    // again afterwards. Ignored while a check or download of this tile runs.
    void CheckIsNeedUpdate(Action actionDownLoadCompleted);
    // Exactly one action runs when the size query succeeds, neither when it
    // fails.
    void CheckModuleState(Action actionNotDownload, Action actionNeedDownload);
    // A size query or download of CheckIsNeedUpdate is running.
    bool IsBusy() const;

    void OpenDownLoadSlider();
    void CloseDownLoadSlider();
    // The fill shrinks as the download proceeds.
    void UpdateDownLoadslider(float value);
    void OnHaveUpdate(int64_t size);
    void OnNoHaveUpdate();
    void OnDownLoad();

    engine::Handle<engine::Node> _downLoadSliderObj;
    engine::Handle<engine::Image> _downLoadSlider;
    engine::Handle<engine::Button> _downLoadButton;
    engine::Handle<LevleModuelService> _module;

private:
    std::string Key() const;
    // Calls answer(succeeded, bytes) once the query is done; the query's
    // handle is released first.
    engine::Routine QuerySize(std::string key, std::function<void(bool, int64_t)> answer);
    engine::Routine DownLoadAsset(std::string key);

    engine::RoutineHandle check_;
    engine::RoutineHandle download_;
};
