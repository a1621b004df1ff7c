#pragma once

#include <functional>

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

}  // namespace panelsteps
