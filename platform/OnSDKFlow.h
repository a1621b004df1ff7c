#pragma once

#include <string_view>

class SDKFlow;
class SDKFlowManager;

// One step of the start-up chain. A flow decides itself when it is done and
// then moves the chain on; SDK callbacks reach it by its name.
class OnSDKFlow {
public:
    virtual ~OnSDKFlow() = default;

    virtual std::string_view flowName() const = 0;
    virtual SDKFlow* OnFlowInit(SDKFlowManager* manager) = 0;
    // Starts, or after a failure restarts, the flow's work.
    virtual void OnFlowProcess() = 0;
    virtual void OnNextFlow() = 0;
    // The flow's result; true moves the chain on.
    virtual void OnFlowCallBack(bool isSuc) = 0;
};
