/*
 * Carries the game's calls to the Android SDK and turns its JSON answers into stored ids, chain
 * steps and callbacks. OnCreate registers the receiver and builds the chain; OnStart subscribes to
 * it and runs it; SDKCallBack then sorts the incoming messages by their type. Ads and gift codes
 * each keep one pending callback, with adOutstanding_ and cdkRequest_ telling whether an answer
 * still belongs to it. Gift-code checks and save posts run as routines that wait for their HTTP
 * request.
 */
#include "platform/SDKMananger.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/android/AndroidBridge.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Application.h"
#include "foundation/PXUtils.h"
#include "platform/AdressMsg.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKFlow.h"
#include "platform/SDKFlowManager.h"
#include "platform/SDKRecieveData.h"
#include "platform/SDKSendData.h"
#include "platform/SDKTools.h"
#include "platform/ServerAddress.h"
#include "platform/UpdateMsg.h"

using engine::JsonValue;
using engine::Log;

namespace {

// A function-local static is built on first use, so the address can be set or read at any point of
// start-up.
std::string& ServerBaseSetting() {
    static std::string base = SDKMananger::kDefaultServerBase;
    return base;
}

// The same limit covers connecting and the whole request, so a connection that is slow to open
// uses up the total time as well.
engine::HttpOptions JsonPostOptions(float timeoutSeconds) {
    engine::HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}};
    options.connectTimeoutSeconds = timeoutSeconds;
    options.timeoutSeconds = timeoutSeconds;
    return options;
}

}  // namespace

bool SDKMananger::SetServerBase(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    std::string why;
    if (!ServerAddress::IsAllowed(url, why)) {
        Log::Error("SDKMananger: API server address refused (" + why + "); keeping " +
                   ServerBaseSetting());
        return false;
    }
    ServerBaseSetting() = std::move(url);
    return true;
}

const std::string& SDKMananger::ServerBase() {
    return ServerBaseSetting();
}

SDKMananger::SDKMananger() = default;
SDKMananger::~SDKMananger() = default;

void SDKMananger::OnCreate() {
    if (!instance) {
        // Set before OnInit, because the flows built there fetch the bridge through Instance().
        instance = this;
        receiver_ = engine::AndroidBridge::Get().AddReceiver(
            kReceiverName,
            engine::Guard(this, [this](const std::string& message) { SDKCallBack(message); }),
            engine::Handle<engine::Object>(GetNode()));
    } else {
        Log::Error("Get a second instance of this class" + TypeName());
    }
    OnInit();
    engine::MarkPersistent(GetNode());
}

void SDKMananger::OnDestroy() {
    // Only the registered instance holds a receiver, so another one leaves the registration alone.
    if (instance.Get() == this) {
        instance.Reset();
        // Looked up as a service and tested, since the Android bridge may already be gone when
        // this object is destroyed.
        if (engine::AndroidBridge* bridge =
                engine::Engine::Get().FindService<engine::AndroidBridge>())
            bridge->RemoveReceiver(receiver_);
    }
}

void SDKMananger::OnInit() {
    gamedata = std::make_shared<GameSelfDataCFG>();
    // Builds the flows and links them to the chain, but runs none of them; that waits for OnStart.
    flows = std::make_unique<SDKFlowManager>();
    updateMsg = std::make_shared<UpdateMsg>();
    adressMsg = std::make_shared<AdressMsg>();
}

void SDKMananger::OnStart(engine::Button* btn, std::function<void()> OnFlowEnd,
                          std::function<void(float, std::string)> onProgress) {
    if (started_) {
        Log::Warning("SDKMananger::OnStart: the start-up chain runs once per run");
        return;
    }
    started_ = true;
    loginBtn = btn;
    if (btn) {
        // Replace, not Add, leaves the button with this one handler.
        btn->Clicked().Replace(engine::Guard(this, [this] { OnLoginBtnClick(); }));
        // Hidden until ShowLoginBtn is called.
        btn->GetNode()->SetActive(false);
    }
    // Until the flows have settled the save (the server's copy weighed
    // against it), a quit or pause writes nothing.
    if (DataManager* dm = DataManager::Instance()) dm->HoldUntilStartUpEnds();
    flows->onFlowEnd.Add([] {
        if (DataManager* dm = DataManager::Instance()) dm->StartUpEnded();
    });
    // Guarded because it uses this object; the subscription before it captures nothing and looks
    // DataManager up when it runs.
    flows->onFlowEnd.Add(engine::Guard(this, [this] { LoadAd(); }));
    if (OnFlowEnd) flows->onFlowEnd.Add(std::move(OnFlowEnd));
    if (onProgress) flows->onProgress.Add(std::move(onProgress));
    // Last on purpose: flows that pass at once report progress during this call, and listeners
    // added later would miss it.
    OnAdiTive();
}

