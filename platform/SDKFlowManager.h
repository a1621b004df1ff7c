#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/OnSDKFlow.h"

// The start-up chain: tracking permission, privacy consent, SDK
// initialisation, version check, update prompt, login and cloud-save
// download, run strictly one after the other. Only the current flow moves
// the chain on; it never runs past its last flow or runs a flow twice in a
// row without that flow asking for it (a retry).
class SDKFlowManager {
public:
    // The seven flows, each passed through OnFlowInit(this).
    SDKFlowManager();
    // Another chain over the given flows (tests of the chain itself).
    explicit SDKFlowManager(std::vector<std::unique_ptr<OnSDKFlow>> chain);
    SDKFlowManager(const SDKFlowManager&) = delete;
    SDKFlowManager& operator=(const SDKFlowManager&) = delete;

    int nowFlow = 0;
    std::vector<std::unique_ptr<OnSDKFlow>> flows;
    engine::Callback<> onFlowEnd;
    // 0 with a text: a step is running; -1: hide the progress view.
    engine::Callback<float, std::string> onProgress;

    // Runs the current flow.
    void OnFlowProcess();
    void NextFlow();
    // Routes an SDK answer to the flow of that name; it acts only when that
    // flow is current and waiting for an answer. False when nothing took it.
    bool OnSDKCallBack(std::string_view callBackInfo, bool isSuc);
    // The flow of that name is current and waiting for an SDK answer.
    bool IsWaitingFor(std::string_view callBackInfo) const;
    void InvokeProgress(float value, std::string info);

    OnSDKFlow* FindFlow(std::string_view name) const;
    bool IsCurrent(const OnSDKFlow* flow) const;
    bool IsEnded() const { return nowFlow >= static_cast<int>(flows.size()); }
};
