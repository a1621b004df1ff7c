/*
 * Shows a customer's order in a bubble that is scaled between 0 and 1. ChangeFood sets the dish,
 * ShowPaopao opens the bubble once the task is triggered, and ClosePaopao shrinks it.
 */
#include "cities/HB/Game5_NJSHT_HB_People.h"

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "level/ElementContent.h"

void Game5_NJSHT_HB_People::Describe(engine::Fields<Game5_NJSHT_HB_People>& f) {
    using T = Game5_NJSHT_HB_People;
    f.Field("id", &T::id);
    f.Field("foodImg", &T::foodImg);
    f.Field("allFoodSpis", &T::allFoodSpis);
    f.Field("paopao", &T::paopao);
    f.Field("aT_IssueTask_NJSHT_HB", &T::aT_IssueTask_NJSHT_HB);
}

void Game5_NJSHT_HB_People::ChangeFood(int kind) {
    if (kind >= 0 && kind < static_cast<int>(allFoodSpis.size()))
        if (engine::Image* img = foodImg.Get())
            img->SetSprite(allFoodSpis[static_cast<size_t>(kind)]);
    id = kind;
}

void Game5_NJSHT_HB_People::ShowPaopao() {
    const AT_IssueTask_NJSHT_HB* task = aT_IssueTask_NJSHT_HB.Get();
    // ClosePaopao leaves isShowing set, so a closed bubble does not pop up again.
    if (!task || !task->isTriggerTask || isShowing) return;
    // The bubble's open size is its size in the panel's pixels.
    engine::tween::OptionalScaleTo(paopao.Get(), 1.0f, kBubbleSeconds);
    isShowing = true;
}

void Game5_NJSHT_HB_People::ClosePaopao() {
    engine::tween::OptionalScaleTo(paopao.Get(), 0.0f, kBubbleSeconds);
    if (auto* content = GetNode()->GetComponentInChildren<::ElementContent>())
        content->SetBoxState(false);
}

bool Game5_NJSHT_HB_People::BubbleOpen() const {
    const engine::Node* n = paopao.Get();
    // Half size is the dividing line, also while the scale is moving: 0.6 counts as open, 0.4 as
    // closed.
    return n && n->LocalScale().x > 0.5f;
}

QV_COMPONENT(Game5_NJSHT_HB_People);