void SDKMananger::OnAdiTive() {
    flows->OnFlowProcess();
}

void SDKMananger::OnAditiveCallBack(bool isSuc) {
    (void)isSuc;
    // Runs the current flow again; a result does not move the chain from here.
    flows->OnFlowProcess();
}

void SDKMananger::ShowLoginBtn() {
    if (engine::Button* b = loginBtn.Get()) b->GetNode()->SetActive(true);
}

void SDKMananger::OnLoginBtnClick() {
    // Hidden at once, so one showing of the button gives one login request.
    if (engine::Button* b = loginBtn.Get()) b->GetNode()->SetActive(false);
    // The message type of the login answer doubles as the login flow's name, which is why it
    // serves as the search key here.
    auto* login = dynamic_cast<SDKFlow*>(flows->FindFlow(SDKRecieveData::sdkLoginCallBcakData));
    if (!login || !login->IsCurrentFlow()) {
        Log::Warning("登录按钮：当前不是登录流程，忽略");
        return;
    }
    const std::string id = DeviceID();
    // Builds the request for a given id, so the log line can show the same JSON with the id masked
    // while the SDK gets the real one.
    auto loginJson = [](const std::string& device) {
        JsonValue verification = JsonValue::MakeObject();
        verification.Set("deviceID", device);
        JsonValue body = JsonValue::MakeObject();
        body.Set("GameLogin_Verification", std::move(verification));
        return body.Dump();
    };
    Log::Info("登录：" + loginJson(MaskId(id)));
    // Set before the call goes out: an answer that came back during the call would otherwise be
    // refused as unasked.
    login->ExpectCallBack();
    SDKTools::InvokeSDKMethod(SDKSendData::gameLoginInClass, SDKSendData::gameLoginInMethod,
                              {loginJson(id)});
}

std::string SDKMananger::DeviceID() {
    // Fetched on first need and kept, so an id given through SetDeviceID wins. An empty result is
    // not remembered and is asked for again.
    if (deviceID.empty()) deviceID = engine::Application::DeviceUniqueId();
    return deviceID;
}

std::string SDKMananger::GetPrivacyURL() const {
    // The address depends on the channel, which is 0 until the SDK's channel message has arrived.
    return gamedata->GetPrivacyURL(chanelID);
}

void SDKMananger::SDKCallBack(const std::string& info) {
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(info);
    if (!parsed || !parsed.value.IsObject()) {
        // Not logged as it stands: nothing says what an odd message holds.
        Log::Info("SDK回调：(" + std::to_string(info.size()) + " bytes, not a JSON object)");
        return;
    }
    const JsonValue& dic = parsed.value;
    {
        // The login's "data" holds the player's ids: kept out of the log.
        JsonValue shown = dic;
        // Erase tells whether "data" was there, so the dots appear in the log only for messages
        // that carried it. The work is done on a copy; `dic` keeps the real ids for
        // ApplyLoginData.
        if (shown.Erase("data")) shown.Set("data", "...");
        Log::Info("SDK回调：" + SDKTools::ReplyForLog(shown.Dump()));
    }
    const std::string type = SDKTools::DicToString(dic, "type", "");
    // Missing fields read as empty text. A type that matches no branch below is logged and
    // otherwise has no effect.
    const std::string msg = SDKTools::DicToString(dic, "msg", "");

    if (type == SDKRecieveData::adIsReadyData) {
        isADReady = SDKTools::DicToBool(dic, "msg", false);
    } else if (type == SDKRecieveData::adPlayEnd) {
        OnAdPlayEnd(SDKTools::StringToBool(msg));
    } else if (type == SDKRecieveData::versionIDData) {
        version = msg;
    } else if (type == SDKRecieveData::channelData) {
        chanelID = SDKTools::StringToInt(msg);
    } else if (type == SDKRecieveData::gameIDData) {
        gameID = SDKTools::StringToInt(msg);
    } else if (type == SDKRecieveData::initCallBackData) {
        // The type is passed on as the flow's name, so the constant and that flow's flowName()
        // must stay equal.
        flows->OnSDKCallBack(type, SDKTools::StringToBool(msg));
    } else if (type == SDKRecieveData::sdkLoginCallBcakData) {
        const bool ok = SDKTools::StringToBool(msg);
        // The ids are taken only from the answer the login flow waits for.
        if (ok && flows->IsWaitingFor(type)) ApplyLoginData(dic.Find("data"));
        flows->OnSDKCallBack(type, ok);
    }
}

