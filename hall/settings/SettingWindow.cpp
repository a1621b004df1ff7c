/*
 * Connects the settings controls to the save model, the audio, the language configuration and the
 * platform SDK. InitWindow fills the controls and finds the hall's save data, CaptureWindow
 * attaches the slider and button listeners, and ReleaseWindow detaches them along with those of
 * the toggles. A gift code travels from OnClickSure through a delayed request to CDKCallBack,
 * which passes each reward to Grant and hands the list to the reward window. From the press until
 * the answer, isConnecting blocks a second request.
 */
#include "hall/settings/SettingWindow.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/system/Application.h"
#include "foundation/PXTimes.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/room/HallRoomService.h"
#include "hall/signin/DailySignInIcon.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/GameResourceType.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKMananger.h"
#include "platform/SDKTools.h"
#include "platform/StatisticsMgr.h"

void SettingWindow::Describe(engine::Fields<SettingWindow>& f) {
    using W = SettingWindow;
    f.Base<HallWindowBase>();
    f.Field("_volumeSlider", &W::_volumeSlider);
    f.Field("_soundSlider", &W::_soundSlider);
    f.Field("_gameVersion", &W::_gameVersion);
    f.Field("_playerID", &W::_playerID);
    f.Field("_cotyPlayerIDButton", &W::_cotyPlayerIDButton);
    f.Field("privacyBtn", &W::privacyBtn);
    f.Field("_quitGameButton", &W::_quitGameButton);
    f.Field("toggles", &W::toggles);
    f.Field("btn_OppMore", &W::btn_OppMore);
    f.Field("btn_Conversion", &W::btn_Conversion);
    f.Field("btn_ChangeLanguage", &W::btn_ChangeLanguage);
    f.Field("_RedemptionCodeButton", &W::_RedemptionCodeButton);
    f.Field("_InputField", &W::_InputField);
    f.Field("checkWindow", &W::checkWindow);
    f.Field("rewardWindow", &W::rewardWindow);
    f.Method("OnClickSure", &W::OnClickSure);
    f.Method("Z_ClickOppMoreGame", &W::Z_ClickOppMoreGame);
    f.Method("Btn_CopyPlayerID", &W::Btn_CopyPlayerID);
    f.Method("Btn_QuitGame", &W::Btn_QuitGame);
    f.Method("Btn_JumpPrivacyUrl", &W::Btn_JumpPrivacyUrl);
}

namespace {

// Save counters never wrap, however many codes add to them.
void AddHeld(int& counter, int n) {
    // The sum is taken in 64 bits because an int could overflow before the clamp sees it: INT_MAX
    // plus 5 stays at INT_MAX, and 3 plus -10 gives 0.
    counter = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(counter) + n, 0, INT_MAX));
}

}  // namespace

void SettingWindow::OpenWindow() {
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("shezhi");
    HallWindowBase::OpenWindow();
}

void SettingWindow::InitWindow() {
    CFGMananger* cfg = CFGMananger::Instance();
    const int language = cfg ? cfg->GetNowLanguageID() : 0;
    engine::Log::Info("当前语言：" + std::to_string(language));
    for (size_t i = 0; i < toggles.size(); ++i) {
        engine::Toggle* t = toggles[i].Get();
        if (!t) continue;
        // Set without notifying, so that filling the toggles does not itself run a language
        // change.
        t->SetIsOnWithoutNotify(static_cast<int>(i) == language);
        // Clearing first keeps one listener per toggle when InitWindow runs again; otherwise a
        // single press would change the language once for each earlier run.
        t->ValueChanged().RemoveAll();
        t->ValueChanged().Add(engine::Guard(this, [this](bool on) { OnValueChnaged(on); }));
    }
    OnInit();
    HallWindowBase::InitWindow();
    if (DataManager* data = DataManager::Instance())
        _hallData = &data->localSaveStruct.HallDataAsset;
    // Needs _hallData from the step above: while it is null, the sliders keep their positions.
    InirSliderData();
    SetGameVersion();
}

