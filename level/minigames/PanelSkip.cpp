/*
 * Runs the paid skip: it shows the button after a delay, hides it, and turns a tap into a rewarded
 * ad whose result picks the follow-up. Whether the game can be skipped is asked before the ad and
 * again after it. Waiting shows sit in one static map keyed by button, so hiding or rescheduling a
 * button cancels its earlier show.
 */
#include "level/minigames/PanelSkip.h"

#include <unordered_map>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/PXUtils.h"
#include "platform/ADMgr.h"

using engine::Log;

namespace {

constexpr const char* kSkipped = "看广告成功，跳过玩法";
constexpr const char* kNotSkipped = "看广告失败，无法跳过";

// Pending shows by button. A tween bound to a destroyed button is dead, so a
// stale entry (even for a reused address) only kills nothing.
std::unordered_map<const engine::Node*, engine::Tween>& PendingShows() {
    static std::unordered_map<const engine::Node*, engine::Tween> pending;
    return pending;
}

void DropPending(const engine::Node* button) {
    auto& pending = PendingShows();
    auto it = pending.find(button);
    if (it == pending.end()) return;
    it->second.Kill();
    pending.erase(it);
}

}  // namespace

bool PlayPanelSkipAd(int adKind, int advId, std::function<void()> onSkipped, bool logOutcome,
                     std::function<void()> onNotWatched) {
    ADMgr* ads = ADMgr::Instance();
    auto result = [onSkipped = std::move(onSkipped), onNotWatched = std::move(onNotWatched),
                   logOutcome](bool watched) {
        if (logOutcome) Log::Info(watched ? kSkipped : kNotSkipped);
        const std::function<void()>& then = watched ? onSkipped : onNotWatched;
        if (then) then();
    };
    // Without an ad front, or with no ad ready, the result never comes.
    const bool started = ads && ads->PlayAD(result, adKind, advId);
    if (!started && logOutcome) Log::Info(kNotSkipped);
    // True means that an ad request was accepted; its result may already have arrived inside the
    // call.
    return started;
}

bool TapSkipButton(const engine::Object& owner, const SkipRules& rules, int advId,
                   engine::Node* button, std::function<bool()> canSkip, std::function<void()> skip,
                   std::function<void()> notWatched) {
    // An empty canSkip means the game can always be skipped.
    if (canSkip && !canSkip()) {
        if (rules.hideWhenIdle) HideIfShown(button);
        return false;
    }
    // If the game ended while the ad played, a watched ad runs neither skip nor notWatched.
    auto watched = [canSkip, skip = std::move(skip)] {
        if ((!canSkip || canSkip()) && skip) skip();
    };
    // Left empty when there is no callback, so that the null test in PlayPanelSkipAd still
    // recognises it.
    std::function<void()> unwatched;
    if (notWatched) unwatched = engine::Guard(&owner, std::move(notWatched));
    return PlayPanelSkipAd(rules.adKind, advId, engine::Guard(&owner, std::move(watched)),
                           rules.logOutcome, std::move(unwatched));
}

void ShowSkipButtonLater(engine::Node* skipButton, float delay) {
    if (!skipButton) return;
    // The delay starts afresh: a second 0.35 s request made after 0.2 s shows the button at 0.55
    // s, not at 0.35 s.
    DropPending(skipButton);
    skipButton->SetActive(false);
    engine::Handle<engine::Node> button(skipButton);
    engine::Tween t = PXUtils::TimeTween(delay, {}, [button] {
        engine::Node* b = button.Get();
        if (!b) return;
        PendingShows().erase(b);
        b->SetActive(true);
    });
    // Ties the tween to the button's life, which the map relies on for entries whose button is
    // gone.
    t.SetTarget(skipButton);
    PendingShows()[skipButton] = t;
}

void HideIfShown(engine::Node* skipButton) {
    if (!skipButton) return;
    // Done even for an inactive button, because a hidden one may have a show waiting.
    DropPending(skipButton);
    if (skipButton->ActiveSelf()) skipButton->SetActive(false);
}
