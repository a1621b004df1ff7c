#pragma once

#include <functional>

class BaseGamePanel;

// Steps mini-game panels share around the shared pop-ups.
namespace panelsteps {

// The rewarded-ad label of a skip: the slot's absolute souvenir id.
int SkipAdvID(int slot);
// The shared success pop-up for `slot`, then `then`; without the pop-up
// `then` runs at once, so a won game still ends its task.
void ShowWin(int slot, std::function<void()> then);
// The shared start countdown, `then` once it has run; without the pop-up
// `then` runs at once.
void StartCountdown(float waitTime, std::function<void()> then);

// A game's result, decided once: the first win or loss that counts opens its
// pop-ups, and any later one (a second confirm, a skip ad ending while the
// loss shows) is dropped until Reopen (the retry, a fresh start).
class Ending {
public:
    // What deciding does to the panel's paid skip.
    enum class Skip { Hide, Keep };

    bool Decided() const { return decided_; }
    void Reopen() { decided_ = false; }

    // Decides unless decided already or the result does not `count` (mostly:
    // the panel's task is live); false when the result is dropped.
    bool Decide(BaseGamePanel& panel, bool counts, Skip skip = Skip::Hide);
    // A win: decided, the success pop-up for `slot`, then `then` while
    // `panel` lives.
    void Win(BaseGamePanel& panel, bool counts, int slot, std::function<void()> then);
    // A loss: decided, the loss flow (ShowPanelLoseFlow), whose answers run
    // while `panel` lives.
    void Lose(BaseGamePanel& panel, bool counts, int reasonTextId, int againTextId, int souID,
              std::function<void()> retry, std::function<void()> giveUp, Skip skip = Skip::Hide);

private:
    bool decided_ = false;
};

}  // namespace panelsteps
