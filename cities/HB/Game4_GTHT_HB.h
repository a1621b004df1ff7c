#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_GTHT_HB;

// Panel 4, the rooms: one room shown at a time (its tab), the dirty spots
// (Game4_GTHT_HB_Clean) over the clean pictures. The spots take taps only
// while the task is given; the seventeenth spot's fade wins.
class Game4_GTHT_HB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game4_GTHT_HB>& f);

    static constexpr int kSpots = 17;
    static constexpr float kDirtyAlpha = 0.01f;
    static constexpr float kDirtySeconds = 0.3f;
    static constexpr float kCleanSeconds = 0.4f;

    Game4_GTHT_HB();

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void OnTaskArmed(AT_TaskBase& task) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    // Room `id` shown, every other hidden (the tabs).
    void ChangeRoom(int id);
    // Whether every dirty spot takes taps.
    void ChangeAllBtns(bool isOpen);
    // A spot's fade has ended: the seventeenth wins.
    void IsWin();
    // Every spot cleaned at once, nothing to tap (a taken souvenir).
    void ShowCleaned();

    std::vector<engine::Handle<engine::Node>> room;
    std::vector<engine::Handle<engine::Button>> tabs;  // tab i shows room i
    engine::Handle<engine::Node> skipButton;
    std::vector<engine::Handle<engine::Image>> allCleanBefore;
    std::vector<engine::Handle<engine::Image>> allCleanAfter;
    engine::Handle<AT_IssueTask_GTHT_HB> aT_IssueTask_GTHT_HB;
    int findTimes = 0;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    bool GameLive() const;
    void Win();

    bool won_ = false;  // the win (or skip) is under way
};