void SDKMananger::ApplyLoginData(const JsonValue* data) {
    if (data && data->IsObject()) {
        // An empty or missing id keeps the value held before, so a partial answer cannot wipe a
        // known id.
        if (std::string id = SDKTools::DicToString(*data, "playerID", ""); !id.empty())
            playerID = std::move(id);
        if (std::string id = SDKTools::DicToString(*data, "uuid", ""); !id.empty())
            uuid = std::move(id);
    }
    if (playerID.empty()) Log::Warning("登录回调没有playerID");
    // Runs even when the answer brought no ids, so the device id reaches the save in any case.
    WriteIdentityIntoSave();
}

void SDKMananger::WriteIdentityIntoSave() {
    DataManager* dm = DataManager::Instance();
    if (!dm) return;
    PlayerBasic& basic = dm->localSaveStruct.PlayerBasicDataAsset;
    // Ids still unknown leave the save's own values standing; the device id below is written each
    // time.
    if (!playerID.empty()) basic.playerId = playerID;
    if (!uuid.empty()) basic.uuid = uuid;
    basic.deviceId = DeviceID();
}

void SDKMananger::OnVersionChecked() {
    // The source captures no pointer and looks the bridge up on each call, so it stays valid after
    // the bridge is destroyed and then gives an empty address.
    DataManager::SetUploadAddressSource([] {
        SDKMananger* s = Instance();
        return s ? s->UploadAddress() : std::string();
    });
}

std::string SDKMananger::UploadAddress() const {
    // The hold is looked at on each request for the address, so it also works when set after
    // OnVersionChecked.
    return uploadsHeld_ ? std::string() : adressMsg->snedPlayerDataURL;
}

void SDKMananger::HoldUploadsIfSaveUnchecked() {
    DataManager* dm = DataManager::Instance();
    // A model that is not marked as new on this device may still be uploaded, even if the server
    // could not be asked.
    if (!dm || !dm->isNewPhone) return;
    uploadsHeld_ = true;
    Log::Warning("本地没有可用的存档且未能与服务器核对，本次不上传存档");
}

std::string SDKMananger::MaskId(std::string_view id) {
    return Log::MaskId(id);
}

// ---- rewarded ads --------------------------------------------------------------

bool SDKMananger::PlayAD(std::function<void(bool)> _resultAc, int advType, int advID) {
    OnAdClickPoint.Invoke(advType, advID);
    // One ad at a time: a new request is turned down while an earlier ad has not ended, even if
    // another is ready. Its callback is then dropped uncalled, and the false return is the only
    // answer.
    if (!isADReady || adOutstanding_) {
        OnAdPlayStartFailPoint.Invoke(advType, advID);
        OnPlayAdTips.Invoke(kNoAdTips);
        // A load is asked for only when no ad is showing; otherwise OnAdPlayEnd does it once that
        // ad ends.
        if (!adOutstanding_) LoadAd();
        return false;
    }
    // Stored only now, so the result of an ad goes to the request that
    // started it.
    onAdPlayEndCallBack = std::move(_resultAc);
    // Both flags change before the events and the SDK call, so a listener that calls PlayAD again
    // is refused, and an end reported during ShowAD is accepted.
    isADReady = false;
    adOutstanding_ = true;
    OnAdStart.Invoke();
    OnAdPlayStartSucPoint.Invoke(advType, advID);
    ShowAD();
    return true;
}

void SDKMananger::OnAdPlayEnd(bool isSuc) {
    if (!adOutstanding_) {
        Log::Warning("AdPlayEnd without an ad showing; ignored");
        return;
    }
    // Cleared first, so a repeated end message is ignored and the result callback may start a new
    // request.
    adOutstanding_ = false;
    OnAdClaaBackPlayEnd.Invoke(isSuc);
    // Moved out before it runs, so a request made from inside the callback can store its own
    // without it being cleared afterwards.
    std::function<void(bool)> result = std::move(onAdPlayEndCallBack);
    onAdPlayEndCallBack = nullptr;
    if (result) result(isSuc);
    LoadAd();
}

void SDKMananger::LoadAd() {
    // The ad counts as not ready until the SDK sends its ready message again.
    isADReady = false;
    SDKTools::InvokeSDKMethod(SDKSendData::AdDClass, SDKSendData::loadADMethod);
}

