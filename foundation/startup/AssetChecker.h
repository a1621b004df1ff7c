#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Routine.h"

// Makes sure the content of one label is current: updates the catalogs when
// the server has newer ones, asks the download size, and downloads on
// request, reporting through its events. Its routines run on its object.
class AssetChecker : public engine::Behaviour {
public:
    static constexpr const char* kStartLabel = "Local";

    static void Describe(engine::Fields<AssetChecker>& f);

    void SetAssetCheckLabel(std::string_view _lable);
    // OnAssetCheckStart, then the catalog and size check.
    void OnStartCheck();
    // Downloads the label's content.
    void OnStartDownLoad();
    engine::Routine CheckAndUpdateCatlogs();
    engine::Routine DownloadNeedUpdateAssets();

    // "1023B", "1.50K", "4.77M", "1.00G", "1.00T".
    static std::string GetFileSize(int64_t size);
    // 0.5 gives "50.00 %".
    static std::string Percent(float value);

    std::string _checkUpdateLabelOnStartGame = kStartLabel;
    engine::Callback<float, std::string> OnAssetProcessUpdate;
    engine::Callback<> OnAssetCheckStart;
    // The catalog check or the size query failed.
    engine::Callback<> OnAssetCheckReStart;
    // Content must be downloaded; its size as text.
    engine::Callback<std::string> OnAssetCheckCompleted;
    engine::Callback<> OnAssetDownLoadReStart;
    // Everything is current.
    engine::Callback<> OnAssetDownLoadCompleted;

    // A check or download is running.
    bool IsBusy() const { return routine_.IsRunning(); }

private:
    void Report(float process, const std::string& info) {
        OnAssetProcessUpdate.Invoke(process, info);
    }
    // One check or download at a time: a second start while one runs would
    // race it for the same handles and events.
    bool Begin(engine::Routine routine, const char* what);

    // The running routine; cleared just before it raises its last event, so
    // that a handler may start the next one.
    engine::RoutineHandle routine_;
};
