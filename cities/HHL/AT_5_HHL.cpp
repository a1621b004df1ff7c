/*
 * Runs a number puzzle across two panels, opened from the elements ele_GG and ele_XZ. InitTask
 * resets the scene and draws the numbers: showNums is the mixed list, and rightNumL and rightNumR
 * are the two answers within it. CompleteTask swaps the closed look for the open one.
 */
#include "cities/HHL/AT_5_HHL.h"

#include <algorithm>

#include "cities/HHL/HHLSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void AT_5_HHL::Describe(engine::Fields<AT_5_HHL>& f) {
    using T = AT_5_HHL;
    f.Base<AT_TaskBase>();
    f.Field("xz_GB", &T::xz_GB);
    f.Field("xz_DK", &T::xz_DK);
    f.Field("ele_GG", &T::ele_GG);
    f.Field("ele_XZ", &T::ele_XZ);
    f.Field("showPos", &T::showPos);
}

using nodesteps::SetShown;

void AT_5_HHL::InitTask() {
    AT_TaskBase::InitTask();
    SetShown(xz_DK, false);
    SetShown(xz_GB, true);
    SetShown(ele_GG, true);
    SetShown(ele_XZ, true);
    if (::ElementContent* e = ele_GG.Get())
        e->SetL_ClickAction(engine::Action::From([] { hhlsteps::OpenPanel(kPosterGameID); }));
    if (::ElementContent* e = ele_XZ.Get())
        e->SetL_ClickAction(engine::Action::From([] { hhlsteps::OpenPanel(kChestGameID); }));
    RandomNum();
}

void AT_5_HHL::RandomNum() {
    std::vector<int> list;
    list.push_back(prime[static_cast<size_t>(engine::Random::Int(0, 10))]);
    list.push_back(prime[static_cast<size_t>(engine::Random::Int(10, 21))]);
    rightNumL = list[0];
    rightNumR = list[1];
    while (list.size() < 6) {
        const int b = engine::Random::Int(10, 100);
        if (std::find(list.begin(), list.end(), b) != list.end()) continue;
        bool composite = false;
        // Trial division up to half of b: 91 is divisible by 7 and is kept, while 97 has no
        // divisor up to 48 and is drawn again. This keeps the two answers the only primes in the
        // list.
        for (int i = 2; i <= b / 2 && !composite; ++i) composite = b % i == 0;
        if (composite) list.push_back(b);
    }
    PXUtils::ShuffleList(list);
    // The code reads the primes in the poster's order.
    for (int n : list) {
        if (n != rightNumL && n != rightNumR) continue;
        // If rightNumL is 13 and rightNumR is 53 but 53 comes first after the shuffle, they change
        // places and the code reads 53, 13.
        if (n == rightNumR) std::swap(rightNumL, rightNumR);
        // Only the first answer met decides the order; going on to the second would swap the pair
        // wrongly.
        break;
    }
    showNums = std::move(list);
}

void AT_5_HHL::CompleteTask(engine::Vec3 position) {
    (void)position;
    // Checked first, so a repeated completion does not touch the scene again.
    if (IsTaskOver()) return;
    SetShown(ele_GG, false);
    SetShown(ele_XZ, false);
    SetShown(xz_DK, true);
    SetShown(xz_GB, false);
    engine::Node* at = showPos.Get();
    AT_TaskBase::CompleteTask(at ? at->Position() : GetNode()->Position());
}

QV_COMPONENT(AT_5_HHL);
