#pragma once

#include <functional>
#include <string>

// The loss of a mini-game: the shared failure pop-up with reason text
// `reasonTextId`, and when it closes the shared try-again pop-up with text
// `againTextId`. Its retry button pays with a rewarded ad (kind 11) and then
// runs `retry`; its close button runs `giveUp` (usually the task's
// TaskManualFail). `souID` is the task's slot, whose bar countdown the
// pop-ups pause (-1: none). Both actions should hold their panel weakly.
void ShowPanelLoseFlow(int reasonTextId, int againTextId, int souID, std::function<void()> retry,
                       std::function<void()> giveUp);
// The same with a literal reason (the failure pop-up keeps its font).
void ShowPanelLoseFlow(const std::string& reason, int againTextId, int souID,
                       std::function<void()> retry, std::function<void()> giveUp);
// The same with a literal question (the try-again pop-up keeps its font).
void ShowPanelLoseFlow(int reasonTextId, const std::string& againText, int souID,
                       std::function<void()> retry, std::function<void()> giveUp);

// The failure pop-up alone (a loss with no retry), then `then`; without the
// pop-up `then` runs at once, so the task still ends.
void ShowPanelFail(int reasonTextId, int souID, std::function<void()> then);
void ShowPanelFail(const std::string& reason, int souID, std::function<void()> then);
