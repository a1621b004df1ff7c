#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "platform/SDKFlow.h"

namespace engine {
class JsonAsset;
}
class PrviacyTC;

// Flow 2: the privacy consent, asked once per installation. The SDK learns
// of the consent when it is given; the game's identities at the SDK
// (channel, version, game id) are asked for only once consent stands.
class PrivacyPolicyFlow : public SDKFlow {
public:
    static constexpr const char* kTemplatePath = "PrviacyTC/PrviacyTC";

    PrivacyPolicyFlow();

    std::string_view flowName() const override { return "PrivacyPolicyFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;

    static bool HasConsent();

private:
    void OnConsent();
    static void RequestIdentities();

    engine::Handle<PrviacyTC> popup_;
    static inline std::shared_ptr<engine::JsonAsset> privacyTemplate_;
};
