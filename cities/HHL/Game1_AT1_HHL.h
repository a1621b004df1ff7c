#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Button;
}
class AT_1_HHL;
class Game1_CirclePanel_HHL;

// The rings' panel (panel 1, slot 1): once the task is accepted its button
// opens the ring window; the win there completes the task, after which the
// panel refuses to close (toast 3108, blocking touches) until the souvenir
// is taken. The slot's time-out fails the game (text 3111). The skip sits in
// the ring window.
class Game1_AT1_HHL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_AT1_HHL>& f);

    static constexpr int kSlot = 1;
    static constexpr int kTimeOutText = 3111;
    static constexpr int kHeldText = 3108;

    Game1_AT1_HHL();

    void CloseWindow() override;
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void TriggerGame();
    void TimeOutFail();
    void GameSuc();
    void Z_BtnClick_Skip() { OnClickSkipButton(); }

    engine::Handle<Game1_CirclePanel_HHL> circlePanel;
    engine::Handle<AT_1_HHL> task;
    engine::Handle<engine::Button> btn_Click;
    bool isGetSuc = false;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override;
};
