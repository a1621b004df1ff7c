/*
 * Finds out how many bytes of a city's content are still to be fetched and, when there are some,
 * downloads them behind a progress overlay on the tile. Key turns the tile's city ID into a
 * content key, QuerySize polls the size operation once a frame and hands its result to a callback,
 * and DownLoadAsset polls the download in the same way. CheckIsNeedUpdate chains the two and tells
 * from their routine handles whether it is busy; CheckModuleState uses the query alone. Content
 * calls go through the static table `content`, so replacing an entry affects every tile.
 */
#include "hall/map/LevleAssetDownLoader.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/ExpandCommon.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "hall/map/LevleModuelService.h"
#include "level/windows/HallRoomWindowFactory.h"

using engine::Log;

namespace {

constexpr int kDownloadFailedTip = 20032;
constexpr int kDownloadingTip = 20033;
constexpr int kSizeQueryFailedTip = 20034;

}  // namespace

LevleAssetDownLoader::ContentCalls LevleAssetDownLoader::EngineContent() {
    ContentCalls calls;
    calls.getDownloadSize =
        [](const std::string& key) -> std::shared_ptr<engine::ContentOperation> {
        return engine::Content().GetDownloadSize(key);
    };
    calls.downloadSize = [](const engine::ContentOperation& query) -> int64_t {
        // A query of another type than SizeHandle reads as 0 bytes, which the callers treat as
        // nothing to download.
        const auto* size = dynamic_cast<const engine::SizeHandle*>(&query);
        return size ? size->Size() : 0;
    };
    calls.downloadDependencies =
        [](const std::string& key) -> std::shared_ptr<engine::ContentOperation> {
        return engine::Content().DownloadDependencies(key);
    };
    return calls;
}

// Filling the table only builds lambdas; engine::Content() is first called when one of them runs,
// so this static initialiser needs no content system yet.
LevleAssetDownLoader::ContentCalls LevleAssetDownLoader::content =
    LevleAssetDownLoader::EngineContent();

void LevleAssetDownLoader::Describe(engine::Fields<LevleAssetDownLoader>& f) {
    using F = LevleAssetDownLoader;
    f.Field("_downLoadSliderObj", &F::_downLoadSliderObj);
    f.Field("_downLoadSlider", &F::_downLoadSlider);
    f.Field("_downLoadButton", &F::_downLoadButton);
    f.Field("_module", &F::_module);
    f.Method("OnDownLoad", &F::OnDownLoad);
}

void LevleAssetDownLoader::OnCreate() {
    if (engine::Button* button = _downLoadButton.Get())
        button->ReplaceClickListeners(engine::Guard(this, [this] { OnDownLoad(); }));
}

std::string LevleAssetDownLoader::Key() const {
    const LevleModuelService* tile = _module.Get();
    if (!tile) Log::Error("LevleAssetDownLoader: 没有所属的城市模块");
    return LevelNameDic::GetCityShortName4ID(tile ? tile->_cityID : 0);
}

bool LevleAssetDownLoader::IsBusy() const {
    return check_.IsRunning() || download_.IsRunning();
}

// A coroutine: key and callback are taken by value because they must outlive the caller across the
// frame waits. An empty key, a missing operation and a failed query all end in answer(false, 0),
// so the callers hear of failures too.
engine::Routine LevleAssetDownLoader::QuerySize(std::string key,
                                                std::function<void(bool, int64_t)> answer) {
    std::shared_ptr<engine::ContentOperation> query;
    if (!key.empty() && content.getDownloadSize) query = content.getDownloadSize(key);
    while (query && !query->IsDone()) co_await engine::WaitFrame{};
    const bool ok = query && query->Succeeded();
    if (!ok) Log::Error("LevleAssetDownLoader: 查询 " + key + " 的下载大小失败");
    const int64_t size = ok && content.downloadSize ? content.downloadSize(*query) : 0;
    engine::ContentSystem::Release(query);
    answer(ok, size);
}

