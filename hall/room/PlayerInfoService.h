#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PlayerDataAsset;

// The hall windows the bar opens. An entry left unset at the bar's start
// reaches the hall's window factory (and the hall service for the theater
// countdowns); a test may set its own.
struct PlayerInfoWindows {
    // A self-closing tip with a dynamic text (the factory's toast).
    std::function<void(int textID)> showTip;
    // The tips dialog with one button: its text, the button's label, their
    // font, and what the button runs.
    std::function<void(const std::string& content, const std::string& buttonName,
                       const std::string& font, std::function<void()> onButton)>
        openRefillOffer;
    // The dialog's button, where the stamina fly effect starts.
    std::function<engine::Vec3()> refillOfferButtonPosition;
    std::function<void()> closeRefillOffer;
    std::function<void()> openSettingWindow;
    // HallRoomService::FlashTheaterTime.
    std::function<void()> flashTheaterTime;
};

// The hall's top bar: gold, stamina with its timed refill, the settings
// button and the ad refill. Every spend through the hall is checked and
// refused here with a tip; the amounts change in the save at once and the
// shown numbers follow by animation.
//
// The refill keeps an absolute due time in the save (-1: none pending), so
// it runs on across scenes and restarts: time spent away is settled when
// the bar is next rebuilt.
class PlayerInfoService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerInfoService>& f);

    static constexpr int kGoldShortTip = 20000;
    static constexpr int kStaminaShortTip = 20001;
    static constexpr int kStaminaFullTip = 20002;
    static constexpr int kRefillOfferText = 30008;
    static constexpr int kRefillButtonText = 30006;
    static constexpr float kCountSeconds = 0.3f;
    static constexpr float kFlySeconds = 0.8f;

    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Changes. A refused spend shows its tip and changes nothing.
    void ChangeGoldCount(int changecount, std::function<void()> updateAction, bool isPlayAudio);
    virtual void ChangePhysicalStrengthCount(int changecount, int outoftime, bool isflay);
    // Adds without the refill's maximum (rewards may exceed it).
    virtual void AddPS(int count);
    bool DetermineGoldsIsEnough(int cost) const;
    bool DeterminePhysicalStrengthIsEnough(int cost) const;
    bool CheckPhysicalStrengthIsFull() const;
    bool CheckPsIsRareThreshold() const;

    // Display.
    void InitPlayerData();
    void FlashGoldValue(engine::Vec3 from);
    void FlashPSVlaue(engine::Vec3 from);
    void SetEffectEndPostionDefault();
    void SetCustomEndPostion(engine::Vec3 position) { _pseffectEndPostion = position; }
    engine::Vec3 GoldAreaPostion() const;
    engine::Vec3 PSAreaPostion() const { return _pseffectEndPostion; }
    void ShowPhysicalStrengthInfo();
    void ClosePhysicalStrengthInfo();
    void KillBill() { _physicalStrengthTimeTween.Kill(); }
    void FlashPlayerData() {}

    // Refill and ad.
    int Checktime(int64_t& curtimestamp, int64_t& pointtimestamp, int office);
    void ShowTimeInfo(int outoftime);
    void Btn_AddPhysicalStrength();
    void Btn_ViewAD();
    void ViewADCompleted(bool ok);
    void CheckPSIsRare();
    void OpenADDoor();
    void CloseADDoor();
    void BtnClick_EnterSettingWindow();
    void InitTheraterTime();

    int _maxPSCount = 12;
    int _redundantTime = 600;  // seconds per point
    int _psRareThreshold = 4;
    bool _isOnlineTime = false;
    engine::Handle<engine::Button> _btnEnterSettingWindow;
    engine::Handle<engine::Text> _goldCount;
    engine::Handle<engine::Text> _physicalStrengthCount;
    engine::Handle<engine::Node> _physicalStrengthTrna;
    engine::Handle<engine::Text> _physicalStrengthTime;
    engine::Handle<engine::Button> _addPhysicalStrength;
    engine::Handle<engine::ParticleSystem> _spEffect;
    engine::Handle<engine::Node> _spEffectFly;
    engine::Handle<engine::Node> _goldEffect;

    PlayerDataAsset* _playerDataAsset = nullptr;
    // The amounts the bar shows or is counting towards.
    int _curshowGoldCount = 0;
    int _curshowPsCount = 0;
    engine::Tween _physicalStrengthTimeTween;
    engine::Vec3 _pseffectEndPostion;
    engine::Callback<> OnViewAddPSAD;
    PlayerInfoWindows windows;

private:
    void UseHallWindows();
    PlayerDataAsset* Data();
    int Interval() const;
    int Stamina();
    void SetStamina(int64_t count);
    void ShowGoldText(int value);
    void ShowPsText(int value, bool shortForm = false);
    void ShowPsShort(int value) { ShowPsText(value, true); }
    // Moves a fly effect from `from` to `to`, hides it and runs `land`;
    // without the effect `land` runs at once.
    void Fly(engine::Node* effect, engine::Tween& fly, engine::Vec3 from, engine::Vec3 to,
             std::function<void()> land);
    // Counts the shown amount `shown` to `to`, redrawing it with `draw`.
    engine::Tween CountShown(int PlayerInfoService::*shown, int to,
                             void (PlayerInfoService::*draw)(int));
    // Counts the stamina text from `from` to `to`.
    void CountPsText(int from, int to);
    void ShowTip(int textID);

    engine::Tween goldTextTween_;
    engine::Tween psTextTween_;
    engine::Tween panelTween_;
    engine::Tween doorTween_;
    engine::Tween goldFly_;
    engine::Tween psFly_;
};
