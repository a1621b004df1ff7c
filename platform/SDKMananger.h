#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "platform/CDKCallBack.h"

namespace engine {
class JsonValue;
}
class AdressMsg;
class GameSelfDataCFG;
class SDKFlowManager;
class UpdateMsg;

// The one line between the game and the maker's Android SDK, kept for the
// whole run from the "App" scene on. Calls go out through SDKTools; answers
// come back as JSON messages addressed to the receiver "SDKMananger" and
// enter at SDKCallBack. It holds the identities sent to the servers, the
// start-up chain and the three records of the version check, and the bridge
// side of rewarded ads, analytics and gift codes.
class SDKMananger : public engine::Behaviour {
public:
    using CDKCallBack = ::CDKCallBack;
    using CDKCallBackFn = std::function<void(const CDKCallBack&)>;

    // The name the Android side addresses its messages to.
    static constexpr const char* kReceiverName = "SDKMananger";
    // The API server of the version check when none is set: the local
    // stand-in (tools/devserver). The maker's own host does not exist here.
    static constexpr const char* kDefaultServerBase = "http://127.0.0.1:8765";
    static constexpr float kSendTimeoutSeconds = 3;
    static constexpr float kCDKTimeoutSeconds = 5;
    static constexpr const char* kNoAdTips = "广告加载失败！请确保网络连接正常！";

    // The API server origin ("http://127.0.0.1:8765"), read by bridges made
    // afterwards. Only https, or http to this device, is taken; anything
    // else is logged and refused, keeping the previous value.
    static bool SetServerBase(std::string url);
    static const std::string& ServerBase();

    static SDKMananger* Instance() { return instance.Get(); }

    // Registers the first instance (a second one logs and stays
    // unregistered), builds the chain and survives scene loads.
    void OnCreate() override;
    void OnDestroy() override;
    void OnInit();
    using engine::Behaviour::OnStart;
    // Called once by the game root on the first frame of "App": binds the
    // enter button, holds the save model until the chain ends
    // (DataManager::HoldUntilStartUpEnds), subscribes the chain's end (the
    // model goes live, LoadAd, then OnFlowEnd) and its progress, and runs
    // the first flow.
    void OnStart(engine::Button* loginBtn, std::function<void()> OnFlowEnd,
                 std::function<void(float, std::string)> onProgress);
    void OnAdiTive();
    void OnAditiveCallBack(bool isSuc);
    void ShowLoginBtn();
    void OnLoginBtnClick();

    // Read once from the engine's device id; never logged.
    std::string DeviceID();
    void SetDeviceID(std::string id) { deviceID = std::move(id); }
    std::string GetVersionID() const { return version; }
    std::string GetGameID() const { return std::to_string(gameID); }
    std::string GetChanelID() const { return std::to_string(chanelID); }
    std::string GetUUID() const { return uuid; }
    void SetUUID(std::string id) { uuid = std::move(id); }
    std::string GetPlayerID() const { return playerID; }
    void SetPlayerID(std::string id) { playerID = std::move(id); }
    std::string GetPrivacyURL() const;
    const std::shared_ptr<GameSelfDataCFG>& GetGameSelfData() const { return gamedata; }
    const std::shared_ptr<UpdateMsg>& GetUpdateMsg() const { return updateMsg; }
    const std::shared_ptr<AdressMsg>& GetAdressMsg() const { return adressMsg; }

    // The entry point of the Android side's messages {"type", "msg", "data"}.
    void SDKCallBack(const std::string& info);

    // Rewarded ads. A result reaches the request's callback once, and only
    // for an ad that started; an ad end with no ad outstanding is ignored.
    bool PlayAD(std::function<void(bool)> _resultAc, int advType, int advID);
    void OnAdPlayEnd(bool isSuc);
    void LoadAd();
    bool IsReady() const { return isADReady; }
    void ShowAD();

    // Analytics: the event JSON {"playerID", "eventID", "countInfo"} goes to
    // the SDK.
    void SetEvent(std::string_view eventID);
    void SetEvent(std::string_view eventID, std::string_view eventValue);
    std::string GetInfo(std::string_view eventID, std::string_view eventVale) const;

    // Gift codes: the answer reaches `cb` once; a newer request takes over
    // from an older one still under way, whose answer is then dropped.
    void TryToExchangeRosource(std::string sdkInfo, CDKCallBackFn cb);
    std::string GetSendData(std::string_view sdkInfo) const;
    engine::Routine VerifyCDK(std::string body);

    // Posts `info` to the save-upload address; no game code calls it.
    void TrySendData(std::string info);

    // After a successful version check: the save upload goes to its address.
    void OnVersionChecked();
    // The player's ids from the login (and the device id) into the save, so
    // that uploads are kept under this player.
    void WriteIdentityIntoSave();
    // Called when the server's copy could not be asked for. A model made
    // fresh on this device (no save, or one that could not be read) is then
    // never uploaded: it could go over the player's copy on the server.
    void HoldUploadsIfSaveUnchecked();
    bool UploadsHeld() const { return uploadsHeld_; }
    // An id for log lines: two characters and the length ("ab*(32)").
    static std::string MaskId(std::string_view id);

    // Ad events.
    engine::Callback<> OnAdStart;
    engine::Callback<bool> OnAdClaaBackPlayEnd;
    engine::Callback<int, int> OnAdClickPoint;
    engine::Callback<int, int> OnAdPlayStartSucPoint;
    engine::Callback<int, int> OnAdPlayStartFailPoint;
    engine::Callback<std::string> OnPlayAdTips;
    std::function<void(bool)> onAdPlayEndCallBack;
    bool isADReady = false;

    CDKCallBackFn callback;  // the pending gift-code answer
    std::string version = "1.0.0";
    int gameID = 5;
    int chanelID = 0;
    static inline engine::Handle<SDKMananger> instance;
    std::string uuid;
    std::string playerID;
    std::string deviceID;
    engine::Handle<engine::Button> loginBtn;
    std::unique_ptr<SDKFlowManager> flows;
    std::shared_ptr<GameSelfDataCFG> gamedata;
    std::shared_ptr<UpdateMsg> updateMsg;
    std::shared_ptr<AdressMsg> adressMsg;

    // Out of line: the chain's type is complete only in the source.
    SDKMananger();
    ~SDKMananger() override;

private:
    void ApplyLoginData(const engine::JsonValue* data);
    std::string UploadAddress() const;
    engine::Routine SendData(std::string url, std::string info);

    int receiver_ = 0;
    bool started_ = false;
    bool adOutstanding_ = false;  // an ad was shown and has not ended
    bool uploadsHeld_ = false;
    uint64_t cdkRequest_ = 0;  // the latest gift-code request
};
