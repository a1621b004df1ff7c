/*
 * Connects the asset checker's events to message boxes and to the switch into the game. OnStart
 * subscribes to GameConfig's flow end, which starts the check, and to the five checker events; the
 * answers in the boxes call back into the checker to start the download or try again. When the
 * download completes, OnEnterGame runs a coroutine that loads the texts and tables into
 * CFGMananger and then changes scene. The flag entering_ keeps two such coroutines from running at
 * once, and it is cleared when loading fails so that a retry can start.
 */
#include "platform/AssetCheckerMediation.h"

#include <memory>
#include <utility>

#include "data/CFGMananger.h"
#include "data/StartupAssetTypes.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"
#include "foundation/startup/AssetCheckUrl.h"
#include "foundation/startup/SceneTranslation.h"
#include "platform/AdressMsg.h"
#include "platform/GameConfig.h"
#include "platform/MessageBox.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"

void AssetCheckerMediation::Describe(engine::Fields<AssetCheckerMediation>& f) {
    f.Field("_assetChecker", &AssetCheckerMediation::_assetChecker);
}

using engine::Log;

namespace {

constexpr const char* kCheckFailedText = "资源检测失败，请检查网络后重试。";
constexpr const char* kDownloadFailedText = "资源下载失败，请检查网络后重试。";
constexpr const char* kConfigFailedText = "游戏配置加载失败，请重试。";

// Loads a data asset by key and hands it to `take` when it is of kind T;
// false when it failed or is of another kind. The handle is released.
template <class T, class Take>
bool TakeAsset(const std::shared_ptr<engine::LoadHandle>& h, Take take) {
    // A failed load and an asset of the wrong kind both end up as null here and are treated alike.
    std::shared_ptr<T> asset = h->Succeeded() ? h->As<T>() : nullptr;
    if (!asset) {
        // The key and error are read from the handle, so the message has to be built before the
        // release.
        Log::Error("数据加载失败: " + h->Key() + (h->Error().empty() ? "" : " " + h->Error()));
        AssetLoader::Release(h);
        return false;
    }
    // The asset is handed over as a shared_ptr, so its new owner keeps it alive after the load
    // handle is released.
    take(std::move(asset));
    AssetLoader::Release(h);
    return true;
}

}  // namespace

void AssetCheckerMediation::OnStart() {
    // The search is a fallback for an unassigned field. Its result is stored in the field because
    // Unsubscribe and the box handlers use the same checker later.
    if (!_assetChecker) _assetChecker = engine::FindObjectOfType<AssetChecker>(true);
    AssetChecker* checker = _assetChecker.Get();
    if (!checker) return;
    engine::Handle<AssetChecker> c(checker);
    if (GameConfig* root = GameConfig::Instance()) {
        // Captures a handle to the checker instead of this object: if the checker is gone when the
        // flows end, nothing happens.
        subs_.flowEnd = root->OnSDKFlowCompleted.Add([c] {
            if (AssetChecker* ch = c.Get()) ch->OnStartCheck();
        });
    } else {
        Log::Error("AssetCheckerMediation: 没有GameConfig，无法在启动流程结束后检测资源");
    }
    subs_.start =
        checker->OnAssetCheckStart.Add(engine::Guard(this, [this] { OnAssetCheckStart(); }));
    subs_.completed = checker->OnAssetCheckCompleted.Add(
        engine::Guard(this, [this](std::string size) { OnAssetCheckCompleted(size); }));
    subs_.reStart =
        checker->OnAssetCheckReStart.Add(engine::Guard(this, [this] { OnAssetCheckReStart(); }));
    subs_.downLoadCompleted =
        checker->OnAssetDownLoadCompleted.Add(engine::Guard(this, [this] { OnEnterGame(); }));
    subs_.downLoadReStart = checker->OnAssetDownLoadReStart.Add(
        engine::Guard(this, [this] { OnAssetDownLoadReStart(); }));
}

void AssetCheckerMediation::OnDestroy() {
    Unsubscribe();
}

void AssetCheckerMediation::Unsubscribe() {
    // The GameConfig may have been absent in OnStart, which leaves flowEnd at 0, or may have gone
    // since; in both cases there is nothing to remove.
    if (GameConfig* root = GameConfig::Instance(); root && subs_.flowEnd)
        root->OnSDKFlowCompleted.Remove(subs_.flowEnd);
    if (AssetChecker* checker = _assetChecker.Get()) {
        checker->OnAssetCheckStart.Remove(subs_.start);
        checker->OnAssetCheckCompleted.Remove(subs_.completed);
        checker->OnAssetCheckReStart.Remove(subs_.reStart);
        checker->OnAssetDownLoadCompleted.Remove(subs_.downLoadCompleted);
        checker->OnAssetDownLoadReStart.Remove(subs_.downLoadReStart);
    }
    // Resetting the ids keeps a second call from removing the flow-end handler by a stale id.
    subs_ = {};
}

void AssetCheckerMediation::OnAssetCheckStart() {
    Log::Info("开始准备设置AssetURL");
    if (SDKMananger* sdk = SDKMananger::Instance()) {
        Log::Info("开始设置AssetURL");
        // Without an address message the URL set earlier, if there is one, stays in use; the label
        // below is set either way.
        if (const auto& adress = sdk->GetAdressMsg())
            AssetCheckUrl::SetUrl(adress->updateSourceURL);
    }
    if (AssetChecker* checker = _assetChecker.Get())
        checker->SetAssetCheckLabel(AssetChecker::kStartLabel);
}

