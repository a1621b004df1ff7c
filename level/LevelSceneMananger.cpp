/*
 * Runs one level scene: it loads the shared level objects, sets up the parts and then forwards
 * calls between them. OnCreate picks the level and starts the load; OnCommonResLoaded builds the
 * objects, reads the record, initialises the parts and then runs the callbacks queued through
 * AddLevelCommomHandel. Parts are looked up on first use and kept in handles, and a missing part
 * leads to a default such as null, false or 0. Find mode loads a different resource and sets up
 * fewer parts. Souvenirs are addressed by slot inside the level and by absolute id in data that
 * spans levels.
 */
#include "level/LevelSceneMananger.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/SouvenirCFG.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/AssetLoader.h"
#include "foundation/EffectObj.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioDataSource.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/pools/PoolManager.h"
#include "foundation/startup/SceneTranslation.h"
#include "level/TouchElementContentController.h"
#include "level/bar/CollectManangerNew.h"
#include "level/bar/PassCollectBox.h"
#include "level/cards/HelpFind.h"
#include "level/cards/RecommendBox.h"
#include "level/chat/ATEffect.h"
#include "level/chat/ATShowEffectMgr.h"
#include "level/chat/ATShowNameModel.h"
#include "level/chat/ATTopEffect.h"
#include "level/chat/ChatElementMananger.h"
#include "level/chat/ChatMananger.h"
#include "level/end/FindItemsBarManager.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"
#include "level/tasks/AT_TaskItem.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

// isSceneComplete has to be filled in before OnCreate, which reads it to choose the level.
// OnCreate assigns levelID itself, so a value authored for it does not decide which level runs.
void LevelSceneMananger::Describe(engine::Fields<LevelSceneMananger>& f) {
    f.Field("levelID", &LevelSceneMananger::levelID);
    f.Field("isSceneComplete", &LevelSceneMananger::isSceneComplete);
    f.Field("isATUseLocalizationData", &LevelSceneMananger::isATUseLocalizationData);
    f.Field("isUSetAtInfoData", &LevelSceneMananger::isUSetAtInfoData);
    f.Field("isChatUseLocalizationData", &LevelSceneMananger::isChatUseLocalizationData);
    f.Field("isTestTC", &LevelSceneMananger::isTestTC);
}

using engine::Log;

namespace {

// The first instance in the loaded scenes, kept in `field` once found.
template <class T>
T* Cached(engine::Handle<T>& field) {
    // A failed search is not remembered: as long as the part is missing, each call searches the
    // scenes again. That lets parts be asked for before the shared objects exist and still be
    // found later.
    if (!field) field = engine::FindObjectOfType<T>();
    return field.Get();
}

bool IsSlot(int id) {
    return id >= 0 && id < LevelSceneMananger::kSouvenirSlots;
}

}  // namespace

// ---- load and life cycle --------------------------------------------------------

void LevelSceneMananger::OnCreate() {
    // The base class comes first because the comparison with Instance() below depends on the
    // instance having been settled.
    MonoSingleton<LevelSceneMananger>::OnCreate();
    // A duplicate manager must not load and set up the level a second time.
    if (Instance() != this) return;

    // The ad front tells the running level about every rewarded ad.
    ADMgr::SetLevelAdStateHook([](bool isSeeAdv) {
        // The hook captures nothing and asks for the instance at the time of the ad, so it can
        // outlive this manager without holding a stale pointer. Its result tells the ad front
        // whether a level was there to be told.
        LevelSceneMananger* level = Instance();
        if (level) level->ChangeIsSeeAdvState(isSeeAdv);
        return level != nullptr;
    });
    // This runs before the shared objects are built, so observers they add during their own setup
    // are not wiped.
    LocalizationController::ClearAllLObserver();
    // The level id must be settled before the load starts, since reading the record, setting up
    // the parts and the statistics event all use it. A scene not marked complete runs as level 0.
    levelID = isSceneComplete ? LevelNameDic::GetNowCityID(0) : 0;

    // InitAllGameData asks for the mode again once the load is done, so the mode must not change
    // in between; otherwise the parts set up would not match the resource loaded.
    const char* key = IsFindMode() ? kCommonResFindKey : kCommonResKey;
    _levlecommonObjHander = AssetLoader::LoadAsset(key);
    if (!_levlecommonObjHander) {
        // With this flag set, AddLevelCommomHandel drops new callbacks and does not queue them for
        // a load that will never finish.
        commonResFailed_ = true;
        Log::Error(std::string("关卡公共资源加载失败：") + key);
        return;
    }
    // A later visit finds the run's cached handle already done: its callback
    // then runs on a later frame, like the first visit's.
    _levlecommonObjHander->OnCompleted(
        engine::Guard(this, [this](engine::LoadHandle& h) { OnCommonResLoaded(h); }));
}

