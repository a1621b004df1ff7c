/*
 * Sends a small fire through the items in shuffled order for the player to chase. The accepted
 * giver tap runs InitATItem, which makes the items talk, has InitGame draw the order and binds the
 * catch to the first item. clickTimes is both the number of catches and the index of the current
 * fire in randomArray; each catch raises it and moves fire, hint and binding on. CompleteTask
 * lights the big fire, and InitSHHH lights it again on a later load.
 */
#include "cities/BJ/AT_IssueTask_SHHH_BJ.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "cities/BJ/BJStreetsSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

void AT_IssueTask_SHHH_BJ::Describe(engine::Fields<AT_IssueTask_SHHH_BJ>& f) {
    using T = AT_IssueTask_SHHH_BJ;
    f.Base<AT_IssueTask>();
    f.Field("huo_big", &T::huo_big);
    f.Field("huo_small", &T::huo_small);
    f.Field("randomArray", &T::randomArray);
    f.Field("clickTimes", &T::clickTimes);
}

void AT_IssueTask_SHHH_BJ::OnStart() {
    AT_IssueTask::OnStart();
    for (auto& fire : huo_small) nodesteps::SetShown(fire.Get(), false);
}

void AT_IssueTask_SHHH_BJ::InitSHHH() {
    // This only switches the fire on; without the souvenir huo_big keeps the state it has in the
    // scene.
    if (bjstreets::SlotFinished(achievementID)) nodesteps::SetShown(huo_big.Get(), true);
}

void AT_IssueTask_SHHH_BJ::InitATItem() {
    const std::string line = nodesteps::TextOr(kItemText, kItemLine);
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        item->InitControlAndID(this);
        item->Init_Chat(true, line);
    }
    InitGame();
    // Must follow both steps above: InitGame settles which item comes first, and the catch
    // replaces a click action that a later Init_Chat could set back to talking.
    if (!randomArray.empty()) BindCatch(randomArray[0]);
}

// With six items, {0, 1, 1, 3, 4, 5} differs from 0..5 after sorting and is replaced by the plain
// order. A list of the wrong length fails the same comparison, so afterwards randomArray has one
// entry per item and its values are valid item indices.
void AT_IssueTask_SHHH_BJ::CheckOrder() {
    const int n = static_cast<int>(ATelements.size());
    std::vector<int> sorted = randomArray;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> want(static_cast<size_t>(n));
    std::iota(want.begin(), want.end(), 0);
    if (sorted == want) return;
    engine::Log::Error("AT_IssueTask_SHHH_BJ: randomArray 不是 0.." + std::to_string(n - 1) +
                       " 的排列，改用默认");
    randomArray = std::move(want);
}

void AT_IssueTask_SHHH_BJ::InitGame() {
    CheckOrder();
    // A task given again (after a time-out) starts its round afresh.
    clickTimes = 0;
    const int n = static_cast<int>(randomArray.size());
    // Swapping only reorders the entries, so the list stays a permutation. The draw needs an
    // exclusive upper bound, as n itself is no index.
    for (int i = 0; i < n; ++i) std::swap(randomArray[i], randomArray[engine::Random::Int(0, n)]);
    for (int i = 0; i < static_cast<int>(huo_small.size()); ++i) SetSmallFire(i, false);
    // With no items there is no first entry to read below.
    if (n == 0) return;
    SetSmallFire(randomArray[0], true);
    SetHint(randomArray[0], true);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
}

void AT_IssueTask_SHHH_BJ::BindCatch(int i) {
    AT_TaskItem* item = ItemAt(i);
    ::ElementContent* content = item ? item->ElementContent() : nullptr;
    if (!content) return;
    // The order is read at the tap: the catch is always of the fire's item.
    content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        // After the sixth catch clickTimes is 6, outside a list of six, so another tap on the last
        // item does nothing.
        if (clickTimes >= 0 && clickTimes < static_cast<int>(randomArray.size()))
            ClickAchieveItem(randomArray[clickTimes]);
    })));
}

void AT_IssueTask_SHHH_BJ::ClickAchieveItem(int index) {
    if (IsTaskOver() || !ItemAt(index)) return;
    clickTimes += 1;
    AT_IssueTask::ClickAchieveItem(index);
    // The sixth catch has completed the task; its fire stays lit.
    if (clickTimes >= static_cast<int>(randomArray.size()) || IsTaskOver()) return;
    // With the order {3, 0, 5, ...} the catch of item 3 has raised clickTimes to 1, so next is
    // item 0. The raise has to come before this read, or the fire would stay where it is.
    const int next = randomArray[clickTimes];
    SetHint(index, false);
    SetHint(next, true);
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->OpenFindEffect(achievementID);
    SetSmallFire(index, false);
    SetSmallFire(next, true);
    BindCatch(next);
}

void AT_IssueTask_SHHH_BJ::CompleteTask(engine::Vec3 position) {
    // A repeated completion stops here, before the base call can run a second time.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    nodesteps::SetShown(huo_big.Get(), true);
}

void AT_IssueTask_SHHH_BJ::SetSmallFire(int i, bool shown) {
    if (i >= 0 && i < static_cast<int>(huo_small.size()))
        nodesteps::SetShown(huo_small[i].Get(), shown);
}

void AT_IssueTask_SHHH_BJ::SetHint(int i, bool on) {
    if (AT_TaskItem* item = ItemAt(i)) item->isShowTipsEffect = on;
}

QV_COMPONENT(AT_IssueTask_SHHH_BJ);
