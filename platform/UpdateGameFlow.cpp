/*
 * Turns the update state left by the version check into a forced box with update or quit, an
 * offered box with update or cancel, or a direct step to the entry check. JudgeIsCanEnterGame is
 * what reports success and moves the chain on. VersionCheckFlow has to come first, because a fresh
 * UpdateMsg refuses entry.
 */
#include "platform/UpdateGameFlow.h"

#include "engine/core/Log.h"
#include "platform/AdressMsg.h"
#include "platform/SDKMananger.h"
#include "platform/SDKSendData.h"
#include "platform/SDKTools.h"
#include "platform/UpdateMsg.h"

void UpdateGameFlow::OnFlowProcess() {
    engine::Log::Info("开始更新检验流程");
    Progress(0, "更新检测中");
    SDKMananger* bridge = Bridge();
    // Without a bridge the default record has every flag false, which leads to the refusal box
    // with an empty reason.
    msg = bridge ? bridge->GetUpdateMsg() : std::make_shared<UpdateMsg>();
    // Tested first, so when both flags are set the player gets no cancel button.
    if (msg->isMustUpdate) {
        ShowMessageBox(
            "提示", msg->updateMsg, "更新", "退出",
            [this] { StartUpdate(SDKSendData::packageMustUpdateMethod); }, [this] { QuitGame(); });
    } else if (msg->isHaveUpdate) {
        ShowMessageBox(
            "提示", msg->updateMsg, "更新", "取消",
            [this] { StartUpdate(SDKSendData::packageUpdateMethod); },
            [this] { JudgeIsCanEnterGame(); });
    } else {
        JudgeIsCanEnterGame();
    }
}

// The SDK's update process takes over from here; the chain stays on this flow.
void UpdateGameFlow::StartUpdate(const char* method) {
    SDKMananger* bridge = Bridge();
    const std::string url = bridge ? bridge->GetAdressMsg()->apkDownLoadMsg : std::string();
    SDKTools::InvokeSDKMethod(SDKSendData::packageUpdateClass, method, {url});
}

void UpdateGameFlow::JudgeIsCanEnterGame() {
    if (msg && msg->isCanEnterGame) {
        OnFlowCallBack(true);
        return;
    }
    const std::string reason = msg ? msg->isCanEnterGameMsg : std::string();
    // Both buttons quit, so a refused player cannot go on from this box.
    ShowMessageBox(
        "提示", reason, "退出", "退出", [this] { QuitGame(); }, [this] { QuitGame(); });
}

void UpdateGameFlow::QuitGame() {
    SDKTools::InvokeSDKMethod(SDKSendData::quitGameClass, SDKSendData::quitGameMethod);
}

void UpdateGameFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) OnNextFlow();
}
