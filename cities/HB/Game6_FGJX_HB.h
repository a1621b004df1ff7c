#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FGJX_HB;

// Panel 6, the hotel lobby: the giver, the guests, the keypad's opener.
// The keypad window hides the lobby's tappable parts and guests while it
// is open (CloseTrigger) and brings back those still in the hotel when it
// closes (OpenTrigger). The skip button skips the task's game.
class Game6_FGJX_HB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game6_FGJX_HB>& f);

    Game6_FGJX_HB();

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    void CloseTrigger();
    void OpenTrigger();

    std::vector<engine::Handle<engine::Node>> allTrigger;
    std::vector<engine::Handle<engine::Node>> allPeo;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_FGJX_HB> aT_IssueTask_FGJX_HB;
    std::vector<bool> canShow;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
};
