#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentHandles.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/MonoSingleton.h"
#include "level/LevelTypes.h"

class PassCollectBox;
class ATBaseMananger;
class ChatMananger;
class CollectManangerNew;
class SceneGamePanelMananger;
class ChatElementMananger;
class RecommendBox;
class AudioDataSource;
class HelpFind;
class FindItemsBarManager;
class DeleationFindMgr;
class ATShowNameModel;
class ATTaskRewardModel;
class ATTriggerChatModel;
class AT_TaskBase;
class AT_CollectElement;
class ElementContent;

// The hub of a city scene, one per scene. Its creation hook loads the level's
// common resources and starts the level's parts in a fixed order; afterwards
// every element, task, panel and pop-up reaches the other parts through its
// cached references and small forwarding operations.
//
// Place subclasses override the virtual operations; an override of the
// creation hook or of InitAllGameData calls the base first.
class LevelSceneMananger : public MonoSingleton<LevelSceneMananger> {
public:
    static constexpr const char* kCommonResKey = "LevelCommonRes";
    static constexpr const char* kCommonResFindKey = "LevelCommonRes_Find";
    static constexpr const char* kTopChatLayerPath = "/Canvas_Game_World_400";
    static constexpr const char* kMidChatLayerPath = "/Canvas_Game_World_200";
    static constexpr int kSouvenirSlots = 15;

    static void Describe(engine::Fields<LevelSceneMananger>& f);

    // ---- load and life cycle (virtual, in slot order) ------------------------
    // The load sequence: registers the singleton, derives levelID, loads the
    // common resources and, once they exist, runs ReadData, InitAllGameData,
    // "ditu_in" and PlayLevelBg.
    void OnCreate() override;
    // Runs `aa` once the common resources have loaded, after the level's own
    // set-up; never when the load failed. Registered after the load it runs on
    // the next frame.
    virtual void AddLevelCommomHandel(std::function<void()> aa);
    // Counts the visit and opens scene elements to taps.
    void OnStart() override;
    virtual void ReadData();
    virtual void InitAllGameData();
    virtual void Click_OpenGamePanel(int gameID);
    virtual bool JuageIsGameOver();
    virtual void PlayLevelBg();
    virtual void PlayLevelAudio(std::string clipName);
    virtual void PlayLoopAudio(std::string clipName, float _volue, bool isLoop);
    // Empty here; the souvenir-got pop-up calls it each time it closes.
    virtual void StartSCTSGuide();
    // Empty here; the collection bar calls it once it is complete (after the
    // settlement started).
    virtual void StartGuideCompleteCollect();
    // Empty here; the guide's confirmed skip offer calls it, so a place starts
    // what its guide held back.
    virtual void ResumeAllSettingWithNewGuide();

    // Starts a guide nav with its callback; false when no guide runs. The
    // guide sits above the level, so it installs this; empty to remove.
    using GuideStarter = std::function<bool(int navId, std::function<void()> callBack)>;
    static void SetGuideStarter(GuideStarter starter) { guideStarter_ = std::move(starter); }
    static bool StartGuideNav(int navId, std::function<void()> callBack);

    // The running level's id and bar; 0 and null between levels.
    static int CurrentLevelID();
    static PassCollectBox* CurrentCollectBox();

    // ---- cached parts: found on first use, searched again only while absent --
    PassCollectBox* CollectBox();
    ATBaseMananger* AtMgr();
    ChatMananger* ChatMgr();  // on this manager's own node
    CollectManangerNew* CollectMgr();
    SceneGamePanelMananger* GamePanelMgr();
    ChatElementMananger* ElementMgr();  // on this manager's own node
    RecommendBox* RecommendBoxMgr();
    AudioDataSource* AudioSource();
    ::HelpFind* HelpFindMgr();
    FindItemsBarManager* _FindItemsBarManager();
    // Null when no delegation state exists in the loaded scenes: find mode off.
    DeleationFindMgr* _DeleationFindMgr();
    engine::Node* ChatModelTopTran();
    engine::Node* ChatModelMidTran();

    // The delegation find mode is on.
    bool IsFindMode();

    // ---- level end and return --------------------------------------------------
    void BackHome();
    void PreFinishGame();
    void JudgeIsAllSouGet();

