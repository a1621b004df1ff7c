/*
 * Holds one pooled figure's running tween and puts the figure back into its resting state.
 */
#include "economy/recruitment/RecruitmentWindow_New_PoolItem.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"

void RecruitmentWindow_New_PoolItem::Describe(engine::Fields<RecruitmentWindow_New_PoolItem>& f) {
    using P = RecruitmentWindow_New_PoolItem;
    f.Field("_CanvasGroup", &P::_CanvasGroup).OrFindBelow();
    f.Field("_text", &P::_text).OrFindBelow();
}

// The tween is killed first so that it cannot overwrite the values reset below. Alpha goes back to
// 1 because zero scale already hides the figure.
void RecruitmentWindow_New_PoolItem::StopAni() {
    if (_startSeq.IsActive()) _startSeq.Kill();
    _startSeq = engine::Sequence();
    if (engine::UiGroup* group = _CanvasGroup.Get()) group->SetAlpha(1);
    GetNode()->SetLocalScale({0, 0, 0});
    if (engine::Text* text = _text.Get()) {
        text->GetNode()->SetLocalScale({0, 0, 0});
        text->GetNode()->SetLocalPosition({0, 0, 0});
    }
}

QV_COMPONENT(RecruitmentWindow_New_PoolItem);