void LevelSceneMananger::OnCommonResLoaded(engine::LoadHandle& handle) {
    // Setup happens at most once: after success or failure, a further completion is ignored, so
    // parts are not initialised twice.
    if (commonResReady_ || commonResFailed_) return;
    // A failed load, an asset of another kind and a template that builds no node all end as a null
    // obj and share the one error path below.
    auto json = handle.Succeeded() ? handle.As<engine::JsonAsset>() : nullptr;
    engine::Node* obj =
        json ? engine::SceneFile::Instantiate(json->Value(), nullptr, handle.Key()) : nullptr;
    if (!obj) {
        // The level stays without its bar, tasks and hidden items; nothing is
        // shown to the player, so say clearly why.
        commonResFailed_ = true;
        Log::Error("关卡公共资源加载失败：" + handle.Key() +
                   (handle.Error().empty() ? std::string() : "（" + handle.Error() + "）"));
        // Queued callbacks are discarded without being called, because they expect shared objects
        // that do not exist.
        pendingCommonRes_.clear();
        return;
    }
    engine::Camera* cam = engine::Camera::Main();
    // Canvases of the first two children are drawn through the main camera. Fewer children, or a
    // child without a canvas, are accepted.
    for (int i = 0; i < 2 && i < obj->ChildCount(); ++i)
        if (auto* canvas = obj->GetChild(i)->GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(cam);

    // The record text is read before the parts are initialised, so levelStr is already filled when
    // their Init runs.
    ReadData();
    InitAllGameData();
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_in", std::to_string(levelID));
    PlayLevelBg();

    // The flag is raised before the queue is run. A callback that itself calls
    // AddLevelCommomHandel is then posted to the main thread and does not land in a queue that
    // nobody would empty again.
    commonResReady_ = true;
    std::vector<std::function<void()>> pending;
    // Swapping into a local list keeps the loop valid whatever the callbacks do to the member.
    pending.swap(pendingCommonRes_);
    for (auto& fn : pending)
        if (fn) fn();
}

void LevelSceneMananger::AddLevelCommomHandel(std::function<void()> aa) {
    if (!aa || commonResFailed_) return;
    if (!commonResReady_) {
        pendingCommonRes_.push_back(std::move(aa));
        return;
    }
    // Even when everything is ready the callback is posted, not called directly, so it never runs
    // inside the caller's own call.
    engine::Engine::Get().MainThread().Post(
        engine::Guard(this, [this, aa = std::move(aa)] { aa(); }));
}

void LevelSceneMananger::OnStart() {
    // Both ends count, so ids 0 to 60 are recorded and 61 is not. JudgeIsAllSouGet uses the same
    // range for the counters it reports.
    if (levelID >= 0 && levelID <= 60)
        if (DataManager* data = DataManager::Instance())
            data->localSaveStruct.StatisticsDataAsset.AddPlayerJoinCityCount(levelID);
    if (engine::Camera* cam = engine::Camera::Main())
        if (auto* taps = cam->GetNode()->GetComponent<TouchElementContentController>())
            taps->newGuideStartLimited = true;
}

void LevelSceneMananger::ReadData() {
    DataManager* data = DataManager::Instance();
    LevelDataPtr level = data ? data->BaseIDGetLevelData(levelID) : nullptr;
    // This is a copy taken at load time; later writes through LevelInfoStore change the level data
    // but not levelStr.
    levelStr = level ? level->levelInfo : std::string();
}

// The first four parts are set up in both modes; what follows depends on the mode. Each part is
// optional, and a missing one is skipped without stopping the rest.
void LevelSceneMananger::InitAllGameData() {
    if (AudioDataSource* audio = AudioSource()) audio->Init();
    if (::HelpFind* help = HelpFindMgr()) help->Init();
    if (SceneGamePanelMananger* panels = GamePanelMgr()) panels->Init(isTestTC);
    if (ChatMananger* chats = ChatMgr()) chats->Init();

    if (IsFindMode()) {
        if (ChatElementMananger* elements = ElementMgr()) elements->InitFindElememt();
        // In find mode the hidden-item manager is switched off as a whole node. The bar, the tasks
        // and the recommend box are not initialised either, because the branch returns here.
        if (CollectManangerNew* hidden = CollectMgr()) hidden->GetNode()->SetActive(false);
        return;
    }
    // The bar is initialised ahead of the elements, the hidden items and the tasks; keep this
    // order when adding a part.
    if (PassCollectBox* bar = CollectBox()) bar->Init();
    if (ChatElementMananger* elements = ElementMgr()) elements->InitElememt();
    if (CollectManangerNew* hidden = CollectMgr()) {
        engine::Scene* scene = GetNode()->GetScene();
        hidden->InitLevelData(scene ? scene->Name() : std::string());
    }
    if (ATBaseMananger* tasks = AtMgr())
        tasks->GetDataAndInit(isATUseLocalizationData, isUSetAtInfoData);
    if (RecommendBox* box = RecommendBoxMgr()) box->Init();
}

void LevelSceneMananger::Click_OpenGamePanel(int gameID) {
    // Mini games belong to ordinary play, so in find mode the request is ignored without a log
    // line.
    if (IsFindMode()) return;
    SceneGamePanelMananger* panels = GamePanelMgr();
    if (!panels) {
        Log::Error("LevelSceneMananger: 没有SceneGamePanelMananger，无法打开GameID:" +
                   std::to_string(gameID));
        return;
    }
    panels->OpenGame(gameID);
    // Bubbles may then sit above the panel; an id that opened nothing leaves
    // the top layer hidden.
    if (!panels->GetIsHaveTcOpen()) return;
    if (engine::Node* top = ChatModelTopTran()) top->SetActive(true);
}

bool LevelSceneMananger::JuageIsGameOver() {
    PassCollectBox* bar = CollectBox();
    // Without a bar the game counts as not over.
    return bar && bar->isGameEnd;
}

void LevelSceneMananger::PlayLevelBg() {
    AudioDataSource* audio = AudioSource();
    if (!audio) return;
    AudioSourceManager::Instance()->PlayLevelBg(audio->clip_bg);
}

void LevelSceneMananger::PlayLevelAudio(std::string clipName) {
    AudioDataSource* audio = AudioSource();
    if (!audio) return;
    if (auto clip = audio->GetClip(clipName)) AudioSourceManager::Instance()->PlayEffectAduio(clip);
}

void LevelSceneMananger::PlayLoopAudio(std::string clipName, float _volue, bool isLoop) {
    AudioDataSource* audio = AudioSource();
    if (!audio) return;
    if (auto clip = audio->GetClip(clipName))
        AudioSourceManager::Instance()->PlayLoopMusic(clip, _volue, isLoop);
}

void LevelSceneMananger::StartSCTSGuide() {}

void LevelSceneMananger::StartGuideCompleteCollect() {}

void LevelSceneMananger::ResumeAllSettingWithNewGuide() {}

bool LevelSceneMananger::StartGuideNav(int navId, std::function<void()> callBack) {
    // With no starter installed the result is false and callBack is never called, so a caller must
    // not count on it unless true comes back.
    return guideStarter_ && guideStarter_(navId, std::move(callBack));
}

// ---- cached parts ------------------------------------------------------------------

int LevelSceneMananger::CurrentLevelID() {
    LevelSceneMananger* level = Instance();
    // 0 stands for "no level running" and is also the id of a scene not marked complete, so it
    // cannot be used to test whether a level exists.
    return level ? level->levelID : 0;
}
PassCollectBox* LevelSceneMananger::CurrentCollectBox() {
    LevelSceneMananger* level = Instance();
    return level ? level->CollectBox() : nullptr;
}
PassCollectBox* LevelSceneMananger::CollectBox() {
    return Cached(collectBox);
}
ATBaseMananger* LevelSceneMananger::AtMgr() {
    return Cached(atMgr);
}
CollectManangerNew* LevelSceneMananger::CollectMgr() {
    return Cached(collectMgr);
}
SceneGamePanelMananger* LevelSceneMananger::GamePanelMgr() {
    return Cached(gamePanelMgr);
}
RecommendBox* LevelSceneMananger::RecommendBoxMgr() {
    return Cached(recommendBoxMgr);
}
AudioDataSource* LevelSceneMananger::AudioSource() {
    return Cached(audioSource);
}
::HelpFind* LevelSceneMananger::HelpFindMgr() {
    return Cached(helpFindMgr);
}
FindItemsBarManager* LevelSceneMananger::_FindItemsBarManager() {
    return Cached(findItemsBarManager);
}

DeleationFindMgr* LevelSceneMananger::_DeleationFindMgr() {
    // The delegation state outlives scenes; its registered instance is the one.
    if (!deleationFindMgr) deleationFindMgr = DeleationFindMgr::Instance();
    // If there was no registered instance, the handle is still empty here and the scenes are
    // searched as for the other parts.
    return Cached(deleationFindMgr);
}

ChatMananger* LevelSceneMananger::ChatMgr() {
    // Unlike the parts above, this one is sought on the manager's own node, so it has to sit
    // there; the same holds for ChatElementMananger below.
    if (!chatMgr) chatMgr = GetComponent<ChatMananger>();
    return chatMgr.Get();
}

ChatElementMananger* LevelSceneMananger::ElementMgr() {
    if (!elementMgr) elementMgr = GetComponent<ChatElementMananger>();
    return elementMgr.Get();
}

engine::Node* LevelSceneMananger::ChatModelTopTran() {
    if (!chatModelTopTran) chatModelTopTran = engine::Node::FindInScenes(kTopChatLayerPath, true);
    return chatModelTopTran.Get();
}

engine::Node* LevelSceneMananger::ChatModelMidTran() {
    if (!chatModelMidTran) chatModelMidTran = engine::Node::FindInScenes(kMidChatLayerPath, true);
    return chatModelMidTran.Get();
}

bool LevelSceneMananger::IsFindMode() {
    DeleationFindMgr* mgr = _DeleationFindMgr();
    // Without delegation state the level counts as ordinary play.
    return mgr && mgr->_isFindMode;
}

// ---- level end and return -----------------------------------------------------------

void LevelSceneMananger::BackHome() {
    SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(-1));
}

