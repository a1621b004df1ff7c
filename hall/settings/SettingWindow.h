#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "hall/settings/CDKRewardWindow.h"
#include "hall/settings/CheckCDKWindow.h"
#include "level/windows/HallWindowBase.h"
#include "platform/CDKCallBack.h"

class HallDataAsset;

// The settings window: music and sound volumes, the version line, the
// player id with a copy button, the language, the privacy page, quitting,
// more games, and the gift-code entry. Three of its buttons follow the
// server's switches.
class SettingWindow : public HallWindowBase {
public:
    static constexpr int kVersionText = 10009;
    static constexpr const char* kCopiedTips = "复制成功！";
    static constexpr const char* kMoreGamesClass = "qmv.wubo.LoginService";
    static constexpr const char* kMoreGamesMethod = "JumpLeisureSubject";

    // Between the press and the request, so the wait always shows.
    static constexpr float kRequestDelaySeconds = 0.6f;
    static constexpr const char* kEmptyCodeTips = "请不要输入空的兑换码";
    static constexpr const char* kInvalidCodeTips = "兑换码无效";

    static void Describe(engine::Fields<SettingWindow>& f);

    void OpenWindow() override;
    void InitWindow() override;
    void CaptureWindow() override;
    void ReleaseWindow() override;

    void OnVolumeChange(float v);
    void OnSoundChange(float v);
    void Btn_CopyPlayerID();
    void Btn_QuitGame();
    void Btn_JumpPrivacyUrl();
    void Z_ClickOppMoreGame();
    // A language toggle: turning one on switches to its language.
    void OnValueChnaged(bool on);
    // The server's switches and the player id.
    void OnInit();
    // The saved volumes, shown without applying or saving them again.
    void InirSliderData();
    void SetGameVersion();
    // After a language change: the version line, the sign-in icon's texts
    // and the map's names.
    void FlashAllDnFontData();

    // The redeem button: a press while a check is under way is ignored.
    void OnClickSure();
    // The exchange's answer: grants and shows the rewards, or toasts why not.
    void CDKCallBack(const ::CDKCallBack& result);

    engine::Handle<engine::Slider> _volumeSlider;
    engine::Handle<engine::Slider> _soundSlider;
    engine::Handle<engine::Text> _gameVersion;
    engine::Handle<engine::Text> _playerID;
    engine::Handle<engine::Button> _cotyPlayerIDButton;
    engine::Handle<engine::Button> privacyBtn;
    engine::Handle<engine::Button> _quitGameButton;
    std::vector<engine::Handle<engine::Toggle>> toggles;  // index = language id
    engine::Handle<engine::Node> btn_OppMore;
    engine::Handle<engine::Node> btn_Conversion;
    engine::Handle<engine::Node> btn_ChangeLanguage;
    std::array<std::string, 1> versionInfo{"版本号"};
    HallDataAsset* _hallData = nullptr;

    engine::Handle<engine::Button> _RedemptionCodeButton;
    engine::Handle<engine::TextField> _InputField;
    engine::Handle<CheckCDKWindow> checkWindow;
    engine::Handle<CDKRewardWindow> rewardWindow;
    bool isConnecting = false;

private:
    static void Grant(const ::CDKCallBack::Reward& reward);
};
