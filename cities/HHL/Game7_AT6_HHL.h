#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

class AT_6_HHL;

// The bell (panel 7, slot 6): each tap strikes it once (a 2.6 s swing of the
// hammer and the bell, the strike's sound at 0.7 s; taps meanwhile count for
// nothing); 5 s after the last strike began the strikes are counted:
// exactly the task's N wins, anything else loses with a retry.
class Game7_AT6_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game7_AT6_HHL>& f);

    static constexpr int kSlot = 6;
    static constexpr int kAgainText = 3117;
    static constexpr int kFailText = 3118;
    static inline const char* const kStrikeSound = "Audio_QiaoZhong";

    Game7_AT6_HHL();

    void InitPanel() override;
    void OnUpdate() override;

    void ResetGame();
    void Z_CLickQiao();
    void JudgeCheckTime();
    void GameSuc();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }
    void SkipGame() override;

    engine::Handle<engine::Node> rect_Zhong;
    engine::Handle<engine::Node> rect_Chui;
    engine::Handle<AT_6_HHL> task;
    engine::Handle<engine::Node> skip;
    bool isGameStart = false;
    bool isClicking = false;
    int clickCount = 0;
    int clickRightCount = 5;
    float time = 0;
    float checkTime = 5;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skip.Get(); }
    bool CanSkip() const override {
        return !isGameStart && !isClicking && BaseGamePanel::CanSkip();
    }

private:
    engine::Sequence seq;
};
