/*
 * Owns the start-up flows and runs them in the order they were added, with nowFlow as the only
 * position. A flow reports its result, its OnNextFlow calls NextFlow, and that starts the next
 * flow within the same call. SDK answers come in by flow name through OnSDKCallBack and pass the
 * waiting test first.
 */
#include "platform/SDKFlowManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/InitSDKFlow.h"
#include "platform/LoginFlow.h"
#include "platform/PrivacyPolicyFlow.h"
#include "platform/RequireIDFAFlow.h"
#include "platform/SDKFlow.h"
#include "platform/SetDataFlow.h"
#include "platform/UpdateGameFlow.h"
#include "platform/VersionCheckFlow.h"

namespace {

template <class F>
void AddFlow(SDKFlowManager& manager, std::vector<std::unique_ptr<OnSDKFlow>>& out) {
    auto flow = std::make_unique<F>();
    flow->OnFlowInit(&manager);
    out.push_back(std::move(flow));
}

}  // namespace

SDKFlowManager::SDKFlowManager() {
    // This order is the running order: consent comes before the SDK's initialisation, and login
    // before the save data step.
    AddFlow<RequireIDFAFlow>(*this, flows);
    AddFlow<PrivacyPolicyFlow>(*this, flows);
    AddFlow<InitSDKFlow>(*this, flows);
    AddFlow<VersionCheckFlow>(*this, flows);
    AddFlow<UpdateGameFlow>(*this, flows);
    AddFlow<LoginFlow>(*this, flows);
    AddFlow<SetDataFlow>(*this, flows);
}

SDKFlowManager::SDKFlowManager(std::vector<std::unique_ptr<OnSDKFlow>> chain) {
    for (auto& flow : chain) {
        // Null entries are dropped, so later code can use each stored flow without a test.
        if (!flow) continue;
        flow->OnFlowInit(this);
        flows.push_back(std::move(flow));
    }
}

void SDKFlowManager::OnFlowProcess() {
    if (IsEnded()) {
        engine::Log::Warning("流程已结束，不再执行");
        return;
    }
    flows[static_cast<size_t>(nowFlow)]->OnFlowProcess();
}

void SDKFlowManager::NextFlow() {
    if (IsEnded()) {
        engine::Log::Warning("流程已结束，忽略NextFlow");
        return;
    }
    // Advanced before the next flow runs, because that flow may finish at once and call NextFlow
    // from inside. With seven flows, leaving index 6 makes nowFlow 7, which ends the chain.
    ++nowFlow;
    if (nowFlow != static_cast<int>(flows.size())) {
        flows[static_cast<size_t>(nowFlow)]->OnFlowProcess();
        return;
    }
    engine::Log::Info("流程结束！");
    // Reached once per chain, since IsEnded stops later calls above. An empty chain counts as
    // ended from the start and does not get here.
    onFlowEnd.Invoke();
}

OnSDKFlow* SDKFlowManager::FindFlow(std::string_view name) const {
    for (const auto& flow : flows)
        if (flow->flowName() == name) return flow.get();
    return nullptr;
}

bool SDKFlowManager::IsCurrent(const OnSDKFlow* flow) const {
    return flow && !IsEnded() && flows[static_cast<size_t>(nowFlow)].get() == flow;
}

bool SDKFlowManager::IsWaitingFor(std::string_view callBackInfo) const {
    // A cast of null gives null, so an unknown name simply answers false. Nothing is used up here,
    // unlike in OnSDKCallBack.
    auto* flow = dynamic_cast<SDKFlow*>(FindFlow(callBackInfo));
    return flow && flow->IsWaitingCallBack();
}

bool SDKFlowManager::OnSDKCallBack(std::string_view callBackInfo, bool isSuc) {
    OnSDKFlow* found = FindFlow(callBackInfo);
    auto* flow = dynamic_cast<SDKFlow*>(found);
    if (!flow || !flow->TakeCallBack()) {
        // A late, repeated or unasked answer: the chain has moved on or the
        // flow has not asked, so acting on it could skip a step.
        engine::Log::Warning("忽略SDK回调:" + std::string(callBackInfo) +
                             (found ? "（流程未在等待）" : "（没有此流程）"));
        return false;
    }
    flow->OnFlowCallBack(isSuc);
    return true;
}

void SDKFlowManager::InvokeProgress(float value, std::string info) {
    onProgress.Invoke(value, std::move(info));
}