void LevelSceneMananger::PreFinishGame() {
    if (PassCollectBox* bar = CollectBox()) bar->PreFinishGame();
}

void LevelSceneMananger::JudgeIsAllSouGet() {
    // Statistics must not disturb the level, so a standard exception raised on the way is logged
    // and goes no further.
    try {
        const std::vector<bool>& flags = GetATAchieveIsCompleteInfo();
        // The test for empty is needed because all_of is true for an empty range, which would
        // report a level without flags as completed.
        if (flags.empty() || !std::all_of(flags.begin(), flags.end(), [](bool b) { return b; }))
            return;
        if (levelID < 0 || levelID > 60) return;
        DataManager* data = DataManager::Instance();
        StatisticsMgr* stats = StatisticsMgr::Instance();
        if (!data || !stats) return;
        const auto& counts = data->localSaveStruct.StatisticsDataAsset.alReadyCityPlayCount;
        // The list can be shorter than the id range: with 10 entries, level 10 passes the range
        // check above but has no counter, and the throw leads to the log line below.
        if (levelID >= static_cast<int>(counts.size())) throw std::out_of_range("play count");
        stats->SetEvent("jnp_jrcs", std::to_string(counts[static_cast<size_t>(levelID)]));
    } catch (const std::exception&) {
        Log::Error("埋点出错！");
    }
}

