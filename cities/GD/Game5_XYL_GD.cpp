/*
 * Draws the flower code and shows a row of it for the number tapped. InitPanel shuffles the kinds,
 * hands that order to the task, and fills huaResult so that the counts in the code rows spell the
 * same order. ClickNum then reads the table without changing it, and lastClickNum remembers which
 * button is highlighted.
 */
#include "cities/GD/Game5_XYL_GD.h"

#include "cities/GD/AT_Task06_XYL_GD.h"
#include "cities/GD/Game5_Hua_XYL_GD.h"
#include "cities/GD/Game5_Num_XYL_GD.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void Game5_XYL_GD::Describe(engine::Fields<Game5_XYL_GD>& f) {
    using T = Game5_XYL_GD;
    f.Base<BaseGamePanel>();
    f.Field("huas", &T::huas);
    f.Field("nums", &T::nums);
    f.Field("task", &T::task);
    f.Field("sprite_Hua", &T::sprite_Hua);
}

AT_TaskBase* Game5_XYL_GD::PanelTask() const {
    return task.Get();
}

void Game5_XYL_GD::InitPanel() {
    for (const auto& h : huas)
        if (Game5_Hua_XYL_GD* flower = h.Get()) flower->Hide();
    PXUtils::ShuffleList(taskResult);
    if (AT_Task06_XYL_GD* t = task.Get()) t->InitResult(taskResult);
    std::vector<int> bag;
    // Position k in the order gets countArray[k] copies: {2, 0, 3, 1} gives eight 2s, seven 0s,
    // five 3s and four 1s. That makes 24, exactly the four code rows of six places.
    for (size_t k = 0; k < taskResult.size() && k < countArray.size(); ++k)
        bag.insert(bag.end(), static_cast<size_t>(countArray[k]), taskResult[k]);
    // The second shuffle scatters the kinds over the code rows; their totals stay the same.
    PXUtils::ShuffleList(bag);
    size_t next = 0;
    for (int r = 0; r < kNumbers; ++r)
        for (int c = 0; c < kPlaces; ++c)
            huaResult[r][c] =
                IsCodeRow(r) && next < bag.size() ? bag[next++] : engine::Random::Int(0, kKinds);
    for (int r : {2, 3, 5, 8}) PXUtils::DLog(huaResult[r]);
    for (int i = 0; i < static_cast<int>(nums.size()); ++i)
        if (Game5_Num_XYL_GD* n = nums[i].Get())
            n->InitNum(engine::Guard(this, [this, i] { ClickNum(i); }));
}

void Game5_XYL_GD::ClickNum(int number) {
    // A second tap on the number already showing is ignored, so its flowers don't fade again.
    if (number == lastClickNum || number < 0 || number >= kNumbers) return;
    if (Game5_Num_XYL_GD* previous = nodesteps::At(nums, lastClickNum)) previous->HideColor();
    if (Game5_Num_XYL_GD* pressed = nodesteps::At(nums, number)) pressed->ShowColor();
    lastClickNum = number;
    for (int c = 0; c < kPlaces; ++c) {
        const int kind = huaResult[number][c];
        // A kind with no sprite passes null, for which Show starts no fade.
        if (Game5_Hua_XYL_GD* flower = nodesteps::At(huas, c))
            flower->Show(kind >= 0 && kind < static_cast<int>(sprite_Hua.size()) ? sprite_Hua[kind]
                                                                                 : nullptr);
    }
}

QV_COMPONENT(Game5_XYL_GD);