    // ---- forwarding ------------------------------------------------------------
    bool GetIsUseChatLocalizationData() const { return isChatUseLocalizationData; }
    ChatElementMananger* GetChatElementManager() { return ElementMgr(); }
    ATShowNameModel* GetNameModel(bool isTop);
    void ShowNormalChat_AutoRecycle(std::string chatStr, engine::Vec3 chatPos, bool isTop,
                                    std::function<void()> chatEnd, engine::Node* target,
                                    int strLimit, int colorType, ChatOffset offset);
    void CloseAllTopNormalChat();
    void ShowATDisappearChat(std::string chatStr, engine::Vec3 chatPos, bool isTop,
                             std::function<void()> chatEnd);
    ATTaskRewardModel* ShowATaskRewardPanel(AT_TaskBase* info, engine::Vec3 pos,
                                            AT_CollectElement* element, bool isTop,
                                            std::function<void()> chatEnd, ChatOffset offset);
    ATTriggerChatModel* GetIssueTaskChat(bool isTop);
    // Called by the ad front around every rewarded ad in a level; does nothing.
    void ChangeIsSeeAdvState(bool f);
    void ChangeBackPackShowState(bool f);
    // souvenirCost of the souvenir row at the absolute id; 0 without a row.
    int BaseIDGetAchieveMoney(int relativeID);
    engine::SpritePtr BaseIDGetAchieveSprite(int id);
    engine::SpritePtr BaseIDGetIssueHead(int id);
    AT_TaskBase* BaseIDGetAT(int id);
    bool GetAchieveIsAchieving(int index);
    bool GetAchievingIsComplete(int index);
    void BaseIDSetAchieveIsComplete(int id, bool f);
    // False, after an error line, for an id outside the 15 slots.
    bool BaseIDGetAchieveIsComplete(int id);
    // The city's saved souvenir flags themselves (the task manager's
    // isAcieveFinish is the same list), 15 entries.
    std::vector<bool>& GetATAchieveIsCompleteInfo();
    bool IsCanTriggerAchieve(int achieveID);
    std::string GetTriggerLimitStr();
    void JudgeIsATHideTMark();
    int GetEffectType();
    engine::Color GetSouNameColor();
    engine::SpritePtr BaseIdGetCollectSprite(int id);
    void OpenFindEffect(int achieveID);
    void OpenAllFindEffect(int achieveID);
    void CloseAllGamePanel();
    // Every closing panel calls it: hides the top chat layer, closes its bubbles.
    void CloseGamePanel();
    bool GetIsHaveTcOpen();
    void HelpFind(ElementContent* target);
    void HelpFind(ElementContent* target, int type);
    int GetSouRelativeID(int absoulteID) const;
    int GetSouAbsoulteID(int ralativeID) const;
    // The one-time guide step about watching a video (nav 15).
    void StartSeeVedioGuide();
    // The first chat with an element in this visit reports daily-task progress.
    void OnCLickChat(int ElementID);

    // ---- fields, in declaration order --------------------------------------------
    int levelID = 0;
    bool isSceneComplete = true;
    bool isATUseLocalizationData = true;
    bool isUSetAtInfoData = true;
    bool isChatUseLocalizationData = true;
    bool isTestTC = false;
    engine::Handle<PassCollectBox> collectBox;
    engine::Handle<ATBaseMananger> atMgr;
    engine::Handle<ChatMananger> chatMgr;
    engine::Handle<CollectManangerNew> collectMgr;
    engine::Handle<SceneGamePanelMananger> gamePanelMgr;
    engine::Handle<ChatElementMananger> elementMgr;
    engine::Handle<RecommendBox> recommendBoxMgr;
    engine::Handle<AudioDataSource> audioSource;
    engine::Handle<::HelpFind> helpFindMgr;
    engine::Handle<FindItemsBarManager> findItemsBarManager;
    engine::Handle<DeleationFindMgr> deleationFindMgr;
    std::shared_ptr<engine::LoadHandle> _levlecommonObjHander;
    std::string levelStr;
    engine::Handle<engine::Node> chatModelMidTran;
    engine::Handle<engine::Node> chatModelTopTran;
    std::vector<int> onClickElemnt;

private:
    // Completion of the common-resource load: instance, cameras, set-up.
    void OnCommonResLoaded(engine::LoadHandle& handle);
    void RunOnCommonRes(std::function<void()> fn);

    // Steps 1 to 5 of the hint glow; the task when its item glows started.
    AT_TaskBase* StartItemGlows(int achieveID);

    bool commonResReady_ = false;
    bool commonResFailed_ = false;
    // Set-up steps registered before the common resources were ready.
    std::vector<std::function<void()>> pendingCommonRes_;
    std::vector<bool> noSouvenirFlags_;
    static inline GuideStarter guideStarter_;
};