// ---- forwarding ------------------------------------------------------------------------

ATShowNameModel* LevelSceneMananger::GetNameModel(bool isTop) {
    PoolManager* pools = PoolManager::Instance();
    PoolCaCheObj* pool = pools ? pools->atShowNameEffect.Get() : nullptr;
    if (!pool) {
        Log::Error("LevelSceneMananger: 没有名字池");
        return nullptr;
    }
    // The flag only picks the parent layer for the pooled label. Callers must be ready for null,
    // which is returned when the pool is missing.
    return pool->Get<ATShowNameModel>(isTop ? ChatModelTopTran() : ChatModelMidTran());
}

void LevelSceneMananger::ShowNormalChat_AutoRecycle(std::string chatStr, engine::Vec3 chatPos,
                                                    bool isTop, std::function<void()> chatEnd,
                                                    engine::Node* target, int strLimit,
                                                    int colorType, ChatOffset offset) {
    ChatMananger* chats = ChatMgr();
    if (!chats) {
        // The opener waits for the end step; without bubbles it ends at once.
        engine::Log::Error("LevelSceneMananger: 没有ChatMananger，无法显示对话");
        if (chatEnd) chatEnd();
        return;
    }
    // Only the middle layer takes the target node; for a top bubble the argument has no effect.
    if (isTop)
        chats->ShowNormalChat_AutoRecycle_Top(chatStr, chatPos, ChatModelTopTran(),
                                              std::move(chatEnd), strLimit, colorType, offset);
    else
        chats->ShowNormalChat_AutoRecycle_Mid(chatStr, chatPos, ChatModelMidTran(),
                                              std::move(chatEnd), target, strLimit, colorType,
                                              offset);
}