void AssetCheckerMediation::ShowRetryBox(const std::string& content, std::function<void()> retry) {
    std::shared_ptr<MessageBox> box = MessageBox::Show("提示", content, "重试", "退出");
    if (!box) {
        Log::Error("AssetCheckerMediation: 无法显示提示框");
        return;
    }
    // The box answers after this method has returned, so the retry action is moved into the
    // handler. It must not be empty, since calling an empty std::function throws. An answer other
    // than Ok quits.
    box->onComplete.Add([retry = std::move(retry)](MessageBox::EventId id) {
        if (id == MessageBox::EventId::Ok)
            retry();
        else
            engine::Application::Quit();
    });
}

void AssetCheckerMediation::OnAssetCheckReStart() {
    // The handle is copied into the closure because the player may answer long after this call,
    // when the checker may no longer exist.
    engine::Handle<AssetChecker> c(_assetChecker);
    ShowRetryBox(kCheckFailedText, [c] {
        if (AssetChecker* ch = c.Get()) ch->OnStartCheck();
    });
}

void AssetCheckerMediation::OnAssetCheckCompleted(const std::string& _downloadsize) {
    std::shared_ptr<MessageBox> box = MessageBox::Show(
        "提示", "检测到内容更新,共" + _downloadsize + "。是否更新？", "确定", "取消");
    if (!box) {
        Log::Error("AssetCheckerMediation: 无法显示提示框");
        return;
    }
    engine::Handle<AssetChecker> c(_assetChecker);
    box->onComplete.Add([c](MessageBox::EventId id) {
        // Declining the update quits the application; there is no path into the game with the old
        // content.
        if (id != MessageBox::EventId::Ok) {
            engine::Application::Quit();
            return;
        }
        if (AssetChecker* ch = c.Get()) ch->OnStartDownLoad();
    });
}

void AssetCheckerMediation::OnAssetDownLoadReStart() {
    engine::Handle<AssetChecker> c(_assetChecker);
    // Repeats the download alone; the check is not run again.
    ShowRetryBox(kDownloadFailedText, [c] {
        if (AssetChecker* ch = c.Get()) ch->OnStartDownLoad();
    });
}

void AssetCheckerMediation::OnEnterGame() {
    // Entering leaves this scene for good; a second completion must not
    // start a second switch.
    if (entering_) return;
    entering_ = true;
    // Sent here and not in the coroutine, so pressing retry after a failed configuration load does
    // not send it again.
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("game_in_end");
    StartRoutine(EnterGameInumerator());
}

engine::Routine AssetCheckerMediation::EnterGameInumerator() {
    // Runs before the loads are requested, and again with each retry.
    RegisterStartupAssetTypes();
    bool ok = CFGMananger::Instance() != nullptr;
    if (!ok) Log::Error("AssetCheckerMediation: 没有CFGMananger，无法设置配置");

    // After a retry only what is still missing is loaded again. Both are
    // asked for at once, so that the tables are read and parsed off the main
    // thread while the texts become their records here; they are taken in
    // the same order as ever, the tables only once the texts are in.
    std::shared_ptr<engine::LoadHandle> texts, tables;
    // With ok false the pointer stays null, no load is requested, and control falls through to the
    // failure branch below.
    if (CFGMananger* cfg = ok ? CFGMananger::Instance() : nullptr) {
        // If an earlier attempt stored the texts but failed on the tables, texts stays null here,
        // ok stays true and the tables alone are loaded.
        if (!cfg->LocalizationData())
            texts = AssetLoader::LoadAssetAsync<WLocalLizationAsset>("LocalLizationData");
        if (!cfg->CFG()) tables = AssetLoader::LoadAssetAsync<WCFGDataAsset>("DataConfig");
    }
    if (texts) {
        co_await texts;
        ok = TakeAsset<WLocalLizationAsset>(texts, [](std::shared_ptr<WLocalLizationAsset> a) {
            if (CFGMananger* cfg = CFGMananger::Instance())
                cfg->SetWLocalizationDataAsset(std::move(a));
        });
    }
    // Once the texts have failed or the manager is gone, the tables are of no use. Their handle
    // still has to be released, and this is done without waiting for the load.
    if (tables && (!ok || !CFGMananger::Instance())) {
        AssetLoader::Release(tables);
        tables.reset();
    }
    if (tables) {
        co_await tables;
        ok = TakeAsset<WCFGDataAsset>(tables, [](std::shared_ptr<WCFGDataAsset> a) {
            if (CFGMananger* cfg = CFGMananger::Instance()) cfg->SetWCFGDataAsset(std::move(a));
        });
    }
    // Fetched anew because the manager may have gone away while the coroutine was suspended.
    // Testing both stored assets also catches a manager that was replaced in between and holds
    // neither.
    CFGMananger* cfg = CFGMananger::Instance();
    if (!ok || !cfg || !cfg->LocalizationData() || !cfg->CFG()) {
        // The hall cannot run without its configuration.
        entering_ = false;
        // Checked again on the answer: with entering_ cleared, another download completion could
        // have started the coroutine while the box was open.
        ShowRetryBox(kConfigFailedText, engine::Guard(this, [this] {
                         if (entering_) return;
                         entering_ = true;
                         StartRoutine(EnterGameInumerator());
                     }));
        co_return;
    }
    co_await engine::WaitFrame{};
    // On this path entering_ stays true, so later completions are ignored while the scene changes.
    SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(-1));
}

void AssetCheckerMediation::QuitGame() {
    engine::Application::Quit();
}

QV_COMPONENT(AssetCheckerMediation);
