#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_TaskBase.h"

// The golden elixir's four light beams (gameID 3), for the task without a
// giver that holds the elixir's souvenir. Each tap on a beam turns it to its
// next direction; when all four point the right way the success pop-up
// shows, then the elixir opens and its souvenir waits in the panel to be
// tapped. No failure and no limit on turns; a rewarded ad skips.
class TC_Game3_JD_LJS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game3_JD_LJS>& f);

    TC_Game3_JD_LJS();

    static constexpr int kBeams = 4;
    // The direction each beam must show.
    static constexpr std::array<int, kBeams> kSolution{3, 1, 1, 3};
    static constexpr float kWinDelay = 0.2f;

    // Directions of beam k: three for beam 1, four for the others.
    static int DirectionCount(int beam) { return beam == 1 ? 3 : 4; }
    // The direction after d: the next one, or 0 after the last.
    static int NextDirection(int beam, int d) { return d < DirectionCount(beam) - 1 ? d + 1 : 0; }

    void OnCreate() override;
    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;

    void Z_ClickOne(int k);
    // The solution shown and won.
    void SkipGame() override;

    engine::Handle<::ElementContent> elementContent_jindan;
    // Direction objects of beams 0..3, index = direction; one shows at a time.
    std::vector<engine::Handle<engine::Node>> guangxian1;
    std::vector<engine::Handle<engine::Node>> guangxian2;
    std::vector<engine::Handle<engine::Node>> guangxian3;
    std::vector<engine::Handle<engine::Node>> guangxian4;
    std::vector<engine::Handle<engine::Button>> fourImages;  // index = beam
    std::vector<engine::Handle<engine::Node>> kai_bi;        // [0] open, [1] closed
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_TaskBase> aT_TaskBase_jindan;

    std::vector<std::vector<engine::Handle<engine::Node>>> guangxian;  // the four, in beam order
    std::array<int, kBeams> clickTimes{};  // the direction each beam shows

protected:
    AT_TaskBase* PanelTask() const override { return aT_TaskBase_jindan.Get(); }
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // Solved by taps while the ad played: nothing left to skip.
    bool CanSkip() const override { return !solved_; }

private:
    bool SlotFinished() const;
    bool SolutionShown() const;
    void SetBeamTaps(bool on);
    void ShowSolution();
    void SetElixirOpen();
    void Win();

    bool solved_ = false;  // won or skipped this visit: no second win, no skip
};
