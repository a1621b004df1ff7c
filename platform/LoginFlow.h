#pragma once

#include "platform/SDKFlow.h"

// Flow 6: shows the enter button; the player's tap signs in through the SDK
// (SDKMananger::OnLoginBtnClick) and the SDK's answer ends the flow.
class LoginFlow : public SDKFlow {
public:
    std::string_view flowName() const override { return "CallBackType_Login"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;
};
