#pragma once

#include <utility>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskBase.h"

class AT_IssueTask_XZSJQ_AH;
class AT_TaskBase_TWWYJ_Chip_AH;
class BaseGamePanel;

// The mine grid (slot 11, no giver): `trigger` opens panel 11, sixteen
// hexagonally packed chips (rows of 3, 4, 5 and 4) over four mines. A mine
// loses (retry: a new grid; give up: over for the visit, the task not
// failed); the twelfth safe chip, or a paid skip, wins: the souvenir shows
// over the panel (held shut until it is taken) and slot 13's trigger is
// revealed. Played again on later visits, a win reveals the trigger at once.
class AT_TaskBase_TWWYJ_AH : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_TWWYJ_AH>& f);

    static constexpr int kGameID = 11;
    static constexpr int kChips = 16;
    static constexpr int kMines = 4;
    static constexpr int kAgainText = 3337;
    static constexpr int kFailText = 3338;

    AT_TaskBase_TWWYJ_AH();

    // (row, column) of each chip id.
    static const std::vector<std::pair<int, int>>& Positions();
    // The ids of chip `id`'s neighbours.
    static std::vector<int> Neighbours(int id);
    // How many of `ids` are in `mines`.
    static int CountIn(const std::vector<int>& ids, const std::vector<int>& mines);

    // Load-time hook: the trigger opens panel 11, a fresh grid.
    void InitTWWYJ();
    // A new grid with these mines (the draw's result); InitGame draws them.
    void InitGame();
    void InitGameWith(const std::vector<int>& mines);
    void ClickChip(int index);
    void ChangeBtnState(bool isOpen);
    // The paid skip: every safe count shown, then the win.
    void SkipGame();
    // The souvenir taken (or refused by a full bar): the panel may close.
    void TaskGot() override;
    void SetTriggerState(bool isOpen);
    // The game is over for this visit (won, skipped or given up).
    bool HaveWin() const { return haveWin; }

    std::vector<engine::Handle<AT_TaskBase_TWWYJ_Chip_AH>> chips;
    engine::Handle<::ElementContent> trigger;
    engine::Handle<AT_IssueTask_XZSJQ_AH> task;
    engine::Handle<BaseGamePanel> panel;
    int rightTimes = 0;
    std::vector<int> boomList;
    bool haveWin = false;

private:
    void InitBoomList();
    void Win();
    void ShowCloseControl(bool shown);
};
