#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_SYRTG_BJ;

// The window lights (gameID 6): a front of 6 x 6 windows; a tap flips every
// window of the tapped one's row and column (the tapped one once), and the
// game is won when all 36 are lit. The board is built at the first opening
// and kept between openings.
class TC_Game4_SYRTG_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_SYRTG_BJ>& f);

    static constexpr int kSide = 6;
    static constexpr float kSkipWinDelay = 0.2f;
    using Board = std::array<std::array<bool, kSide>, kSide>;
    // The start pattern, true = lit: 20 lit, 16 dark.
    static const Board kStart;

    void OnStart() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void StartGame();
    // A tap on window "row.column"; a part that is not a number reads as 0.
    void Z_ClickWindow(const std::string& numstr);
    bool JudgeResult() const;
    // Every window lit and the game won.
    void SkipGame() override;
    // An open game closes.
    void OnTaskTimeOut() override;

    std::vector<engine::Handle<engine::Node>> windows;  // window (r, c) is windows[r * 6 + c]
    engine::Handle<AT_IssueTask_SYRTG_BJ> aT_IssueTask_SYRTG_BJ;
    engine::Handle<engine::Node> skipButton;
    std::array<std::array<engine::Handle<engine::Button>, kSide>, kSide> buttons_window{};
    std::array<std::array<engine::Handle<engine::Node>, kSide>, kSide> window_on{};
    Board on_off{};
    bool isOnlyOne = true;
    bool isInOpen = false;
    bool isOver = false;  // won or skipped

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isOver; }

private:
    engine::Node* Window(int r, int c) const;
    void Flip(int r, int c);
    void SetButtons(bool on);
    void ShowWinThenEnd();
    void End();
};
