#pragma once

#include <array>
#include <functional>
#include <vector>

#include "cities/LN/GamePanel_LN.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class AT_IssueTask_ZCFM_LN;
class AT_TaskItem_ZCFM_LN;

// The balance and row (panel 4): six items of different weight, a balance
// whose beam tilts towards the heavier pan, and a row of six slots judged
// when the sixth is filled: ranks 1 to 6 from left to right win. A loss may
// be retried (every item home). An item is in one place only: at home, on a
// pan or in a slot; row, pans and selection last while the panel is closed.
class TC_Game5_ZCFM_LN : public GamePanel_LN {
public:
    static void Describe(engine::Fields<TC_Game5_ZCFM_LN>& f);

    static constexpr int kLossText = 2514;
    static constexpr int kRetryText = 2515;
    static constexpr int kSlots = 6;
    static constexpr float kSelectScale = 1.2f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr float kTurnSeconds = 0.5f;

    void OnCreate() override;
    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    // Bound to each item's tap.
    void Z_SelectObj(AT_TaskItem_ZCFM_LN* item);
    void ChangeScale(AT_TaskItem_ZCFM_LN* item, float factor, float seconds);
    // Bound to the pans' taps: 0 the left pan, 1 the right one.
    void ClickTianPin(int pan);
    void Comparison();
    // Bound to the slots' taps, 0 to 5.
    void Z_ClickBtn(int slot);
    void IsGameOver();
    void GameAgain() override;
    void SkipGame() override;
    // The task closed while the panel is open: the failure pop-up without a
    // slot, then the panel closes.
    void OnTaskTimeOut() override;

    engine::Handle<AT_IssueTask_ZCFM_LN> aT_IssueTask_ZCFM_LN;
    bool tcState = false;
    engine::Handle<AT_TaskItem_ZCFM_LN> selectObj;
    engine::Handle<engine::Node> tianpin;
    engine::Handle<engine::Node> posLeft;
    engine::Handle<engine::Node> posRight;
    engine::Handle<AT_TaskItem_ZCFM_LN> leftObj;
    engine::Handle<AT_TaskItem_ZCFM_LN> rightObj;
    engine::Handle<engine::Node> leftStartPos;
    engine::Handle<engine::Node> rightStartPos;
    float leftweight = 0;
    float rightweight = 0;
    engine::Vec3 left{0, 0, 10};
    engine::Vec3 right{0, 0, -10};
    bool isComparison = false;
    engine::Handle<engine::Node> chengLeft;
    engine::Handle<engine::Node> chengRight;
    engine::Handle<engine::Node> dotLeft;
    engine::Handle<engine::Node> dotRight;
    std::vector<engine::Handle<AT_TaskItem_ZCFM_LN>> btnPos;
    std::array<engine::Handle<AT_TaskItem_ZCFM_LN>, kSlots> btnObj{};
    std::array<int, kSlots> sort{};
    std::array<engine::Handle<engine::Node>, kSlots> startPos{};
    int count = 0;
    // The items, listed with the ranks 1, 2, 5, 4, 3, 6, and their homes.
    std::vector<engine::Handle<AT_TaskItem_ZCFM_LN>> againProp;
    std::vector<engine::Handle<engine::Node>> againPropStartPaent;

protected:
    AT_IssueTask* Task() const override;

private:
    // The item under `holder` at its origin, tappable or not.
    static void Place(AT_TaskItem_ZCFM_LN* item, engine::Node* holder, bool tappable);
    void SetSlotsTappable(bool on);
    void SetTaskItemBox(bool on);
};
