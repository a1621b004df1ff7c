#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "level/windows/HallWindowBase.h"

class HallDataAsset;
class WareHourseDataAsset;

// The warning before entering a city with the warehouse nearly full: enter
// anyway, go to the warehouse, or tick "not again today" (saved, lapsing at
// the next date of the game clock).
class LevelChoose_WarehourseNoSpace : public HallWindowBase {
public:
    static void Describe(engine::Fields<LevelChoose_WarehourseNoSpace>& f);

    // Shows the warning, or runs `action` at once when the player chose not
    // to see it again today.
    void Init(std::function<void()> action);

    void CaptureWindow() override;
    void ReleaseWindow() override;

    // Enters anyway; the window stays until the scene changes.
    void Btn_EnterRoom();
    // Closes both windows and opens the warehouse.
    void Btn_GotoLevle();
    void OnToggle(bool on);

    // The saved choice is from an earlier day than `today` (yyyyMMdd); a
    // stamp that is no date counts as today's.
    static bool IsEarlierDay(HallDataAsset& hall, int today);

    std::function<void()> _enertAction;
    engine::Handle<engine::Toggle> _selectToggle;
    engine::Handle<engine::Button> _buttonComfirm;
    engine::Handle<engine::Button> _buttonGotoLevel;
    HallDataAsset* _hallDataAsset = nullptr;
    WareHourseDataAsset* _wareHourseDataAsset = nullptr;

private:
    static int Today();
};
