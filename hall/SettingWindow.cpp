/*
 * Redeems gift codes: a press on the button shows the waiting window, sends the typed code to the
 * SDK after a short delay, and the answer either toasts a refusal or grants the rewards and lists
 * them in the reward window. isConnecting spans the whole exchange, from the press to the answer,
 * so a second request cannot start meanwhile. CaptureWindow and ReleaseWindow attach and detach
 * the button's listener.
 */
#include "hall/SettingWindow.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/PXTimes.h"
#include "hall/HallRoomService.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "platform/GameResourceType.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"

namespace {

// Save counters never wrap, however many codes add to them.
void AddHeld(int& counter, int n) {
    // The sum is made in 64 bits because signed int overflow is undefined: INT_MAX plus 5 stays at
    // INT_MAX, and 3 plus -10 stops at 0.
    counter = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(counter) + n, 0, INT_MAX));
}

}  // namespace

void SettingWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* b = _RedemptionCodeButton.Get())
        b->Clicked().Add(engine::Guard(this, [this] { OnClickSure(); }));
}

void SettingWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    // RemoveAll drops every listener of the button, not just the one added in CaptureWindow.
    if (engine::Button* b = _RedemptionCodeButton.Get()) b->Clicked().RemoveAll();
}

void SettingWindow::OnClickSure() {
    if (isConnecting) return;
    isConnecting = true;
    const std::string code = _InputField ? _InputField->GetText() : std::string();
    if (code.empty()) {
        Toast(kEmptyCodeTips);
        // Nothing was sent, so no answer will come to clear the flag; left set, it would make
        // later presses do nothing.
        isConnecting = false;
        return;
    }
    if (CheckCDKWindow* wait = checkWindow.Get()) wait->Show();
    // The code is captured by value, so what is sent is the text at the press, even if the field
    // is edited during the wait.
    PXTimes::AddTime(kRequestDelaySeconds, engine::Guard(this, [this, code] {
                         auto answer = engine::Guard(
                             this, [this](const ::CDKCallBack& r) { CDKCallBack(r); });
                         if (SDKMananger* sdk = SDKMananger::Instance()) {
                             sdk->TryToExchangeRosource(code, std::move(answer));
                             return;
                         }
                         engine::Log::Error("SettingWindow: no SDK bridge for the gift code");
                         // With no bridge the refusal takes the same path as a real answer, which
                         // hides the waiting window and allows another press.
                         answer(::CDKCallBack::Refused("网络错误！"));
                     }));
}

void SettingWindow::CDKCallBack(const ::CDKCallBack& result) {
    isConnecting = false;
    if (CheckCDKWindow* wait = checkWindow.Get()) wait->Hide();
    if (!result.isCanGetReward) {
        Toast(result.errorMsg.empty() ? std::string(kInvalidCodeTips) : result.errorMsg);
        return;
    }
    // Only an accepted code is cleared; a refused one stays in the field to be corrected.
    if (engine::TextField* input = _InputField.Get()) input->SetText("");
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("dhm_sy", result.rewardType, result.rewardCount);
    // The checked rewards both grant and fill the window, so what shows is
    // what was granted.
    std::vector<std::string> types;
    // Filled in step with types: the same index in both lists belongs to one reward.
    std::vector<std::string> counts;
    for (const ::CDKCallBack::Reward& reward : result.Rewards()) {
        Grant(reward);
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
    const bool viaHall = reward.type == GameResourceType::GOLD ||
                         reward.type == GameResourceType::PHYSICAL ||
                         reward.type == GameResourceType::ADDPURCHPERSONCOUNT;
    // Each reward needs only the target its route uses: GOLD passes with a hall though save is
    // null, FREEADCARD passes with a save though hall is null.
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

void SettingWindow::Toast(const std::string& text) {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    TipsPopUpsWindow* tip = factory ? factory->GetTipsPopUpsWindow() : nullptr;
    if (!tip) {
        engine::Log::Warning("SettingWindow: no pop-up tip for: " + text);
        return;
    }
    tip->ShowTipsPopUpsWindow(text);
}

QV_COMPONENT(SettingWindow);
