#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_FBTK_HZ;

// Panel 0, the line-cutting game: the cover lifted starts three minutes;
// eight lines are cut one a tap in the order 0, 5, 6, 1, 3, 7, 2, 4. A cut
// out of order or the clock at 00:00 loses (with a retry); the eighth cut in
// order wins. The clock runs while the panel is closed too.
class TC_Game0_FNTK_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game0_FNTK_HZ>& f);

    static constexpr int kLines = 8;
    static constexpr std::array<int, kLines> kOrder = {0, 5, 6, 1, 3, 7, 2, 4};
    static constexpr int kSeconds = 180;
    static constexpr int kRedAt = 10;
    static constexpr int kAgainText = 1814;
    static constexpr int kOrderText = 1815;
    static constexpr int kTimeText = 1816;

    // One frame of the clock: `ctime` gathers the frame time; from a whole
    // second on the clock ticks once and the second is taken off `ctime`
    // (a long frame ticks on the next frames). True when it ticked.
    static bool Tick(float& ctime, int& countdown, float frameSeconds);
    // "mm:ss".
    static std::string ClockText(int countdown);
    // Cut number `clickCount` (from 0) falls on `index` as the order wants.
    static bool InOrder(int clickCount, int index);

    void OnCreate() override;
    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void OnTaskTimeOut() override;
    void SkipGame() override;

    void Z_ClickBox();
    void ClickLines(int index);
    void DownTime();
    void GameAgain();
    void GameFail();

    std::vector<engine::Handle<engine::Image>> lineImgs;
    std::vector<engine::SpritePtr> breakLineSprites;
    engine::Handle<engine::Node> coverBox;
    engine::Handle<engine::Node> scissor;
    engine::Handle<engine::Node> scissor_one;
    engine::Handle<engine::Node> startPos;
    engine::Handle<engine::Text> timeText;
    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_FBTK_HZ> aT_IssueTask_FBTK_HZ;

    std::vector<engine::SpritePtr> intactLineSprites;
    int clickCount = -1;
    std::vector<int> alreadyClick;
    int Countdown = kSeconds;
    int minute = 3;
    int second = 0;
    float ctime = 0;
    bool isCanStart = false;
    bool isOver = false;  // won, skipped or timed out: nothing counts any more

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;

private:
    void SetLinesTappable(bool on, bool exceptCut);
    void Cut(int index);
    void Lose(int reasonText);
    void Won(bool closeFirst);
    void ShowClock(engine::Color colour);

    engine::Sequence sequence;
};