void LevelSceneMananger::CloseAllTopNormalChat() {
    if (ChatMananger* chats = ChatMgr()) chats->CloseAllTopChatModel();
}

void LevelSceneMananger::ShowATDisappearChat(std::string chatStr, engine::Vec3 chatPos, bool isTop,
                                             std::function<void()> chatEnd) {
    if (ChatMananger* chats = ChatMgr())
        chats->ShowATDisAppearChat(
            chatStr, chatPos, isTop ? ChatModelTopTran() : ChatModelMidTran(), std::move(chatEnd));
}

ATTaskRewardModel* LevelSceneMananger::ShowATaskRewardPanel(AT_TaskBase* info, engine::Vec3 pos,
                                                            AT_CollectElement* element, bool isTop,
                                                            std::function<void()> chatEnd,
                                                            ChatOffset offset) {
    // The element's layer value is set before the chat manager is looked up, so it changes even
    // when no panel can be shown and null is returned. It is 500 for the top layer and 220 for the
    // middle one.
    if (element)
        if (::ElementContent* content = element->ElementContent())
            content->SetLayerValue(isTop ? 500 : 220);
    ChatMananger* chats = ChatMgr();
    if (!chats) return nullptr;
    return chats->ShowTaskRewardChatPanel(info, pos, element,
                                          isTop ? ChatModelTopTran() : ChatModelMidTran(),
                                          std::move(chatEnd), offset);
}