void SettingWindow::OnInit() {
    SDKMananger* sdk = SDKMananger::Instance();
    const GameSelfDataCFG* game = sdk ? sdk->GetGameSelfData().get() : nullptr;
    // A missing SDK or missing settings object counts as every switch being off, so the three
    // nodes are then hidden rather than left as they were.
    const std::pair<engine::Node*, bool> switches[] = {
        {btn_OppMore.Get(), game && game->isOpenOppMoreBtn},
        {btn_Conversion.Get(), game && game->isShowConversionBtn},
        {btn_ChangeLanguage.Get(), game && game->isOpenChangeLanguageBtn}};
    for (auto [node, on] : switches)
        if (node) node->SetActive(on);
    if (engine::Text* id = _playerID.Get()) id->SetText(sdk ? sdk->GetUUID() : std::string());
}

void SettingWindow::InirSliderData() {
    if (!_hallData) return;
    if (engine::Slider* s = _volumeSlider.Get()) s->SetValueWithoutNotify(_hallData->volumeSize);
    if (engine::Slider* s = _soundSlider.Get()) s->SetValueWithoutNotify(_hallData->soundSize);
}

void SettingWindow::SetGameVersion() {
    CFGMananger* cfg = CFGMananger::Instance();
    const LocalizedText prefix = cfg ? cfg->GetDynamicText(kVersionText) : LocalizedText{};
    // Overwritten on each call, because the prefix and its font depend on the current language;
    // FlashAllDnFontData calls this method again after a change.
    versionInfo[0] = prefix.text;
    engine::Text* line = _gameVersion.Get();
    if (!line) return;
    line->SetFontName(prefix.font);
    SDKMananger* sdk = SDKMananger::Instance();
    line->SetText(versionInfo[0] + (sdk ? sdk->GetVersionID() : std::string()));
}

void SettingWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Slider* s = _volumeSlider.Get())
        s->ValueChanged().Add(engine::Guard(this, [this](float v) { OnVolumeChange(v); }));
    if (engine::Slider* s = _soundSlider.Get())
        s->ValueChanged().Add(engine::Guard(this, [this](float v) { OnSoundChange(v); }));
    // Each entry pairs a button with its handler. A button added here also needs an entry in
    // ReleaseWindow, which keeps its own list for removing the listeners.
    const std::pair<engine::Button*, void (SettingWindow::*)()> buttons[] = {
        {_cotyPlayerIDButton.Get(), &SettingWindow::Btn_CopyPlayerID},
        {_RedemptionCodeButton.Get(), &SettingWindow::OnClickSure},
        {privacyBtn.Get(), &SettingWindow::Btn_JumpPrivacyUrl},
        {_quitGameButton.Get(), &SettingWindow::Btn_QuitGame}};
    for (auto [button, handler] : buttons)
        if (button)
            button->Clicked().Add(engine::Guard(this, [this, handler] { (this->*handler)(); }));
}

void SettingWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    for (engine::Slider* s : {_volumeSlider.Get(), _soundSlider.Get()})
        if (s) s->ValueChanged().RemoveAll();
    for (engine::Button* b : {_cotyPlayerIDButton.Get(), _RedemptionCodeButton.Get(),
                              privacyBtn.Get(), _quitGameButton.Get()})
        if (b) b->Clicked().RemoveAll();
    // The toggles got their listeners in InitWindow, not in CaptureWindow, so they respond again
    // only after InitWindow has run.
    for (const engine::Handle<engine::Toggle>& t : toggles)
        if (t) t->ValueChanged().RemoveAll();
}

void SettingWindow::OnVolumeChange(float v) {
    // The save model and the audio are updated independently: without save data the music still
    // follows the slider, and without audio the value is still kept in the model.
    if (_hallData) _hallData->volumeSize = v;
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->OnMusicVChange(v);
}

