#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The potion cauldron (gameID 2): five bottles on a shelf; the player takes
// one and pours it drop by drop, and must give each potion exactly its
// number of drops (4, 2, 3, 1, 3; any order). One drop too many of the
// potion just poured loses the attempt (failure and try-again pop-ups);
// every potion exact moves the tray in and completes the task. The panel
// opens before the giver's trigger but is inert until it.
class TC_Game2_TaoTieTuHai_NMG : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_TaoTieTuHai_NMG>& f);

    static constexpr int kPotions = 5;
    static constexpr std::array<int, kPotions> totalTimes{4, 2, 3, 1, 3};
    static constexpr int kAgainTextID = 425;
    static constexpr int kFailTextID = 426;
    static constexpr engine::Vec3 kDropFrom{19, -110, 0};
    static constexpr float kDropToY = -125;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr engine::Vec3 kPalletEnd{39, -115, 0};
    static constexpr float kPalletSeconds = 1;

    // The level load hands the task in (an unfinished slot only).
    void AttachTask(AT_TaskBase& task) override;
    // The giver's trigger: the bottles answer.
    void OnTaskArmed(AT_TaskBase& task) override;
    void InitPanel() override;
    void CloseWindow() override;
    bool IsCanCloseWindow() const { return !IsCloseLocked(); }

    void SelectPotion(int potionIdx);
    void PourThePotion();
    int Poured(int potion) const;

    std::vector<engine::Handle<engine::Button>> buttons;  // index = potion
    engine::Handle<engine::Image> drug_bottle;
    std::vector<engine::SpritePtr> drugBottleSPs;
    engine::Handle<engine::Button> entryButton;
    engine::Handle<engine::Image> drug_water;
    std::vector<engine::SpritePtr> drug_waterSps;
    engine::Handle<engine::Image> water;
    std::vector<engine::SpritePtr> waterSps;  // [0] empty, [k + 1] after potion k
    engine::Handle<engine::Node> tips;
    engine::Handle<engine::Node> pallet;

    std::map<int, int> useDataDic;  // potion -> drops poured this attempt
    int selectDrug = -1;
    bool isClick = false;
    bool isOver = false;
    engine::Handle<AT_TaskBase> taskComp;
    bool _isSucc = true;  // until InitData: the slot was finished before

private:
    void Init();
    void UpdateDrupState();
    // After a drop of `poured` has landed.
    void CheckResult(int poured);
    void Won();
    void GiveUp();
    int Slot() const;
    // The task is not armed, or has ended (a time-out leaves the panel dead).
    bool Inert() const;
    void ShowShelfBottles(int except);
    void SetPicture(const engine::Handle<engine::Image>& img,
                    const std::vector<engine::SpritePtr>& pictures, int i);

    bool bound_ = false;
};