ATTriggerChatModel* LevelSceneMananger::GetIssueTaskChat(bool isTop) {
    ChatMananger* chats = ChatMgr();
    return chats ? chats->GetIssueTaskChat(isTop ? ChatModelTopTran() : ChatModelMidTran())
                 : nullptr;
}

void LevelSceneMananger::ChangeIsSeeAdvState(bool) {}

void LevelSceneMananger::ChangeBackPackShowState(bool f) {
    PassCollectBox* bar = CollectBox();
    if (!bar) return;
    if (f)
        bar->OpenBackPack();
    else
        bar->CloseBackPack();
}

int LevelSceneMananger::BaseIDGetAchieveMoney(int relativeID) {
    CFGMananger* cfg = CFGMananger::Instance();
    auto* table = cfg ? cfg->GetGameCFG<SouvenirCFGDataAsset>() : nullptr;
    // The price table is indexed by absolute id. In level 2, slot 3 becomes 3 + 2 * 15 = 33, and
    // that is also the number the log shows.
    const int absoluteID = GetSouAbsoulteID(relativeID);
    if (!table || absoluteID < 0 || absoluteID >= static_cast<int>(table->_SouvenirCfgs.size())) {
        Log::Error("未找到纪念品配置！id:" + std::to_string(absoluteID));
        // A missing entry costs 0, which the caller cannot tell from an entry priced at 0 except
        // by the log.
        return 0;
    }
    return table->_SouvenirCfgs[static_cast<size_t>(absoluteID)].souvenirCost;
}

engine::SpritePtr LevelSceneMananger::BaseIDGetAchieveSprite(int id) {
    ATBaseMananger* tasks = AtMgr();
    // The sprites belong to the level's own task manager, so the id is the list position itself
    // and is not converted to an absolute id.
    if (!tasks || id < 0 || id >= static_cast<int>(tasks->sprite_Achieve.size())) return nullptr;
    return tasks->sprite_Achieve[static_cast<size_t>(id)];
}

engine::SpritePtr LevelSceneMananger::BaseIDGetIssueHead(int id) {
    ATBaseMananger* tasks = AtMgr();
    if (!tasks || id < 0 || id >= static_cast<int>(tasks->sprite_HeadIcon.size())) return nullptr;
    return tasks->sprite_HeadIcon[static_cast<size_t>(id)];
}

AT_TaskBase* LevelSceneMananger::BaseIDGetAT(int id) {
    ATBaseMananger* tasks = AtMgr();
    return tasks ? tasks->BaseItem(id) : nullptr;
}

bool LevelSceneMananger::GetAchieveIsAchieving(int index) {
    PassCollectBox* bar = CollectBox();
    return bar && bar->GetIsAchieving(index);
}

bool LevelSceneMananger::GetAchievingIsComplete(int index) {
    PassCollectBox* bar = CollectBox();
    return bar && bar->GetAchieveIsFinishAll(index);
}

void LevelSceneMananger::BaseIDSetAchieveIsComplete(int id, bool f) {
    std::vector<bool>& flags = GetATAchieveIsCompleteInfo();
    if (id < 0 || id >= static_cast<int>(flags.size())) {
        Log::Error("未找到纪念品是否完成信息！id:" + std::to_string(id));
        return;
    }
    // flags is a reference into the task manager's list or the saved level data, so this
    // assignment is the actual write. The flag uses the slot, while the persistent data below uses
    // the absolute id: slot 3 of level 2 touches flags[3] and id 33.
    flags[static_cast<size_t>(id)] = f;
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.PersistenceDataAsset.SetSouIsSeeTriggerAdv(GetSouAbsoulteID(id));
}

bool LevelSceneMananger::BaseIDGetAchieveIsComplete(int id) {
    const std::vector<bool>& flags = GetATAchieveIsCompleteInfo();
    // Both tests are needed: the id must be a valid slot, and the list may hold fewer entries than
    // there are slots.
    if (!IsSlot(id) || id >= static_cast<int>(flags.size())) {
        // Another slot's flag would be a wrong answer: an unknown slot is not complete.
        Log::Error("未找到纪念品是否完成信息！id:" + std::to_string(id));
        return false;
    }
    return flags[static_cast<size_t>(id)];
}