void SDKMananger::ShowAD() {
    SDKTools::InvokeSDKMethod(SDKSendData::AdDClass, SDKSendData::showADMethod);
}

// ---- analytics -------------------------------------------------------------------

void SDKMananger::SetEvent(std::string_view eventID) {
    // Events without a value of their own carry "-1" as countInfo.
    SetEvent(eventID, "-1");
}

void SDKMananger::SetEvent(std::string_view eventID, std::string_view eventValue) {
    SDKTools::InvokeSDKMethod(SDKSendData::pointClass, SDKSendData::pointMethod,
                              {GetInfo(eventID, eventValue)});
}

std::string SDKMananger::GetInfo(std::string_view eventID, std::string_view eventVale) const {
    JsonValue event = JsonValue::MakeObject();
    event.Set("playerID", uuid);
    event.Set("eventID", eventID);
    event.Set("countInfo", eventVale);
    return event.Dump();
}

// ---- gift codes ------------------------------------------------------------------

void SDKMananger::TryToExchangeRosource(std::string sdkInfo, CDKCallBackFn cb) {
    callback = std::move(cb);
    // Counting up makes the check still under way outdated. If request 1 is waiting and this makes
    // the counter 2, VerifyCDK later finds 1 != 2 and leaves the new callback alone.
    ++cdkRequest_;
    if (!adressMsg->CDKURL.empty()) {
        StartRoutine(VerifyCDK(GetSendData(sdkInfo)));
        return;
    }
    // Without an address no request is sent, and the refusal is given within this call.
    if (callback) {
        CDKCallBackFn answer = std::move(callback);
        callback = nullptr;
        answer(CDKCallBack::Refused("无兑换码校验地址"));
    }
}

std::string SDKMananger::GetSendData(std::string_view sdkInfo) const {
    DataManager* dm = DataManager::Instance();
    JsonValue body = JsonValue::MakeObject();
    body.Set("cdkCode", sdkInfo);
    // The device id comes from the save, with a placeholder when there is no DataManager.
    body.Set("deviceID", dm ? dm->localSaveStruct.PlayerBasicDataAsset.deviceId
                            : std::string(PlayerBasic::kPlaceholderNumber));
    body.Set("gameID", GetGameID());
    body.Set("channelID", GetChanelID());
    return body.Dump();
}

engine::Routine SDKMananger::VerifyCDK(std::string body) {
    // Both values are kept as locals because the members may change while the routine waits.
    const uint64_t request = cdkRequest_;
    const std::string url = adressMsg->CDKURL;
    std::shared_ptr<engine::HttpRequest> http =
        engine::HttpPost(url, std::move(body), JsonPostOptions(kCDKTimeoutSeconds));
    co_await http;
    // Tested before `callback` is touched, since by now it belongs to the newer request.
    if (request != cdkRequest_) {
        Log::Warning("兑换码回调已被新的请求取代，忽略");
        co_return;
    }
    CDKCallBack result;
    // A failed request becomes a refusal with a network message, so the caller gets an answer in
    // this case too.
    if (!http->Succeeded()) {
        PXUtils::ELog(http->ErrorText());
        PXUtils::ELog(url);
        result = CDKCallBack::Refused("网络错误！");
    } else {
        Log::Info("兑换码回调" + SDKTools::ReplyForLog(http->Body()));
        result = CDKCallBack::FromReply(http->Body());
    }
    // Cleared before the call, so the answer is given once and its handler may start another
    // exchange.
    CDKCallBackFn answer = std::move(callback);
    callback = nullptr;
    if (answer) answer(result);
}

// ---- save upload ------------------------------------------------------------------

void SDKMananger::TrySendData(std::string info) {
    // An empty address means there is nowhere to send to; the text is dropped without a log line.
    if (adressMsg->snedPlayerDataURL.empty()) return;
    StartRoutine(SendData(adressMsg->snedPlayerDataURL, std::move(info)));
}

engine::Routine SDKMananger::SendData(std::string url, std::string info) {
    Log::Info("数据发送！");
    // The text is the whole save: only its size is logged.
    Log::Info("save upload: " + std::to_string(info.size()) + " bytes");
    std::shared_ptr<engine::HttpRequest> http =
        engine::HttpPost(std::move(url), std::move(info), JsonPostOptions(kSendTimeoutSeconds));
    co_await http;
    // The outcome is only logged: there is no retry and no report to the caller.
    if (http->Succeeded())
        Log::Info("发送数据————Suc!");
    else
        Log::Warning("发送数据————Fail!");
}

QV_COMPONENT(SDKMananger);