void SettingWindow::OnSoundChange(float v) {
    if (_hallData) _hallData->soundSize = v;
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->OnEffectVChange(v);
}

void SettingWindow::Btn_CopyPlayerID() {
    // Copies what the label shows, which OnInit took from the SDK, rather than asking the SDK
    // again.
    engine::Application::SetClipboardText(_playerID ? _playerID->GetText() : std::string());
    HallRoomWindowFactory::ShowTips(kCopiedTips);
}

void SettingWindow::Btn_QuitGame() {
    engine::Application::Quit();
}

void SettingWindow::Btn_JumpPrivacyUrl() {
    SDKMananger* sdk = SDKMananger::Instance();
    if (!sdk) return;
    // OpenUrl refuses anything but a web address the server may have sent.
    engine::Application::OpenUrl(sdk->GetPrivacyURL());
}

void SettingWindow::Z_ClickOppMoreGame() {
    engine::Log::Info("开始调用-------");
    // A std::exception from the call ends as a log line, so a failed jump does not spread out of
    // the click handler, and the completion message is skipped.
    try {
        SDKTools::InvokeSDKMethod(kMoreGamesClass, kMoreGamesMethod);
        engine::Log::Info("调用完成-------");
    } catch (const std::exception&) {
        PXUtils::DLog("没调到");
    }
}

void SettingWindow::OnValueChnaged(bool on) {
    // The notice from a toggle going off is ignored; otherwise one switch of language could run
    // the change twice, once for the old toggle and once for the new.
    if (!on) return;
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) return;
    const int current = cfg->GetNowLanguageID();
    int index = current;
    // The listener does not say which toggle fired, so the choice is found by searching for the
    // first one that is on and is not the current language. With language 0 current and toggles 0
    // and 2 both on, index becomes 2. If no other toggle is on, index stays at the current
    // language, which is then applied again.
    for (size_t i = 0; i < toggles.size(); ++i) {
        const engine::Toggle* t = toggles[i].Get();
        if (t && t->IsOn() && static_cast<int>(i) != current) {
            index = static_cast<int>(i);
            break;
        }
    }
    // The change must come before the refresh, because SetGameVersion reads its prefix and font
    // from the same CFGMananger.
    cfg->ChangeLanguage(index);
    FlashAllDnFontData();
}

void SettingWindow::FlashAllDnFontData() {
    // Done ahead of the hall check, so the version line is refreshed even when there is no hall to
    // update.
    SetGameVersion();
    HallRoomService* hall = HallRoomService::Instance();
    if (!hall) return;
    if (DailySignInIcon* icon = hall->signIn_Icon.Get()) icon->FlashFontData();
    if (ChooseLevelsService* map = hall->_ChooseLevelsService.Get()) map->Init();
}

void SettingWindow::OnClickSure() {
    if (isConnecting) return;
    // Raised before the delay starts, so presses during the wait return above. The empty-code
    // branch lowers it here; otherwise CDKCallBack does.
    isConnecting = true;
    // The text is copied at the press and captured by value, so editing the field during the delay
    // does not alter the code that is sent.
    const std::string code = _InputField ? _InputField->GetText() : std::string();
    if (code.empty()) {
        HallRoomWindowFactory::ShowTips(kEmptyCodeTips);
        isConnecting = false;
        return;
    }
    if (CheckCDKWindow* wait = checkWindow.Get()) wait->Show();
    PXTimes::AddTime(kRequestDelaySeconds, engine::Guard(this, [this, code] {
                         auto answer = engine::Guard(
                             this, [this](const ::CDKCallBack& r) { CDKCallBack(r); });
                         if (SDKMananger* sdk = SDKMananger::Instance()) {
                             sdk->TryToExchangeRosource(code, std::move(answer));
                             // The return matters: answer has been moved into the SDK call and
                             // must not be used again below.
                             return;
                         }
                         engine::Log::Error("SettingWindow: no SDK bridge for the gift code");
                         // With no SDK the refusal goes through the same callback as a real
                         // answer, so isConnecting is lowered and the wait window hidden there
                         // too.
                         answer(::CDKCallBack::Refused("网络错误！"));
                     }));
}

