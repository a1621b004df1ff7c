#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "platform/OnSDKFlow.h"

class MessageBox;
class SDKMananger;

// Base of the seven start-up flows. A flow acts only while it is the chain's
// current flow: a late or repeated result of a flow the chain has left does
// nothing, so no answer can skip a flow or move the chain twice.
class SDKFlow : public OnSDKFlow {
public:
    using OnMessageBoxClick = std::function<void()>;

    SDKFlowManager* flowManager = nullptr;
    // The bridge registered when the chain was built; may be gone later.
    engine::Handle<SDKMananger> sdk;

    SDKFlow* OnFlowInit(SDKFlowManager* manager) override;
    // Moves the chain on, only from the current flow.
    void OnNextFlow() override;

    // Shows the two-button box; the handlers (each may be empty) run for
    // their button.
    std::shared_ptr<MessageBox> ShowMessageBox(std::string title, std::string content,
                                               std::string ok, std::string no,
                                               OnMessageBoxClick onClickOk,
                                               OnMessageBoxClick onClickNo);

    // The chain is at this flow.
    bool IsCurrentFlow() const;

    // An SDK callback for this flow is accepted only between its request and
    // the first answer, and only while the flow is current.
    void ExpectCallBack() { waitingCallBack_ = true; }
    bool IsWaitingCallBack() const { return waitingCallBack_ && IsCurrentFlow(); }
    // True once for the answer to the outstanding request.
    bool TakeCallBack();

protected:
    // Expires with the flow: handlers kept by boxes and pop-ups, which can
    // outlive the chain, test it before calling into the flow.
    std::weak_ptr<void> AliveToken() const { return alive_; }
    // The bridge, or null (logged) when it is gone.
    SDKMananger* Bridge() const;
    // Reports progress through the chain.
    void Progress(float value, std::string info) const;

private:
    bool waitingCallBack_ = false;
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};
