#pragma once

#include <functional>

class AT_TaskBase;

// Steps the Xi'an panels share: the toast of a refused close, and the
// result flows (a skip button hidden at every result).
namespace xasteps {

constexpr int kCloseToast = 2824;

// Toast 2824 (touches not blocked).
void RefuseClose();
// The success pop-up for `task`'s slot, then `then`.
void Win(const AT_TaskBase* task, std::function<void()> then);
// The failure pop-up with `reason` and no slot (the slot's countdown runs
// on), then the try-again box with `question` for `task`'s slot.
void Lose(const AT_TaskBase* task, int reason, int question, std::function<void()> retry,
          std::function<void()> giveUp);

}  // namespace xasteps