void SettingWindow::CDKCallBack(const ::CDKCallBack& result) {
    // The flag and the wait window are reset before the result is examined, so the refusal's early
    // return leaves the button ready for another try.
    isConnecting = false;
    if (CheckCDKWindow* wait = checkWindow.Get()) wait->Hide();
    if (!result.isCanGetReward) {
        // The answer's own message is preferred; the fixed text stands in only when that message
        // is empty.
        HallRoomWindowFactory::ShowTips(result.errorMsg.empty() ? std::string(kInvalidCodeTips)
                                                                : result.errorMsg);
        return;
    }
    // Reached only on success, so a refused code stays in the field for the player to correct.
    if (engine::TextField* input = _InputField.Get()) input->SetText("");
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("dhm_sy", result.rewardType, result.rewardCount);
    // The checked rewards both grant and fill the window, so what shows is
    // what was granted.
    std::vector<std::string> types;
    std::vector<std::string> counts;
    for (const ::CDKCallBack::Reward& reward : result.Rewards()) {
        Grant(reward);
        // The window takes strings: a reward of type 3 and count 5 is passed as "3" and "5". Both
        // lists grow together, since Show pairs them by position.
        types.push_back(std::to_string(reward.type));
        counts.push_back(std::to_string(reward.count));
    }
    if (CDKRewardWindow* window = rewardWindow.Get()) window->Show(types, counts);
}

void SettingWindow::Grant(const ::CDKCallBack::Reward& reward) {
    const int n = reward.count;
    DataManager* data = DataManager::Instance();
    HallRoomService* hall = HallRoomService::Instance();
    LocalSaveStruct* save = data ? &data->localSaveStruct : nullptr;
    // Gold, stamina and ADDPURCHPERSONCOUNT go through the hall service, while the other types are
    // written straight into the save model.
    const bool viaHall = reward.type == GameResourceType::GOLD ||
                         reward.type == GameResourceType::PHYSICAL ||
                         reward.type == GameResourceType::ADDPURCHPERSONCOUNT;
    // Only the route this type needs is tested, so gold does not require the save model here and
    // FINDCOUNT does not require a hall. The switch below relies on this check, as it uses hall
    // and save without testing them again.
    if ((viaHall && !hall) || (!viaHall && !save)) {
        engine::Log::Error("SettingWindow: gift-code reward type " + std::to_string(reward.type) +
                           " x" + std::to_string(n) + " not granted: no " +
                           (viaHall ? "hall" : "save model"));
        return;
    }
    switch (reward.type) {
        case GameResourceType::FREEADCARD:
            AddHeld(save->PlayerBasicDataAsset.freeAdvertising, n);
            break;
        case GameResourceType::GOLD:
            hall->ChangeGold(n, nullptr, false);
            break;
        case GameResourceType::PHYSICAL:
            hall->ChangePhysicalStrength(n);
            break;
        case GameResourceType::FINDCOUNT:
            AddHeld(save->delegationDataAsset.magnifyingGlassCount, n);
            break;
        case GameResourceType::ADDTIMECOUNT:
            AddHeld(save->theaterDataAsset.theaterAddTimesCount, n);
            break;
        case GameResourceType::ADDDELEGETCOUNT:
            AddHeld(save->delegationDataAsset.remainingDelegationTimesToday, n);
            break;
        case GameResourceType::ADDPURCHPERSONCOUNT:
            hall->ChangeRecuritmentCount(n);
            break;
        default:
            break;
    }
}

QV_COMPONENT(SettingWindow);
