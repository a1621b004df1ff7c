#pragma once

#include <functional>

namespace engine {
class Node;
}

// The mini-game skip shared by every panel: a rewarded ad, and on success
// the panel's own solved-state action.

// Plays ad `adKind` labelled `advId` (panels: kind 10, the task's absolute
// souvenir id). A watched ad logs "看广告成功，跳过玩法" and runs onSkipped;
// a refused or failed ad logs "看广告失败，无法跳过". onSkipped should hold its
// panel by a weak handle: the ad ends frames later.
void PlayPanelSkipAd(int adKind, int advId, std::function<void()> onSkipped);

// Hides the skip button now and shows it `delay` seconds later, unless the
// button is hidden again (HideIfShown) or destroyed first.
void ShowSkipButtonLater(engine::Node* skipButton, float delay = 0.35f);

// Hides the button and drops a pending ShowSkipButtonLater.
void HideIfShown(engine::Node* skipButton);