// Hands out the live list and not a copy, so BaseIDSetAchieveIsComplete can write through it. The
// task manager's list has priority, then the saved level data, then a placeholder.
std::vector<bool>& LevelSceneMananger::GetATAchieveIsCompleteInfo() {
    if (ATBaseMananger* tasks = AtMgr()) return tasks->isAcieveFinish.List();
    // Without a task manager the city's saved flags are still the same list.
    if (DataManager* data = DataManager::Instance())
        if (LevelDataPtr level = data->BaseIDGetLevelData(levelID)) return level->souvenirIsGet;
    // The placeholder is reset to false on each call, so a flag written into it is gone at the
    // next request.
    noSouvenirFlags_.assign(kSouvenirSlots, false);
    return noSouvenirFlags_;
}

bool LevelSceneMananger::IsCanTriggerAchieve(int achieveID) {
    ATBaseMananger* tasks = AtMgr();
    // Without a task manager nothing limits the player, so the answer is true, where the other
    // questions here answer false.
    return !tasks || tasks->IsCanContinue(achieveID);
}

std::string LevelSceneMananger::GetTriggerLimitStr() {
    ATBaseMananger* tasks = AtMgr();
    return tasks ? tasks->RandomFindStr() : std::string();
}

void LevelSceneMananger::JudgeIsATHideTMark() {
    if (ATBaseMananger* tasks = AtMgr()) tasks->JudgeIsTriggerMax();
}

int LevelSceneMananger::GetEffectType() {
    ATBaseMananger* tasks = AtMgr();
    return tasks ? static_cast<int>(tasks->effect) : 0;
}

engine::Color LevelSceneMananger::GetSouNameColor() {
    ATBaseMananger* tasks = AtMgr();
    // The fallback is a pale yellow, with blue at 162 / 255, about 0.64.
    return tasks ? tasks->nameColor : engine::Color{1, 1, 162.0f / 255.0f, 1};
}

engine::SpritePtr LevelSceneMananger::BaseIdGetCollectSprite(int id) {
    CollectManangerNew* hidden = CollectMgr();
    return hidden ? hidden->BaseIdGetCollectSprite(id) : nullptr;
}

// Lights the items of a running task and returns it, or null if a condition fails: the ad was
// seen, the task is in progress, and it wants tips. OpenFindEffect uses that result to decide
// whether to go on.
AT_TaskBase* LevelSceneMananger::StartItemGlows(int achieveID) {
    // The ad flag is kept under the absolute id, while the progress and task lookups below take
    // the slot.
    const int absoluteID = GetSouAbsoulteID(achieveID);
    DataManager* data = DataManager::Instance();
    if (!data || !data->localSaveStruct.PersistenceDataAsset.GetSouIsSeeAdv(absoluteID)) {
        PXUtils::DLog(std::to_string(achieveID) + "没有看广告不播放寻物光效！");
        return nullptr;
    }
    if (!GetAchieveIsAchieving(achieveID)) {
        PXUtils::DLog(std::to_string(achieveID) + "没有在进行中不播放寻物光效");
        return nullptr;
    }
    AT_TaskBase* task = BaseIDGetAT(achieveID);
    if (!task || !task->isShowTipsFindEffect) return nullptr;
    ATShowEffectMgr* glows = ATShowEffectMgr::Instance();
    if (!glows) return nullptr;
    // The effect manager is initialised before any glow is set, and only after all conditions
    // hold, so a refused request leaves current glows alone.
    glows->Init();
    for (const auto& h : task->ATelements) {
        AT_TaskItem* item = h.Get();
        // Handles whose item is gone and items that do not ask for a tip are passed over; the
        // others still light up.
        if (!item || !item->isShowTipsEffect) continue;
        if (item->isTopElement)
            glows->SetTopEffect(item->MainObj());
        else
            glows->SetEffect(item->MainObj(), item);
    }
    return task;
}

