/*
 * Runs the loading screen from the save upload to the activation of the next scene. OnStart reads
 * the target name, starts the load and then the tips; the load reports back through the three
 * handlers bundled by Callbacks. Success raises the cover, activates the scene and drops the cover
 * once that is done. Failure, of the load or of the activation, leads to a single attempt at the
 * hall with the same handlers.
 */
#include "platform/LoadingScene.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AsciiSpace.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Typewriter.h"
#include "engine/tween/ValueTween.h"
#include "foundation/AssetLoader.h"
#include "foundation/HallTimeService.h"
#include "foundation/LevelNameDic.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/SceneLoadGaos.h"
#include "foundation/startup/SceneProcesser.h"
#include "platform/ADMgr.h"

void LoadingScene::Describe(engine::Fields<LoadingScene>& f) {
    f.Field("_progressUpdater", &LoadingScene::_progressUpdater);
    f.Field("tipsTex", &LoadingScene::tipsTex);
    f.Field("duration", &LoadingScene::duration);
}

using engine::Log;

namespace {}  // namespace

void LoadingScene::OnCreate() {
    DataManager* dm = DataManager::Instance();
    if (!dm) {
        Log::Error("LoadingScene: 没有存档，无法上传");
        return;
    }
    // Stamped before sending, so the uploaded save carries the current time; the cloud-save
    // decision compares such stamps.
    dm->localSaveStruct.PlayerBasicDataAsset.SetTime(
        HallTimeService::Instance()->GetCurTimeStamp());
    dm->SendPlayerData();
}

void LoadingScene::OnStart() {
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        LocalizedTexts tips = cfg->GetDynamicTextFT(kFirstTipID, kLastTipID);
        // A missing text answers "", which would show a bare "Tips: ".
        for (std::string& s : tips.texts)
            if (!s.empty()) tipStrs.push_back(std::move(s));
        // The font comes with the texts, so it is set before the first tip is typed.
        if (engine::Text* t = tipsTex.Get()) t->SetFontName(tips.font);
    }
    if (LoadingSceneProgressUpdater* bar = _progressUpdater.Get()) bar->ResetProcess();

    _toLoadSceneName = std::string(
        engine::TrimAsciiSpace(engine::Preferences::Instance().GetString(kLoadNameKey)));
    // Runs after trimming, so a name of blanks alone also falls back to the hall.
    if (_toLoadSceneName.empty()) {
        _toLoadSceneName = LevelNameDic::GetCityShortName4ID(-1);
        Log::Error("LoadName为空，加载" + _toLoadSceneName);
    }
    StartLoad(_toLoadSceneName);
    StartTips();

    // An ad is requested here only if none is ready, so the loading time is used to fetch it.
    if (ADMgr* ad = ADMgr::Instance(); ad && !ad->JudgeIsAdReady()) ad->LoadReward();

    DataManager* dm = DataManager::Instance();
    if (!dm) {
        Log::Error("修改音效失败！");
        return;
    }
    const HallDataAsset& hall = dm->localSaveStruct.HallDataAsset;
    AudioSourceManager::Instance()->SetMusicSound(hall.volumeSize, hall.soundSize);
}

void LoadingScene::OnDestroy() {
    // Both tweens act on objects of this scene and the tip timer repeats without end, so they are
    // stopped with it.
    tipTween.Kill();
    txtTween.Kill();
}

SceneLoadGaos* LoadingScene::Gaos() {
    // The handle is a cache: it is looked up again when empty, first through Current and then by a
    // search of the loaded objects.
    if (!_gaos) {
        _gaos = SceneLoadGaos::Current();
        if (!_gaos) _gaos = engine::FindObjectOfType<SceneLoadGaos>();
    }
    return _gaos.Get();
}

SceneProcesser* LoadingScene::Processer() {
    if (!_sceneProcesser) {
        _sceneProcesser = engine::FindObjectOfType<SceneProcesser>();
        if (!_sceneProcesser) {
            Log::Error("LoadingScene: 场景中没有SceneProcesser");
            // A scene without a processer gets one on this node, so that loading can still go
            // ahead.
            _sceneProcesser = GetNode()->AddComponent<SceneProcesser>();
        }
    }
    return _sceneProcesser.Get();
}

