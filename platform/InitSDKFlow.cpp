/*
 * Starts the SDK's initialisation; failure offers a retry that runs the whole step again, or
 * quits.
 */
#include "platform/InitSDKFlow.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "platform/SDKSendData.h"
#include "platform/SDKTools.h"

void InitSDKFlow::OnFlowProcess() {
    engine::Log::Info("开始初始化SDK流程");
    Progress(0, "初始化SDK中");
    // Announced before the SDK is called, so that even an immediate answer finds the flow waiting.
    ExpectCallBack();
    SDKTools::InvokeSDKMethod(SDKSendData::InitSDKClass, SDKSendData::InitSDKMethod);
}

void InitSDKFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) {
        OnNextFlow();
        return;
    }
    ShowMessageBox(
        "", "初始化游戏失败，请确保网络通畅后重试！", "重试", "退出", [this] { OnFlowProcess(); },
        [] { engine::Application::Quit(); });
}
