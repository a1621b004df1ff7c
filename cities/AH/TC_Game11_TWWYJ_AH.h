#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_TWWYJ_AH;

// The mine grid's panel (panel 11): the grid is its task's; the panel
// offers the paid skip until the game is over for the visit, and turns the
// opener off once the souvenir has been taken.
class TC_Game11_TWWYJ_AH : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game11_TWWYJ_AH>& f);

    TC_Game11_TWWYJ_AH();

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void SkipGame() override;
    void CloseTrigger();

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_TaskBase_TWWYJ_AH> task;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // The grid replays on later visits: skippable until the game is over.
    bool CanSkip() const override;
};