void LevleAssetDownLoader::CheckIsNeedUpdate(Action actionDownLoadCompleted) {
    // One check or download per tile at a time: taps meanwhile are dropped.
    if (IsBusy()) {
        Log::Warning("LevleAssetDownLoader: 正在检查或下载，忽略点击");
        return;
    }
    std::string key = Key();
    // The key goes both into the query and into the callback, so the download uses the key that
    // was measured even if the tile's city changes in between.
    check_ = StartRoutine(QuerySize(
        key, [this, key, completed = std::move(actionDownLoadCompleted)](bool ok, int64_t size) {
            if (!ok) {
                HallRoomWindowFactory::ShowTips(kSizeQueryFailedTip);
                return;
            }
            if (size < 1) {
                CloseDownLoadSlider();
                OnNoHaveUpdate();
                if (completed) completed();
                return;
            }
            OpenDownLoadSlider();
            OnHaveUpdate(size);
            // Runs inside check_'s routine, so download_ is set before check_ ends and IsBusy has
            // no gap between the two. `completed` is not called on this path.
            download_ = StartRoutine(DownLoadAsset(key));
        }));
}

engine::Routine LevleAssetDownLoader::DownLoadAsset(std::string key) {
    std::shared_ptr<engine::ContentOperation> download =
        content.downloadDependencies ? content.downloadDependencies(key) : nullptr;
    while (download && !download->IsDone()) {
        UpdateDownLoadslider(download->Percent());
        co_await engine::WaitFrame{};
    }
    co_await engine::WaitFrame{};
    if (!download || !download->Succeeded()) {
        Log::Error("LevleAssetDownLoader: 下载 " + key + " 失败 " +
                   (download ? download->Error() : std::string()));
        HallRoomWindowFactory::ShowTips(kDownloadFailedTip);
    }
    // Reached after success and failure alike, so a failed download does not leave the overlay up.
    // The release comes last because the outcome and Error() are still read above.
    CloseDownLoadSlider();
    engine::ContentSystem::Release(download);
}

// This routine's handle is not kept, so IsBusy does not count it: a check made here neither blocks
// a tap nor is blocked by one.
void LevleAssetDownLoader::CheckModuleState(Action actionNotDownload, Action actionNeedDownload) {
    StartRoutine(
        QuerySize(Key(), [notDownload = std::move(actionNotDownload),
                          needDownload = std::move(actionNeedDownload)](bool ok, int64_t size) {
            if (!ok) return;
            if (size < 1) {
                if (notDownload) notDownload();
                return;
            }
            Log::Error("要下载");
            if (needDownload) needDownload();
        }));
}

void LevleAssetDownLoader::OpenDownLoadSlider() {
    if (engine::Node* overlay = _downLoadSliderObj.Get()) overlay->SetActive(true);
    if (engine::Image* fill = _downLoadSlider.Get()) fill->SetFillAmount(0);
}

void LevleAssetDownLoader::CloseDownLoadSlider() {
    if (engine::Node* overlay = _downLoadSliderObj.Get()) overlay->SetActive(false);
    if (engine::Image* fill = _downLoadSlider.Get()) fill->SetFillAmount(1);
}

void LevleAssetDownLoader::UpdateDownLoadslider(float value) {
    // Takes value as a fraction of 1: with 0.25 downloaded the fill is 0.75.
    if (engine::Image* fill = _downLoadSlider.Get()) fill->SetFillAmount(1 - value);
}

void LevleAssetDownLoader::OnHaveUpdate(int64_t size) {
    PXUtils::DLog("需要下载" + ExpandCommon::GetFileSize(size));
}

void LevleAssetDownLoader::OnNoHaveUpdate() {
    PXUtils::DLog("不需要下载");
}

void LevleAssetDownLoader::OnDownLoad() {
    HallRoomWindowFactory::ShowTips(kDownloadingTip);
}

QV_COMPONENT(LevleAssetDownLoader);
