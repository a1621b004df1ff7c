#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "hall/CDKRewardWindow.h"
#include "hall/CheckCDKWindow.h"
#include "level/windows/HallWindowBase.h"
#include "platform/CDKCallBack.h"

// The settings window: it opens and closes, and redeems gift codes.
class SettingWindow : public HallWindowBase {
public:
    // Between the press and the request, so the wait always shows.
    static constexpr float kRequestDelaySeconds = 0.6f;
    static constexpr const char* kEmptyCodeTips = "请不要输入空的兑换码";
    static constexpr const char* kInvalidCodeTips = "兑换码无效";

    static void Describe(engine::Fields<SettingWindow>& f) {
        using W = SettingWindow;
        f.Base<HallWindowBase>();
        f.Field("_RedemptionCodeButton", &W::_RedemptionCodeButton);
        f.Field("_InputField", &W::_InputField);
        f.Field("checkWindow", &W::checkWindow);
        f.Field("rewardWindow", &W::rewardWindow);
        f.Method("OnClickSure", &W::OnClickSure);
    }

    void CaptureWindow() override;
    void ReleaseWindow() override;

    // The redeem button: a press while a check is under way is ignored.
    void OnClickSure();
    // The exchange's answer: grants and shows the rewards, or toasts why not.
    void CDKCallBack(const ::CDKCallBack& result);

    engine::Handle<engine::Button> _RedemptionCodeButton;
    engine::Handle<engine::TextField> _InputField;
    engine::Handle<CheckCDKWindow> checkWindow;
    engine::Handle<CDKRewardWindow> rewardWindow;
    bool isConnecting = false;

private:
    void Toast(const std::string& text);
    static void Grant(const ::CDKCallBack::Reward& reward);
};
