#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

namespace engine {
class Image;
}

// The round frame of Jilin's timed panels: once its task is accepted, the
// first opening counts down and starts round 0; each round draws a
// challenge and gives the player a clock that shrinks by 0.1 s a round; a
// right answer starts the next round after a short wait, a wrong one or a
// time-out loses (failure, then try-again). The clock runs on while the
// panel is closed. A concrete panel says how a round is drawn and shown and
// which answer is right.
class JLRoundPanel : public BaseGamePanel {
public:
    static void Describe(engine::Fields<JLRoundPanel>& f);

    // The seconds a round allows, in 32-bit float (multiply, then add).
    static float RoundTime(int roundTimes, float first) {
        const float step = static_cast<float>(roundTimes) * -0.1f;
        return step + first;
    }

    void OnCreate() override;
    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;
    void OnUpdate() override;
    void ChangeRound();
    void GameAgain();
    void SkipGame() override;

    engine::Handle<engine::Node> skipButton;
    int nowChoose = 0;
    int roundTimes = 0;
    bool isFirst = true;
    bool totalSwitch = false;
    float totalTime = 0;

protected:
    struct Rules {
        int rounds;
        float firstRoundTime;
        float waitAfterRight;
        int timeOutText;
        int wrongText;
        int againText;
    };
    virtual const Rules& RoundRules() const = 0;
    // The task's isTriggerTask (its request accepted), null without a task.
    virtual bool* ArmedFlag() const = 0;
    bool Armed() const;
    void SetArmed(bool armed);
    // The answer buttons (images), index = answer.
    virtual const std::vector<engine::Handle<engine::Image>>& AnswerButtons() const = 0;
    // Draws and shows round `nowChoose`.
    virtual void DrawRound() = 0;
    virtual bool IsRight(int index) const = 0;
    virtual void OnRight(int index) { (void)index; }
    // Before the count-down of a retry.
    virtual void OnRetry() {}
    // The panel's end after a win, a skip or a give-up (`byTimeOut`).
    virtual void OnEnded(bool won, bool byTimeOut) { (void)won, (void)byTimeOut; }
    virtual bool ButtonsOffAtTimeOut() const { return true; }
    // The count-down's end of a retry also starts the clock.
    virtual bool RetryStartsClock() const { return false; }

    // The player's answer `index`.
    void Answer(int index);
    // Every answer button's hit test on or off.
    void SetButtons(bool on);
    engine::Node* SkipButton() const override { return skipButton.Get(); }

private:
    void Countdown(bool startClock);
    void Lose(int reasonText, bool byTimeOut);
    void Win();
    void Finish();
};
