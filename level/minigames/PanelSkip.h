#pragma once

#include <functional>

namespace engine {
class Node;
class Object;
}  // namespace engine

// The mini-game skip shared by every panel: a rewarded ad, and on success
// the panel's own solved-state action.

// The ad kind of a mini-game's skip.
inline constexpr int kPanelSkipAdKind = 10;

// How one skip differs from the usual one.
struct SkipRules {
    int adKind = kPanelSkipAdKind;
    // A tap while the game cannot be skipped also hides the button.
    bool hideWhenIdle = false;
    // A panel's accepted closing hides the button (a panel that keeps its
    // offer over a closing, to show it again on the next opening, says no).
    bool hideOnClose = true;
    // The ad's outcome is logged ("看广告成功，跳过玩法" / "看广告失败，无法跳过").
    bool logOutcome = true;
};

// A skip button's tap. While canSkip() (always, when empty), the rewarded ad
// of rules.adKind labelled `advId`; a watched ad runs skip() if canSkip()
// still holds (the game may have ended while the ad played) and `owner`
// lives, an ad that ended unwatched runs `notWatched` (while `owner` lives).
// A tap while it cannot be skipped plays no ad. A panel's button goes
// through BaseGamePanel::OnClickSkipButton; a task or a window with a skip
// button of its own calls this. True when the ad started (or a free-ad card
// was spent); false when no ad played, and then neither action ever runs.
bool TapSkipButton(const engine::Object& owner, const SkipRules& rules, int advId,
                   engine::Node* button, std::function<bool()> canSkip, std::function<void()> skip,
                   std::function<void()> notWatched = {});

// Plays ad `adKind` labelled `advId` (panels: kind 10, the task's absolute
// souvenir id). A watched ad logs "看广告成功，跳过玩法" and runs onSkipped;
// a refused or failed ad logs "看广告失败，无法跳过" (neither without
// `logOutcome`), and one that started but ended unwatched runs
// onNotWatched. Both should hold their panel by a weak handle: the ad ends
// frames later. True when the ad started; false (no ad ready, no ad front)
// and no action ever runs.
bool PlayPanelSkipAd(int adKind, int advId, std::function<void()> onSkipped, bool logOutcome = true,
                     std::function<void()> onNotWatched = {});

// Hides the skip button now and shows it `delay` seconds later, unless the
// button is hidden again (HideIfShown) or destroyed first.
void ShowSkipButtonLater(engine::Node* skipButton, float delay = 0.35f);

// Hides the button and drops a pending ShowSkipButtonLater.
void HideIfShown(engine::Node* skipButton);
