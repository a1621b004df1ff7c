/*
 * Has the bridge show the enter button, then waits; a failed sign-in offers a retry, which shows
 * the button again, or quits the game.
 */
#include "platform/LoginFlow.h"

#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "platform/SDKMananger.h"

void LoginFlow::OnFlowProcess() {
    engine::Log::Info("开始登录流程");
    Progress(-1, "登录中...");
    if (SDKMananger* bridge = Bridge()) bridge->ShowLoginBtn();
}

void LoginFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) {
        OnNextFlow();
        return;
    }
    ShowMessageBox(
        "提示", "登录失败请重试！", "重试", "退出", [this] { OnFlowProcess(); },
        [] { engine::Application::Quit(); });
}
