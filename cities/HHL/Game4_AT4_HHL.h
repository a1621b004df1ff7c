#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class UiRect;
}
class AT_4_HHL;
class Game4_OnBtnClick_HHL;

// The claw machine (panel 4, slot 4): the hold buttons move the carriage
// (moveSpeed each 1/60 s of game time, within -186..195), the grab button
// lowers the claw: over 46..62 it catches the bear, and a coin toss then
// decides whether it carries it off (won) or drops it (text 3114); elsewhere
// it misses (3115). A loss offers a retry.
class Game4_AT4_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game4_AT4_HHL>& f);

    static constexpr int kSlot = 4;
    static constexpr int kDroppedText = 3114;
    static constexpr int kMissedText = 3115;
    static constexpr int kAgainText = 3116;
    static constexpr double kStepSeconds = 1.0 / 60;

    Game4_AT4_HHL();

    void InitPanel() override;
    void OnUpdate() override;
    void SkipGame() override;

    void ResetGame();
    void Z_ClickOK();
    void OnPointDown(bool isLeft);
    void OnPointUp(bool isLeft);
    void Z_BtnClick_Skip() { OnClickSkipButton(); }
    void GameSuc();
    void GameFail(int info);
    // One step of the carriage while a button is held.
    void Step();
    // The carriage's x now.
    float CarriageX() const;

    engine::Handle<AT_4_HHL> task;
    engine::Handle<engine::Node> skip;
    engine::Handle<engine::Node> btn_OK;
    engine::Handle<engine::UiRect> rect_ZhuaShou;
    engine::Handle<engine::UiRect> rect_shengzi;
    engine::Handle<engine::Node> leftZhua;
    engine::Handle<engine::Node> rightZhua;
    engine::Handle<engine::UiRect> rect_xiong;
    float winLimtLeft = 46;
    float winLimtRight = 62;
    float zhuashouXMin = -186;
    float zhuashouXMax = 195;
    float moveSpeed = 2;
    std::vector<engine::Handle<Game4_OnBtnClick_HHL>> btns;
    bool isCanMove = false;
    bool isLeftDown = false;
    bool isRightDown = false;
    float value = 0;
    bool isWin = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override { return isCanMove && BaseGamePanel::CanSkip(); }

private:
    engine::Sequence seq;
    double pending_ = 0;
};
