/*
 * Prepares downloadable content in two separate steps, a check and a download, each a coroutine
 * spread over frames. The check refreshes the catalogs and asks for the download size of the
 * current label; it ends by announcing completion, a size to download, or a restart. The download
 * is started by its own call and polls its progress each frame. Both steps share `routine_`, so
 * one runs at a time, and each frees it before raising its closing event.
 */
#include "foundation/startup/AssetChecker.h"

#include <cstdio>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"

void AssetChecker::Describe(engine::Fields<AssetChecker>& f) {
    f.Field("_checkUpdateLabelOnStartGame", &AssetChecker::_checkUpdateLabelOnStartGame);
}

using engine::Log;

namespace {

std::string TwoDecimals(double v) {
    // Ample for GetFileSize: the largest int64_t comes to 8388608.00 in T.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// Units step by 1024 and plain bytes get no decimals: 1023 gives "1023B", 1536 gives "1.50K".
// Rounding comes after the unit is chosen, so 1048575 gives "1024.00K".
std::string AssetChecker::GetFileSize(int64_t size) {
    constexpr int64_t kK = 1024, kM = kK * 1024, kG = kM * 1024, kT = kG * 1024;
    const double s = static_cast<double>(size);
    if (size < kK) return std::to_string(size) + "B";
    if (size < kM) return TwoDecimals(s / kK) + "K";
    if (size < kG) return TwoDecimals(s / kM) + "M";
    if (size < kT) return TwoDecimals(s / kG) + "G";
    return TwoDecimals(s / kT) + "T";
}

std::string AssetChecker::Percent(float value) {
    return TwoDecimals(static_cast<double>(value) * 100) + " %";
}

// An empty label keeps the current one. Both coroutines read the field when they reach their
// query, so a change between check and download makes the download cover a different label from
// the size announced.
void AssetChecker::SetAssetCheckLabel(std::string_view _lable) {
    if (_lable.empty()) return;
    _checkUpdateLabelOnStartGame = std::string(_lable);
    Log::Info("Set Check Asset Label is " + _checkUpdateLabelOnStartGame);
}

// `what` only names the refused action in the warning. On refusal the routine passed in is
// dropped, not queued.
bool AssetChecker::Begin(engine::Routine routine, const char* what) {
    if (routine_.IsRunning()) {
        Log::Warning(std::string("AssetChecker: 正在检测或下载，忽略") + what);
        return false;
    }
    routine_ = StartRoutine(std::move(routine));
    return true;
}

void AssetChecker::OnStartCheck() {
    // Tested here as well as in Begin, so that a refused check doesn't raise OnAssetCheckStart.
    if (routine_.IsRunning()) {
        Log::Warning("AssetChecker: 正在检测或下载，忽略检测");
        return;
    }
    OnAssetCheckStart.Invoke();
    Begin(CheckAndUpdateCatlogs(), "检测");
}

void AssetChecker::OnStartDownLoad() {
    Begin(DownloadNeedUpdateAssets(), "下载");
}

engine::Routine AssetChecker::CheckAndUpdateCatlogs() {
    engine::ContentSystem& content = engine::Content();
    Report(0, "资源准备中...");
    auto init = content.Initialise();
    co_await init;
    if (!init->Succeeded()) {
        Log::Error("Check CataLog Failure.");
        // Cleared before the event, so that a listener can call OnStartCheck straight away; Begin
        // would otherwise still see a running routine.
        routine_ = {};
        OnAssetCheckReStart.Invoke();
        co_return;
    }

    auto check = content.CheckForCatalogUpdates();
    co_await check;
    if (!check->Succeeded()) {
        Log::Error("Check CataLog Failure.");
        engine::ContentSystem::Release(check);
        routine_ = {};
        OnAssetCheckReStart.Invoke();
        co_return;
    }
    if (check->Catalogs().empty()) {
        Log::Info("Not Need Update Catalog.");
        engine::ContentSystem::Release(check);
    } else {
        Log::Info("Has Need Update Catalog.");
        auto update = content.UpdateCatalogs(check->Catalogs());
        co_await update;
        // A failed update is not fatal: the size query runs on the old catalogs.
        if (update->Succeeded()) {
            Log::Info("Catalog Update Successs. Update Count-->" +
                      std::to_string(update->Locators().size()));
            for (const std::string& locator : update->Locators())
                Log::Info("Catlog Update content-->" + locator);
        }
        engine::ContentSystem::Release(update);
        // Held until the update has finished, because the update was given this handle's catalog
        // list.
        engine::ContentSystem::Release(check);
    }

    auto size = content.GetDownloadSize(_checkUpdateLabelOnStartGame);
    co_await size;
    if (!size->Succeeded()) {
        // Not a dead end: the player is asked to retry or quit.
        Log::Error("Get Download Size Failure.");
        routine_ = {};
        OnAssetCheckReStart.Invoke();
        co_return;
    }
    const int64_t bytes = size->Size();
    engine::ContentSystem::Release(size);
    // Nothing to fetch: raises the same event as a finished download and skips
    // OnAssetCheckCompleted.
    if (bytes < 1) {
        Log::Info("Not Assets Need Update.");
        Report(1, "资源准备完毕！");
        co_await engine::WaitFrame{};
        routine_ = {};
        OnAssetDownLoadCompleted.Invoke();
        co_return;
    }
    const std::string text = GetFileSize(bytes);
    Log::Info("Have Assets Need Update. TotalSize-->" + text);
    routine_ = {};
    OnAssetCheckCompleted.Invoke(text);
}

engine::Routine AssetChecker::DownloadNeedUpdateAssets() {
    // Every file is checked against the catalog's hash before it is kept: a
    // refused file fails the download.
    auto download = engine::Content().DownloadDependencies(_checkUpdateLabelOnStartGame);
    // Polled rather than awaited, to report progress each frame; the loop may end without having
    // reported 100 %.
    while (!download->IsDone()) {
        const float percent = download->Percent();
        const std::string text = Percent(percent);
        Log::Info("Current process--->" + text);
        Report(percent, "current percent@-->" + text);
        co_await engine::WaitFrame{};
    }
    co_await download;
    Report(1, "current percent@" + Percent(1));
    if (download->Succeeded()) {
        Log::Info("Update Asset Success!!!!");
        Report(1, "资源准备完毕！");
        co_await engine::WaitFrame{};
        routine_ = {};
        OnAssetDownLoadCompleted.Invoke();
        engine::ContentSystem::Release(download);
        co_return;
    }
    Log::Error("Update Asset Failure!!!!");
    Report(0, "资源下载错误，请重试。");
    co_await engine::WaitFrame{};
    engine::ContentSystem::Release(download);
    routine_ = {};
    OnAssetDownLoadReStart.Invoke();
}

QV_COMPONENT(AssetChecker);
