#pragma once

#include <memory>

#include "platform/SDKFlow.h"

namespace engine {
class JsonAsset;
}

// Flow 1: the tracking permission. Android asks for none, so the flow passes
// at once; the permission pop-up and its system-version test stay unused.
class RequireIDFAFlow : public SDKFlow {
public:
    static constexpr const char* kTemplatePath = "IDFARequireTC/IDFARequireTC";

    RequireIDFAFlow();

    std::string_view flowName() const override { return "RequireIDFAFlow"; }
    void OnFlowProcess() override;
    void OnFlowCallBack(bool isSuc) override;

    // False on Android: no system version there asks for the permission.
    static bool IsNeedOpenIDFA() { return false; }

private:
    static inline std::shared_ptr<engine::JsonAsset> idfaTemplate_;
};
