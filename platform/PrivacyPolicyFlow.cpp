/*
 * Asks for the privacy consent before the chain goes on. OnFlowProcess takes one of two paths: a
 * stored consent passes straight through, otherwise the pop-up is shown and OnConsent finishes the
 * flow later. Both paths end in RequestIdentities and then OnFlowCallBack(true).
 */
#include "platform/PrivacyPolicyFlow.h"

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "platform/PrviacyTC.h"
#include "platform/SDKSendData.h"
#include "platform/SDKTools.h"

PrivacyPolicyFlow::PrivacyPolicyFlow() {
    // The template is static, so a later flow object reuses the one already loaded; a failed load
    // is tried again in OnFlowProcess.
    if (!privacyTemplate_) privacyTemplate_ = engine::Content().LoadResource(kTemplatePath);
}

bool PrivacyPolicyFlow::HasConsent() {
    return engine::Preferences::Instance().GetInt(PrviacyTC::kConsentKey, 0) != 0;
}

void PrivacyPolicyFlow::RequestIdentities() {
    SDKTools::InvokeSDKMethod(SDKSendData::sdkClass, SDKSendData::channelMethod);
    SDKTools::InvokeSDKMethod(SDKSendData::sdkClass, SDKSendData::versionMethod);
    SDKTools::InvokeSDKMethod(SDKSendData::sdkClass, SDKSendData::gameMethod);
}

void PrivacyPolicyFlow::OnFlowProcess() {
    Progress(0, "检测隐私弹窗中");
    engine::Log::Info("开始展示隐私弹窗流程流程");
    if (HasConsent()) {
        engine::Log::Info("已經同意過隱私");
        // The preference stores only the consent, so the identities are requested again on this
        // path too.
        RequestIdentities();
        OnFlowCallBack(true);
        return;
    }
    engine::Log::Info("打開隱私TC");
    PrviacyTC* tc = popup_.Get();
    if (!tc) {
        if (!privacyTemplate_) privacyTemplate_ = engine::Content().LoadResource(kTemplatePath);
        engine::Node* root =
            privacyTemplate_
                ? engine::SceneFile::Instantiate(privacyTemplate_->Value(), nullptr, kTemplatePath)
                : nullptr;
        if (root) {
            root->SetName("PrviacyTC");
            tc = root->GetComponent<PrviacyTC>();
        }
        if (!tc) {
            // Without the pop-up no consent can be given, and none is assumed.
            engine::Log::Error("PrivacyPolicyFlow: the privacy pop-up could not be shown");
            // Returning without a callback keeps the chain at this flow; running the flow again
            // retries the load.
            return;
        }
        popup_ = tc;
    }
    // The pop-up can outlive the flow, so the token is tested before `this` is used.
    tc->Show([this, alive = AliveToken()] {
        if (!alive.expired()) OnConsent();
    });
}

void PrivacyPolicyFlow::OnConsent() {
    if (!IsCurrentFlow()) return;
    SDKTools::InvokeSDKMethod(SDKSendData::agreePrivacyClass, SDKSendData::agreePrivacyMethod);
    RequestIdentities();
    OnFlowCallBack(true);
}

void PrivacyPolicyFlow::OnFlowCallBack(bool isSuc) {
    if (isSuc) OnNextFlow();
}
