/*
 * Gives the flows their shared plumbing: the link to the chain, the test for being current, and
 * the single-use wait for an SDK answer. Requests call ExpectCallBack first, and the manager later
 * spends that wait through TakeCallBack.
 */
#include "platform/SDKFlow.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/MessageBox.h"
#include "platform/SDKFlowManager.h"
#include "platform/SDKMananger.h"

SDKFlow* SDKFlow::OnFlowInit(SDKFlowManager* manager) {
    flowManager = manager;
    // Taken from Instance(), so the bridge must be registered before the chain is built.
    sdk = SDKMananger::Instance();
    return this;
}

void SDKFlow::OnNextFlow() {
    if (!IsCurrentFlow()) {
        engine::Log::Warning(std::string(flowName()) + " 已不是当前流程，忽略");
        return;
    }
    flowManager->NextFlow();
}

std::shared_ptr<MessageBox> SDKFlow::ShowMessageBox(std::string title, std::string content,
                                                    std::string ok, std::string no,
                                                    OnMessageBoxClick onClickOk,
                                                    OnMessageBoxClick onClickNo) {
    std::shared_ptr<MessageBox> box =
        MessageBox::Show(std::move(title), std::move(content), std::move(ok), std::move(no));
    // The box may outlive the flow, so the handler holds a weak token and does nothing once the
    // flow is destroyed.
    box->onComplete.Add([alive = AliveToken(), onClickOk = std::move(onClickOk),
                         onClickNo = std::move(onClickNo)](MessageBox::EventId id) {
        if (alive.expired()) return;
        if (id == MessageBox::EventId::No) {
            if (onClickNo) onClickNo();
        } else if (id == MessageBox::EventId::Ok) {
            if (onClickOk) onClickOk();
        }
    });
    return box;
}

bool SDKFlow::IsCurrentFlow() const {
    return flowManager && flowManager->IsCurrent(this);
}

bool SDKFlow::TakeCallBack() {
    if (!IsWaitingCallBack()) return false;
    // Cleared before the result is handled, so a repeated answer is refused while a retry can call
    // ExpectCallBack again.
    waitingCallBack_ = false;
    return true;
}

SDKMananger* SDKFlow::Bridge() const {
    SDKMananger* bridge = sdk.Get();
    if (!bridge) engine::Log::Error(std::string(flowName()) + ": SDKMananger is gone");
    return bridge;
}

void SDKFlow::Progress(float value, std::string info) const {
    if (flowManager) flowManager->InvokeProgress(value, std::move(info));
}