SceneLoadCallBacks LoadingScene::Callbacks() {
    // Each handler is guarded by this object, because a load can report after the loading scene
    // has been destroyed.
    return SceneLoadCallBacks(
        engine::Guard(this, [this](float p) { OnSceneLoadUpdate(p); }),
        engine::Guard(
            this,
            [this](const std::shared_ptr<engine::SceneLoadHandle>& h) { OnSceneLoadSuccess(h); }),
        engine::Guard(this, [this] { OnSceneLoadFailure(); }));
}

void LoadingScene::StartLoad(const std::string& sceneName) {
    if (SceneProcesser* p = Processer()) p->ProcessSceneLoad(sceneName, Callbacks());
}

void LoadingScene::StartTips() {
    if (tipStrs.empty()) return;
    ShowTip();
    // The tween moves nothing and serves as a timer: each finished loop shows the next tip, every
    // 3 seconds by default. The lower bound keeps a zero or negative duration from giving a loop
    // of no length.
    tipTween = engine::tween::To([] { return 0.0f; }, [](float) {}, 1.0f, std::max(duration, 0.01f))
                   .SetLoops(-1)
                   .OnLoop(engine::Guard(this, [this] { ShowTip(); }))
                   .SetTarget(GetNode());
}

void LoadingScene::ShowTip() {
    const int n = static_cast<int>(tipStrs.size());
    if (n == 0) return;
    int index = engine::Random::Int(0, n);
    // Avoids showing the same tip twice running: with 9 tips, drawing 8 while 8 is shown gives 0.
    // A single tip can only repeat. The initial -1 matches no draw, so the first one stands.
    if (index == nowTipIndex) index = (index + 1) % n;
    nowTipIndex = index;
    // The old typing must stop first, or two typewriters would write into the same text.
    txtTween.Kill();
    engine::Text* text = tipsTex.Get();
    if (!text) return;
    txtTween = engine::tween::Typewriter(
                   [t = engine::Handle<engine::Text>(text)](const std::string& s) {
                       if (engine::Text* x = t.Get()) x->SetText(s);
                   },
                   "Tips: " + tipStrs[index], kTipTypeSeconds)
                   .SetTarget(text);
}

void LoadingScene::OnSceneLoadUpdate(float process) {
    if (LoadingSceneProgressUpdater* bar = _progressUpdater.Get()) bar->OnUpdateProcess(process);
}

void LoadingScene::OnSceneLoadSuccess(const std::shared_ptr<engine::SceneLoadHandle>& handle) {
    SceneLoadGaos* gaos = Gaos();
    // The cover goes up before activation, so the switch between the scenes happens behind it.
    if (gaos) gaos->Show();
    if (LoadingSceneProgressUpdater* bar = _progressUpdater.Get()) bar->OnUpdateProcess(1);
    std::shared_ptr<engine::AsyncOperation> op = handle->Activate();
    // No operation means the scene cannot be activated, which is treated like a failed load.
    if (!op) {
        OnSceneLoadFailure();
        return;
    }
    // The loading scene is gone once the new scene is active; the cover is not.
    op->OnCompleted([cover = engine::Handle<SceneLoadGaos>(gaos)](engine::AsyncOperation&) {
        if (SceneLoadGaos* c = cover.Get()) c->Hide();
    });
}

void LoadingScene::OnSceneLoadFailure() {
    Log::Error("Scene Load Failure");
    // The fallback uses the same callbacks, so a failing hall comes back here; the flag ends that
    // after one try instead of looping.
    if (fellBack_) return;
    fellBack_ = true;
    // Straight to the hall: the guide's redirect is what may have failed.
    const std::string hall = LevelNameDic::GetCityShortName4ID(-1);
    Log::Error("场景加载失败，改为加载" + hall);
    // The load is started here and only handed over to be followed, whereas StartLoad lets the
    // processer start it from the name.
    if (SceneProcesser* p = Processer())
        p->FollowSceneLoad(AssetLoader::LoadSceneAsync(hall, engine::LoadMode::Single, false,
                                                       SceneProcesser::kScenePriority),
                           Callbacks());
}

QV_COMPONENT(LoadingScene);