void LevelSceneMananger::OpenFindEffect(int achieveID) {
    AT_TaskBase* task = StartItemGlows(achieveID);
    ATShowEffectMgr* glows = ATShowEffectMgr::Instance();
    // A null task means StartItemGlows refused, so the extra effect objects stay dark as well.
    if (!task || !glows) return;
    for (const auto& h : task->effectObjs) {
        EffectObj* obj = h.Get();
        if (!obj) continue;
        if (obj->isTopEffect)
            glows->SetTopEffect(obj);
        else
            glows->SetEffect(obj);
    }
}

void LevelSceneMananger::OpenAllFindEffect(int achieveID) {
    // Lights the task's items only; OpenFindEffect is the one that goes on to its effectObjs.
    StartItemGlows(achieveID);
}

void LevelSceneMananger::CloseAllGamePanel() {
    if (SceneGamePanelMananger* panels = GamePanelMgr()) panels->CloseAllGame();
}

void LevelSceneMananger::CloseGamePanel() {
    // This undoes what Click_OpenGamePanel did to the top layer and clears its bubbles. It does
    // not close the panels themselves; CloseAllGamePanel does that.
    if (engine::Node* top = ChatModelTopTran()) top->SetActive(false);
    CloseAllTopNormalChat();
}

bool LevelSceneMananger::GetIsHaveTcOpen() {
    SceneGamePanelMananger* panels = GamePanelMgr();
    return panels && panels->GetIsHaveTcOpen();
}

void LevelSceneMananger::HelpFind(ElementContent* target) {
    // The leading :: is required: inside this class the plain name HelpFind means the member
    // function, not the type.
    if (::HelpFind* help = HelpFindMgr()) help->Find(target, ::HelpFind::ShadeMode::Diamond);
}

void LevelSceneMananger::HelpFind(ElementContent* target, int type) {
    if (::HelpFind* help = HelpFindMgr()) help->Find_New(target, type);
}

int LevelSceneMananger::GetSouRelativeID(int absoulteID) const {
    // Each level owns 15 consecutive absolute ids. In level 2, id 33 gives slot 3, but id 29 gives
    // -1 and id 47 gives 17, so an id of another level falls outside 0 to 14 and callers have to
    // check the range.
    return absoulteID - levelID * 15;
}

int LevelSceneMananger::GetSouAbsoulteID(int ralativeID) const {
    // The inverse of GetSouRelativeID; the factor 15 must be the same in both.
    return ralativeID + levelID * 15;
}

void LevelSceneMananger::StartSeeVedioGuide() {
    DataManager* data = DataManager::Instance();
    if (!data || data->localSaveStruct.NewGuideDataAsset.isFirstSeeVideo_Special) return;
    // The guide is marked as seen in the callback, not at the start. If StartGuideNav returns
    // false nothing is recorded, and the next call tries again. The callback fetches the data
    // manager anew and does not keep the pointer from above.
    StartGuideNav(15, [] {
        if (DataManager* d = DataManager::Instance())
            d->localSaveStruct.NewGuideDataAsset.isFirstSeeVideo_Special = true;
    });
}

void LevelSceneMananger::OnCLickChat(int ElementID) {
    if (ElementID == -1 || IsFindMode()) return;
    // Each element counts once for this manager: taps on 4, 4 and 7 trigger the task twice. The id
    // -1 stands for no element and is ignored above.
    if (std::find(onClickElemnt.begin(), onClickElemnt.end(), ElementID) != onClickElemnt.end())
        return;
    onClickElemnt.push_back(ElementID);
    TaskProxy::TriggerTask(TaskType::MapNpcInteract, 1);
}

QV_COMPONENT(LevelSceneMananger);
