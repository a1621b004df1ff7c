/*
 * Posts the player's identity to the server, waits for the reply in a routine run by the bridge,
 * and lets DecideCloudSave choose between the server's copy and the local save. OnFlowProcess
 * starts the routine, which reports through OnFlowCallBack; that either moves the chain on or
 * shows a box whose retry runs OnFlowProcess again. The save itself is shared state held by
 * DataManager.
 */
#include "platform/SetDataFlow.h"

#include <memory>
#include <utility>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/net/HttpClient.h"
#include "engine/system/Application.h"
#include "foundation/PXUtils.h"
#include "platform/AdressMsg.h"
#include "platform/CloudSaveDecision.h"
#include "platform/SDKMananger.h"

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
    // May be null; the body then still has its three keys, with an empty player id and the fixed
    // game and channel texts.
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

engine::Routine SetDataFlow::GetNetPlayerInfo() {
    SDKMananger* bridge = Bridge();
    if (!bridge) co_return;
    // Filled by VersionCheckFlow::ReadReply, where a missing or refused address becomes empty
    // text, so the version check has to come before this flow.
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
    DataManager* dm = DataManager::Instance();
    if (!dm) {
        Log::Error("SetDataFlow: no DataManager holds a save");
        OnFlowCallBack(false);
        co_return;
    }
    // Captured before the switch, because adoption replaces the save; the isNewPhone test after it
    // reads the value from before.
    const LocalSaveState local{dm->localSaveStruct.PlayerBasicDataAsset.time, dm->isNewPhone};
    CloudSaveDecision decision = DecideCloudSave(request->Body(), local);
    switch (decision.choice) {
        case CloudSaveChoice::Adopt:
            dm->InitAndSetAllGameData(std::move(decision.copy));
            // Comes after the adoption, since the copy would otherwise overwrite the identity just
            // written. The bridge is asked for again because it may have gone during the wait.
            if (SDKMananger* owner = sdk.Get()) owner->WriteIdentityIntoSave();
            if (local.isNewPhone)
                Log::Info("存档: " + std::to_string(dm->GetAllDataJson().size()) + " bytes");
            OnFlowCallBack(true);
            break;
        // Keeping the local save counts as success, so the start-up goes on.
        case CloudSaveChoice::Keep:
            OnFlowCallBack(true);
            break;
        // Ends in the same box as a failed request; its retry button sends a new request.
        case CloudSaveChoice::Retry:
            OnFlowCallBack(false);
            break;
    }
}
