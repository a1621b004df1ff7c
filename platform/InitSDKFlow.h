#pragma once

#include "platform/SDKFlow.h"

// Flow 3: asks the SDK to initialise and waits for its answer.
class InitSDKFlow : public SDKFlow {
public:
    std::string_view flowName() const override { return "CallBackType_SDK_INIT"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;
};
