#pragma once

#include <functional>
#include <set>

#include "foundation/MonoSingleton.h"

// The new-player guide's manager, least form: it holds the running nav and
// its end action and tells the place code when a step starts. The navs'
// steps and their playing come with the guide itself; until then no nav
// exists unless one is added. Callers test Instance() and skip every guide
// step while there is no manager.
class NewGuideMgr : public MonoSingleton<NewGuideMgr> {
public:
    // Receives (navId, step) at the start of every guide step, before the
    // step's delay: the calls a place makes into its own scene.
    using StepListener = std::function<void(int navId, int step)>;

    // Kept across scene loads; a second manager destroys itself.
    void OnCreate() override;

    // Stores callBack (replacing a stored one) and, when the nav exists,
    // makes it the running nav; "nav is null" otherwise.
    void StartGuide(int navId, std::function<void()> callBack);
    // Runs at the start of every step of the running nav: forwards the nav
    // and step to the place's listener.
    void CheckIsTriggerLastGuide();

    // Guide data: marks a nav as existing.
    void AddNav(int navId) { navs_.insert(navId); }
    // Step playing: starts `step` of the running nav.
    void BeginStep(int step);
    // The running nav's last step completed: it stops and its end runs.
    void CompleteNav();

    int RunningNav() const { return runningNav_; }  // -1: none
    int RunningStep() const { return runningStep_; }

    // One listener (the loaded place's scene manager); empty to remove.
    static void SetStepListener(StepListener listener) { stepListener_ = std::move(listener); }

private:
    std::set<int> navs_;
    int runningNav_ = -1;
    int runningStep_ = 0;
    std::function<void()> callBack_;
    static inline StepListener stepListener_;
};
