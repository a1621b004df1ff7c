#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JTL_BJ;

// The shop's third step, the enamel filling (gameID 4): ten areas flash one
// at a time in a fixed order, each for 4.8 s from the moment its flash
// begins; tapping the flashing area fills it, a wrong tap moves the flash
// on. Filling the last area wins and completes the shop task. The flashing
// advances only while the panel is open.
class TC_Game2_JTLDL_BJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game2_JTLDL_BJ>& f);

    static constexpr int kAreas = 10;
    static constexpr float kFlashSeconds = 4.8f;
    static constexpr float kAfterTap = 4.75f;  // the next flash change 0.05 s after a tap
    static constexpr float kFadeSeconds = 0.8f;
    static constexpr float kSkipWinDelay = 0.2f;
    static constexpr std::array<int, kAreas> kOrder{0, 1, 5, 4, 2, 8, 7, 9, 3, 6};

    void OnStart() override;
    void OnUpdate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    void InitGame();
    // One frame of the flashing, `deltaTime` seconds long.
    void Step(float deltaTime);
    void Z_ClickNums(int index);
    void GameFail();
    // Filled at once, by the shop's paid skip.
    void SkipGame() override;
    // A time-out while open fails the step.
    void OnTaskTimeOut() override;
    bool IsFlashing(int area) const;

    std::vector<engine::Handle<engine::Image>> images;        // area i
    std::vector<engine::Handle<engine::Image>> buttonImages;  // tap area i
    engine::Handle<AT_IssueTask_JTL_BJ> aT_IssueTask_JTL_BJ;
    engine::Handle<engine::Node> skipButton;
    std::array<engine::Tween, kAreas> tweens{};
    std::vector<int> tweenIndex{kOrder.begin(), kOrder.end()};  // areas still to fill, in order
    float timer = kFlashSeconds;
    int _index = 0;
    int listCount = 0;
    bool isStartGame = false;
    bool isInOpen = false;
    bool onlyOne = true;
    bool isClick = false;
    bool isGameInit = false;  // InitGame ran: the tweens exist
    bool isOver = false;      // won, skipped or failed: no more taps

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override { return !isOver; }

private:
    engine::Image* Area(int i) const;
    void SetAreaAlpha(int area, float alpha);
    void StopArea(int area);
    void StopTaps();
    void Win();
    void Finish();
};
