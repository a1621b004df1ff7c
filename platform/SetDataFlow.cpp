#include "platform/SetDataFlow.h"

#include <memory>
#include <utility>

#include "data/DataManager.h"
#include "data/JsonConversion.h"
#include "data/LocalSaveStruct.h"
#include "engine/core/Log.h"
#include "engine/json/Fields.h"
#include "engine/json/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Application.h"
#include "foundation/PXUtils.h"
#include "platform/AdressMsg.h"
#include "platform/SDKMananger.h"
#include "platform/SDKTools.h"

using engine::JsonValue;
using engine::Log;

void SetDataFlow::OnFlowProcess() {
    Log::Info("开始查询人物信息流程流程");
    if (SDKMananger* bridge = Bridge()) bridge->StartRoutine(GetNetPlayerInfo());
}

void SetDataFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) {
        OnNextFlow();
        return;
    }
    ShowMessageBox(
        "提示", "获取人物信息失败请保持网络通畅。", "重试", "退出", [this] { OnFlowProcess(); },
        [] { engine::Application::Quit(); });
}

std::string SetDataFlow::GetGetPlayerInfoStr() const {
    SDKMananger* bridge = sdk.Get();
    const std::string playerId = bridge ? bridge->GetPlayerID() : std::string();
    JsonValue body = JsonValue::MakeObject();
    body.Set("playerId", playerId);
    body.Set("gameId", bridge ? bridge->GetGameID() : std::string("5"));
    body.Set("channelId", bridge ? bridge->GetChanelID() : std::string("0"));
    // The log shows the request with the player id shortened.
    JsonValue shown = body;
    shown.Set("playerId", SDKMananger::MaskId(playerId));
    Log::Info("==============>发送人物基本信息获取人物数据" + shown.Dump());
    return body.Dump();
}

bool SetDataFlow::IsWholeSave(const JsonValue& info) {
    if (!info.IsObject()) return false;
    const engine::Fields<LocalSaveStruct>& fields = engine::Fields<LocalSaveStruct>::Get();
    for (size_t i = 0; i < fields.Count(); ++i) {
        const JsonValue* member = info.Find(fields.NameAt(i));
        if (!member || !member->IsObject()) return false;
    }
    LocalSaveStruct probe;
    return static_cast<bool>(engine::FromJsonValue(info, probe));
}

engine::Routine SetDataFlow::GetNetPlayerInfo() {
    SDKMananger* bridge = Bridge();
    if (!bridge) co_return;
    const std::string url = bridge->GetAdressMsg()->findPlayerDataURL;
    if (url.empty()) {
        // Without an address there is no copy to compare with; the local save
        // stays, and a fresh one is not uploaded over whatever the server
        // may hold.
        Log::Warning("没有云存档地址，保留本地存档");
        bridge->HoldUploadsIfSaveUnchecked();
        OnFlowCallBack(true);
        co_return;
    }
    engine::HttpOptions options;
    options.headers = {{"Content-Type", "application/json"}};
    options.connectTimeoutSeconds = kTimeoutSeconds;
    options.timeoutSeconds = kTimeoutSeconds;
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpPost(url, GetGetPlayerInfoStr(), std::move(options));
    co_await request;

    if (!request->Succeeded()) {
        PXUtils::DLog(request->ErrorText());
        OnFlowCallBack(false);
        co_return;
    }
    // The reply carries the whole save, so only its size is logged.
    Log::Info("人物信息:" + std::to_string(request->Body().size()) + " bytes");
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(request->Body());
    if (!parsed || !parsed.value.IsObject()) {
        Log::Error("云存档回复不是JSON对象:" +
                   (parsed ? std::string("not an object") : parsed.error));
        OnFlowCallBack(false);
        co_return;
    }
    const JsonValue& reply = parsed.value;
    const JsonValue* infoCfg = SDKTools::DicToDic(reply, "infoCfg");
    const bool isUseNetData = infoCfg && SDKTools::DicToBool(*infoCfg, "isUseNetData", false);
    const int64_t saveTime = infoCfg ? PXUtils::DicToLong(*infoCfg, "saveTime", 0) : 0;

    // No "info": the server holds no copy of this player's save.
    const JsonValue* info = reply.Find("info");
    std::string jsonStr;
    const bool serverHasCopy = info && !info->IsNull();
    if (serverHasCopy) {
        if (!IsWholeSave(*info)) {
            Log::Error("云存档数据不完整，不予采用");
            OnFlowCallBack(false);
            co_return;
        }
        jsonStr = info->Dump();
        Log::Info("后端人物数据：" + std::to_string(jsonStr.size()) + " bytes");
    }
    if (!Decide(isUseNetData, saveTime, serverHasCopy ? &jsonStr : nullptr)) {
        OnFlowCallBack(false);
        co_return;
    }
    OnFlowCallBack(true);
}

bool SetDataFlow::Decide(bool isUseNetData, int64_t saveTime, const std::string* jsonStr) {
    DataManager* dm = DataManager::Instance();
    if (!dm) {
        Log::Error("SetDataFlow: no DataManager holds a save");
        return false;
    }
    SDKMananger* bridge = sdk.Get();
    auto replace = [&]() -> bool {
        if (!jsonStr) {
            Log::Info("服务器没有存档，保留本地存档");
            return true;
        }
        if (!dm->InitAndSetAllGameData(*jsonStr)) return false;
        if (bridge) bridge->WriteIdentityIntoSave();
        return true;
    };

    if (isUseNetData) return replace();
    const int64_t local = dm->localSaveStruct.PlayerBasicDataAsset.time;
    Log::Info("服务器时间：" + std::to_string(saveTime) + "本地时间：" + std::to_string(local));
    if (dm->isNewPhone) {
        Log::Info("老用户新手机读取服务器数据！");
        if (!replace()) return false;
        Log::Info("存档: " + std::to_string(dm->GetAllDataJson().size()) + " bytes");
        return true;
    }
    if (saveTime < local) {
        Log::Info("使用本地数据!");
        return true;
    }
    Log::Info("使用服务器数据");
    return replace();
}
