/*
 * Keeps one place of the table and leaves the rules to the task: a tap goes to OnDishTapped with
 * the place itself. The picture's raycast flag is the state that ClickFood tests and SetTakesTaps
 * changes.
 */
#include "cities/HB/Game5_NJSHT_HB_Food.h"

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"

void Game5_NJSHT_HB_Food::Describe(engine::Fields<Game5_NJSHT_HB_Food>& f) {
    using T = Game5_NJSHT_HB_Food;
    f.Field("id", &T::id);
    f.Field("foodImg", &T::foodImg);
    f.Field("allFoodImgs", &T::allFoodImgs);
    f.Field("foodsOnDesk", &T::foodsOnDesk);
    f.Field("aT_IssueTask_NJSHT_HB", &T::aT_IssueTask_NJSHT_HB);
    f.Method("ClickFood", &T::ClickFood);
}

void Game5_NJSHT_HB_Food::ClickFood() {
    if (!TakesTaps()) return;
    if (AT_IssueTask_NJSHT_HB* task = aT_IssueTask_NJSHT_HB.Get())
        task->OnDishTapped(*this);
    else
        engine::Log::Error("Game5_NJSHT_HB_Food: 没有设置任务");
}

void Game5_NJSHT_HB_Food::ChangeFoodOnDesk(int kind) {
    // A kind outside the list, such as -1, keeps the old sprite, yet id still takes the value.
    if (kind >= 0 && kind < static_cast<int>(allFoodImgs.size()))
        if (engine::Image* img = foodImg.Get())
            img->SetSprite(allFoodImgs[static_cast<size_t>(kind)]);
    id = kind;
}

void Game5_NJSHT_HB_Food::SetTakesTaps(bool on) {
    if (engine::Image* img = foodImg.Get()) img->SetRaycastTarget(on);
}

bool Game5_NJSHT_HB_Food::TakesTaps() const {
    const engine::Image* img = foodImg.Get();
    return img && img->RaycastTarget();
}

void Game5_NJSHT_HB_Food::CloseAllBtns() {
    // Taps stop for this place alone, while the hiding covers the whole foodsOnDesk list.
    SetTakesTaps(false);
    nodesteps::SetShown(foodsOnDesk, false);
}

void Game5_NJSHT_HB_Food::FadeServed() {
    // The tap flag is not touched here; stopping taps takes a separate SetTakesTaps(false).
    engine::tween::FadeGraphic(foodImg.Get(), kServedAlpha, kFadeSeconds);
}

QV_COMPONENT(Game5_NJSHT_HB_Food);
