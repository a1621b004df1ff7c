#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "economy/delegation/DelegationItemObj.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/StampCountdown.h"
#include "level/windows/HallWindowBase.h"

class DelegationDataAsset;
class HallDataAsset;
class MapCFGDataAsset;
class PlayerDataAsset;

// The delegation board: up to six commissions, each a city already
// unlocked and a grade, that replay the city in find mode for gold per
// found target. A limited number may be started a day; the whole board can
// be redrawn once per cooldown, and the position just played is redrawn
// when the board reopens after the run. The board itself is saved.
class DelegationWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<DelegationWindow>& f);

    static constexpr int kItemCount = 6;
    static constexpr float kSlideTime = 0.3f;
    static constexpr int kGuideNav = 28;
    static constexpr engine::Color kTimesAddedColor{1, 0.7294118f, 0.039215688f, 1};
    static constexpr engine::Color kTimesOutColor{1, 0, 0, 1};

    void OnCreate() override;
    void OnDestroy() override;

    void OpenWindow() override;
    void CloseWindow() override;
    void InitWindow() override;

    // The daily reset: today's delegations become the allowance.
    void SetRemainingDelegationTimes();
    // False, after the tip, when none is left today.
    bool IsCanGotoCity();
    // Nothing when fewer than count remain.
    void ReduceRemainingDelegationTimes(int count);
    void AddRemainingDelegationTimes(int count);

    void FalshAllItems();
    // Redraws the position played last; only once per run.
    void FalshOneItem(int index);
    static void PopSort(std::vector<int>& list);
    void FlashPhysicalStrengValue();

    void Z_CheatAddDelegeteCount();
    void Z_CheatFlash();

    int GetCanUnlockDelegationCityID() const { return canUnlockDelegationCityID; }
    int GetAllDelegationTimes() const { return _allDelegationTimes; }
    bool IsInCD() const { return isInCD; }

    std::vector<engine::Handle<DelegationItemObj>> _allDelegationItems;  // the six positions
    engine::Handle<engine::Text> _goldValueText;
    engine::Handle<engine::Text> _physicalStrengText;
    engine::Handle<engine::Text> delegationTimesText;
    engine::Handle<engine::Node> leftPoint;
    engine::Handle<engine::Node> rightPoint;
    engine::Handle<engine::Button> flashAllBtn;
    engine::Handle<engine::Text> cdTimerText;
    engine::Handle<engine::Node> obj_Cheat;
    std::string flashBtnTextStr = "立即刷新";

private:
    bool TakeAssets();
    // L: the delegation step the souvenirs reached (-1: none).
    int ComputeUnlockID() const;
    void SetAllDelegationTimes();
    void WriteTimesText();
    void CheckCD();
    void ShowTimeText(int64_t stamp);
    void EndCountdown();
    void FillBoard();
    // Draws a grade, appends the commission of delegation index `index` to
    // the saved board and fills position p with it.
    void AddCommission(int p, int index);
    // The city of delegation index `index`: that entry of the unlocked list.
    int CityOfIndex(int index) const;
    void RedrawSaved(int p);
    void FillItem(int p, int cityId, int grade);
    DelegationItemObj* Item(int p) const;
    // Slides position p out to the left; at the end `refill` runs, the
    // position snaps to the right and slides back, then `back` runs.
    void SlideAndRefill(int p, std::function<void()> refill, std::function<void()> back);
    void SetFlashButton(bool interactable);
    // The open event's handler: the position of the run just played.
    void FalshPlayedItem();

    int _itemCount = kItemCount;
    std::vector<engine::Vec3> startPos;
    int cdTimerSeconds = 0;
    int canUnlockDelegationCityID = -1;
    int _allDelegationTimes = 0;
    bool isInCD = false;
    StampCountdown tween;
    uint64_t psAdListener_ = 0;
    MapCFGDataAsset* _mapCfg = nullptr;
    HallDataAsset* _hallData = nullptr;
    DelegationDataAsset* _delegationData = nullptr;
    PlayerDataAsset* _playerData = nullptr;
};
