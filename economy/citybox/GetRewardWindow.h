#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

class CityCFG;
class CityCFGDataAsset;
class LevelDataAsset;
class PlayerDataAsset;

// A city's reward box: the gold, stamina and staff of the city's row, paid
// once the tile's box is claimable. The tile (the hall's, which this floor
// reaches through EconomyHall) opens it and is told when it is received.
class GetRewardWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<GetRewardWindow>& f);

    void InitWindow() override;
    void CaptureWindow() override;
    void ReleaseWindow() override;

    // Opens for the city's tile.
    void Init(engine::Behaviour* tile);
    void SetValue(const CityCFG* cfg);
    void ADDRecuritmentCount(int count);
    void Btn_ClickGetReward();

    const CityCFG* ShownRow() const { return _tempCFG; }

    engine::Handle<engine::Button> _getRewardButton;
    engine::Handle<engine::Text> _goldVlaueText;
    engine::Handle<engine::Text> _spValueText;
    engine::Handle<engine::Text> _recuritmentText;
    engine::Handle<engine::Node> _goldObj;
    engine::Handle<engine::Node> _spObj;
    engine::Handle<engine::Node> _recutitementObj;
    engine::Handle<engine::Node> _goldEffect;

private:
    void FlashTextState();

    LevelDataAsset* _LevelDataAsset = nullptr;
    const CityCFGDataAsset* _cityCfg = nullptr;
    PlayerDataAsset* _playerData = nullptr;
    const CityCFG* _tempCFG = nullptr;
    engine::Handle<engine::Behaviour> _tempLevle;
};
