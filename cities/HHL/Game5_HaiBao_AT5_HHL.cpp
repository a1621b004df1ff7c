/*
 * Fills the panel's number places from the task's showNums when the panel is set up, each as a
 * tens and a units sprite.
 */
#include "cities/HHL/Game5_HaiBao_AT5_HHL.h"

#include "cities/HHL/AT_5_HHL.h"
#include "cities/HHL/Game5_HaiBao_Num_HHL.h"
#include "engine/content/ComponentTypes.h"

void Game5_HaiBao_AT5_HHL::Describe(engine::Fields<Game5_HaiBao_AT5_HHL>& f) {
    using T = Game5_HaiBao_AT5_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("Nums", &T::Nums);
    f.Field("sp_Nums", &T::sp_Nums);
}

Game5_HaiBao_AT5_HHL::Game5_HaiBao_AT5_HHL() {
    defaultSlot = 5;
}

AT_TaskBase* Game5_HaiBao_AT5_HHL::PanelTask() const {
    return task.Get();
}

void Game5_HaiBao_AT5_HHL::InitPanel() {
    const AT_5_HHL* t = task.Get();
    // Sprites are looked up by digit, so with fewer than ten every place is left as it was.
    if (!t || sp_Nums.size() < 10) return;
    for (size_t i = 0; i < Nums.size() && i < t->showNums.size(); ++i)
        if (Game5_HaiBao_Num_HHL* place = Nums[i].Get()) {
            // 42 picks sprites 4 and 2, 7 picks 0 and 7. Numbers must lie within 0..99: 100 would
            // ask for sprite 10.
            const int n = t->showNums[i];
            place->ShowNum(sp_Nums[static_cast<size_t>(n / 10)],
                           sp_Nums[static_cast<size_t>(n % 10)]);
        }
}

QV_COMPONENT(Game5_HaiBao_AT5_HHL);
