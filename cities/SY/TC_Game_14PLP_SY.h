#pragma once

#include <vector>
#include "cities/SY/AT_Task_14Bolt_SY.h"
#include "cities/SY/TC_Game_14PLP_IsRightPoint_SY.h"
#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "level/minigames/BaseGamePanel.h"

// The ring-disc puzzle: four numbered discs, shuffled over the first four
// (home) rings, are moved one at a time onto an empty joined ring until each
// lies on its home ring. The state lasts the visit: closing and reopening
// the panel keeps it. A rewarded ad solves it.
class TC_Game_14PLP_SY : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game_14PLP_SY>& f);

    static constexpr int kHomeRings = 4;

    // Rings `moveA` (the disc's) and `moveB` (its target) are joined.
    static bool JuadeIsCanMove(int moveA, int moveB);

    void OnCreate() override;
    void InitPanel() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CLickYuanHuan(TC_Game_14PLP_YuanHuanDi_SY* ring);
    void FlashIcon();
    bool JudgeIsGameEnd() const;
    void GameOver();
    // The layout's skip button.
    void Z_Btnclick_Pass() { OnClickSkipButton(); }
    // Every disc home and solved.
    void SkipGame() override;
    bool IsSolved() const { return solved_; }

    std::vector<engine::SpritePtr> sprite_Num;                          // [n-1]: disc n's face
    std::vector<engine::Handle<TC_Game_14PLP_YuanHuanDi_SY>> yuanhuan;  // [0..3]: home rings
    std::vector<engine::Handle<TC_Game_14PLP_IsRightPoint_SY>> icons;
    engine::Handle<AT_Task_14Bolt_SY> boltTask;
    engine::Handle<TC_Game_14PLP_YuanHuanDi_SY> nowClickYuanHuan;
    engine::Handle<engine::Node> btn_Adv;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return btn_Adv.Get(); }
    bool CanSkip() const override { return !solved_; }

private:
    engine::SpritePtr Face(int disc) const;
    void Win();
    bool solved_ = false;
};
